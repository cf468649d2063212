/*
 * Spans the area from one card of a pile to its top card by placing both; a pile that is not a
 * column counts as one place.
 */
#include "view/CardsRect.h"

#include <algorithm>

#include "game/CCorvaneDoc.h"

QRect CardsRect(const CardMetrics& metrics, const CCorvaneDoc& doc, PileId pile, int index) {
    const int top = IsColumn(pile) ? std::max(doc.PileCount(pile) - 1, 0) : 0;
    int x = 0;
    int y = 0;
    PilePosition(metrics, pile, std::min(index, top), x, y);
    int topX = 0;
    int topY = 0;
    PilePosition(metrics, pile, top, topX, topY);
    return QRect(x, y, metrics.W, topY - y + metrics.H);
}
