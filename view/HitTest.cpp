#include "view/HitTest.h"

#include "game/CCorvaneDoc.h"

namespace {

// A card rectangle holds its left and top edges, not its right and bottom ones.
bool InCard(const CardMetrics& metrics, int left, int top, int px, int py) {
    return px >= left && px < left + metrics.W && py >= top && py < top + metrics.H;
}

bool InTopRowPile(const CardMetrics& metrics, PileId pile, int px, int py) {
    int x = 0;
    int y = 0;
    PilePosition(metrics, pile, 0, x, y);
    return InCard(metrics, x, y, px, py);
}

}  // namespace

bool HitTest(const CCorvaneDoc& doc, const CardMetrics& metrics, int px, int py, int& pile,
             int& index) {
    // Workspaces before homes; the two rows never overlap, the order only mirrors the
    // way the table is read.
    for (PileId p = FIRST_WORKSPACE; p < FIRST_COLUMN; ++p) {
        if (InTopRowPile(metrics, p, px, py)) {
            pile = p;
            index = 0;
            return true;
        }
    }
    for (PileId p = FIRST_HOME; p < FIRST_WORKSPACE; ++p) {
        if (InTopRowPile(metrics, p, px, py)) {
            pile = p;
            index = 0;
            return true;
        }
    }
    if (py < metrics.columnTop())
        return false;
    for (PileId p = FIRST_COLUMN; p < PILE_COUNT; ++p) {
        int x0 = 0;
        int y0 = 0;
        PilePosition(metrics, p, 0, x0, y0);
        // The strip includes its right edge, so the gap between columns is narrower than
        // the cards' own rectangles suggest.
        if (px < x0 || px > x0 + metrics.W)
            continue;
        pile = p;
        index = 0;
        const int count = doc.PileCount(p);
        if (count == 0)
            return true;
        for (int i = count - 1; i >= 0; --i) {
            int x = 0;
            int y = 0;
            PilePosition(metrics, p, i, x, y);
            if (InCard(metrics, x, y, px, py)) {
                index = i;
                return true;
            }
        }
        return false;
    }
    return false;
}
