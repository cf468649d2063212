// The relaxation of ParBound.h, played out on bit sets of cards.
#include "game/solver/ParBound.h"

namespace solver {

int ParBound(const Position& position) {
    // The rank each suit needs home next (14 when done).
    std::array<int, 4> next = {1, 1, 1, 1};
    int out = DECK;
    for (int h = 0; h < HOME_COUNT; ++h) {
        const Card top = position.HomeTop(h);
        if (top != 0) {
            next[SuitIndex(top)] = Rank(top) + 1;
            out -= Rank(top);
        }
    }
    uint64_t free = 0;  // by card: free cards, which go home when their suit reaches them
    for (int w = 0; w < WORKSPACE_COUNT; ++w)
        free |= uint64_t{1} << position.Workspace(w);
    free &= ~uint64_t{1};
    uint64_t blocked = 0;
    std::array<int8_t, DECK + 1> columnOf;
    std::array<int8_t, DECK + 1> indexOf;
    columnOf.fill(-1);
    std::array<uint8_t, COLUMN_COUNT> height{};
    // Where each column's maximal run through each index starts.
    std::array<std::array<uint8_t, Position::COLUMN_CAPACITY>, COLUMN_COUNT> runStart;
    int bound = 0;
    for (int c = 0; c < COLUMN_COUNT; ++c) {
        const int length = position.ColumnCount(c);
        height[c] = static_cast<uint8_t>(length);
        std::array<int, 4> lowest = {14, 14, 14, 14};
        for (int i = 0; i < length; ++i) {
            const Card card = position.ColumnCard(c, i);
            columnOf[card] = static_cast<int8_t>(c);
            indexOf[card] = static_cast<int8_t>(i);
            int& low = lowest[SuitIndex(card)];
            if (low < Rank(card))
                blocked |= uint64_t{1} << card;
            else
                low = Rank(card);
            const bool onRun =
                i > 0 && position.ColumnCard(c, i - 1) == card + 1 && Rank(card) != 13;
            runStart[c][i] = onRun ? runStart[c][i - 1] : static_cast<uint8_t>(i);
            // A maximal run ends at the top or where the next card does not extend it.
            const bool runEnds =
                i + 1 == length || position.ColumnCard(c, i + 1) + 1 != card || Rank(card) == 1;
            if (runEnds && (blocked >> card & 1) != 0)
                ++bound;
        }
    }
    for (;;) {
        // Auto-play in the relaxation: free cards and stayers on top, each when next.
        for (bool moved = true; moved;) {
            moved = false;
            for (int suit = 0; suit < 4; ++suit) {
                while (next[suit] <= 13) {
                    const Card card = static_cast<Card>(13 * suit + next[suit]);
                    if ((free >> card & 1) == 0) {
                        const int c = columnOf[card];
                        if (c < 0 || indexOf[card] != height[c] - 1)
                            break;
                        --height[c];
                    }
                    ++next[suit];
                    --out;
                    moved = true;
                }
            }
        }
        if (out == 0)
            return bound;
        // Blocked runs on top move (they are counted already); else a round of every top run.
        bool blockedOnTop = false;
        for (int c = 0; c < COLUMN_COUNT; ++c) {
            if (height[c] != 0 && (blocked >> position.ColumnCard(c, height[c] - 1) & 1) != 0)
                blockedOnTop = true;
        }
        if (!blockedOnTop)
            ++bound;
        for (int c = 0; c < COLUMN_COUNT; ++c) {
            if (height[c] == 0)
                continue;
            if (blockedOnTop && (blocked >> position.ColumnCard(c, height[c] - 1) & 1) == 0)
                continue;
            const int start = runStart[c][height[c] - 1];
            for (int i = start; i < height[c]; ++i)
                free |= uint64_t{1} << position.ColumnCard(c, i);
            height[c] = static_cast<uint8_t>(start);
        }
    }
}

}  // namespace solver
