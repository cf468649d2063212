#pragma once

#include <QRect>

#include "game/PileId.h"
#include "view/PilePosition.h"

class CCorvaneDoc;

// The cards of a pile from index up to its top card (index is held to the pile's cards); a
// pile without cards gives the card place itself.
QRect CardsRect(const CardMetrics& metrics, const CCorvaneDoc& doc, PileId pile, int index);
