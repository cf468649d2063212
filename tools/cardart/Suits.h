#pragma once

#include <QColor>
#include <QPainterPath>

// The four suit signs as outlines, drawn by the card-art generator.
enum class ArtSuit { Spades, Diamonds, Hearts, Clubs };
// The classic deck's red and black, or the four-colour deck's: Diamonds blue, Clubs green.
enum class SuitInks { Classic, FourColour };

// The sign standing upright, centred on the origin, one unit high.
QPainterPath SuitPath(ArtSuit suit);
QColor SuitColour(ArtSuit suit, SuitInks inks);
bool IsRed(ArtSuit suit);
