#include "view/PilePosition.h"

namespace {

constexpr int TOP_ROW_Y = 10;
constexpr int LEFT_MARGIN = 10;

// Slot of each home and workspace in the top row; slots 2 and 7 stay empty.
constexpr int TOP_ROW_SLOT[FIRST_COLUMN] = {0, 1, 8, 9, 3, 4, 5, 6};

}  // namespace

void PilePosition(const CardMetrics& metrics, PileId pile, int index, int& x, int& y) {
    if (!IsPile(pile))
        return;
    if (IsColumn(pile)) {
        x = (pile - FIRST_COLUMN) * metrics.columnPitch() + LEFT_MARGIN;
        y = metrics.columnTop() + index * metrics.fanStep();
        return;
    }
    x = TOP_ROW_SLOT[pile] * metrics.columnPitch() + LEFT_MARGIN;
    y = TOP_ROW_Y;
}
