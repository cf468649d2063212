#pragma once

#include <QColor>
#include <QPainterPath>

// The four suit signs as outlines, drawn by the card-art generator.
enum class ArtSuit { Spades, Diamonds, Hearts, Clubs };

// The sign standing upright, centred on the origin, one unit high.
QPainterPath SuitPath(ArtSuit suit);
QColor SuitColour(ArtSuit suit);
bool IsRed(ArtSuit suit);
