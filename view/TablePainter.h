#pragma once

#include <QRect>

#include "platform/Surface.h"

class CCorvaneDoc;
class CardImageSet;

// The green of the table, shown wherever no card lies.
constexpr platform::Rgb TABLE_COLOUR = platform::MakeRgb(0, 128, 0);

// Paints a whole table onto a surface whose top-left corner is the view's: the table
// colour, then the homes, the workspaces and the columns, each card with DrawCard. Piles
// that lie wholly outside clientRect are skipped.
void DrawTable(platform::Surface& surface, const QRect& clientRect, const CCorvaneDoc& doc,
               const CardImageSet& images);
