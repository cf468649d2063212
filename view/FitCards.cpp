/*
 * Finds the largest card size at which the whole table fits a window. FitCardMetrics tries one
 * width after another, and TableExtent measures each candidate from the places PilePosition gives.
 */
#include "view/FitCards.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int ASPECT_W = 71;
constexpr int ASPECT_H = 96;
constexpr int LONGEST_COLUMN = 13;

// Width 100 gives 9600 / 71 = 135.2, so height 135.
CardMetrics OfWidth(int w) {
    return {w, static_cast<int>(std::lround(double(w) * ASPECT_H / ASPECT_W))};
}

bool Fits(const CardMetrics& metrics, QSize client) {
    const QSize extent = TableExtent(metrics);
    return extent.width() <= client.width() && extent.height() <= client.height();
}

}  // namespace

QSize TableExtent(const CardMetrics& metrics) {
    int right = 0;
    int leftMargin = 0;
    int topMargin = 0;
    for (PileId pile = 0; pile < PILE_COUNT; ++pile) {
        int x = 0;
        int y = 0;
        PilePosition(metrics, pile, 0, x, y);
        right = std::max(right, x + metrics.W);
        leftMargin = pile == 0 ? x : std::min(leftMargin, x);
        topMargin = pile == 0 ? y : std::min(topMargin, y);
    }
    int x = 0;
    int bottom = 0;
    PilePosition(metrics, FIRST_COLUMN, LONGEST_COLUMN - 1, x, bottom);
    return {right + leftMargin, bottom + metrics.H + topMargin};
}

CardMetrics FitCardMetrics(QSize client, const CardMetrics& floor) {
    // Remains the answer when nothing fits, even if the floor itself is too large for the client
    // area.
    CardMetrics best = floor;
    // The extent grows with W, so the first size that does not fit ends the search.
    for (int w = floor.W; w <= client.width(); ++w) {
        const CardMetrics metrics = OfWidth(w);
        // Too low for the floor, but a wider card may still do, so the search goes on.
        if (metrics.H < floor.H)
            continue;
        if (!Fits(metrics, client))
            break;
        best = metrics;
    }
    return best;
}
