#pragma once

#include "game/PileId.h"
#include "view/PilePosition.h"

class CCorvaneDoc;

// Which pile and card lie under a point of the table. Returns found or not; pile and
// index are written on a find, and also when the point lies in a column's strip below
// its cards (then (pile, 0) and not found). Elsewhere they keep what they held.
bool HitTest(const CCorvaneDoc& doc, const CardMetrics& metrics, int px, int py, int& pile,
             int& index);
