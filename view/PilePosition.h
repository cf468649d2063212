#pragma once

#include "game/PileId.h"

// The card metrics W x H and the table distances derived from them. The table is laid out
// from these alone, anchored at the top-left corner of the view.
struct CardMetrics {
    int W = 0;
    int H = 0;

    int columnPitch() const { return W + W / 8; }  // from one pile slot to the next
    int fanStep() const { return H / 3; }          // from one card of a column to the next
    int columnTop() const { return 10 + H + W / 8; }
};

// The top-left point of the card at index of a pile; the index matters only for columns.
// Painting, hit testing, drag images and animation all take their geometry from here.
// For a pile outside 0..17 x and y keep what the caller put there.
void PilePosition(const CardMetrics& metrics, PileId pile, int index, int& x, int& y);
