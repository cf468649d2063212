// The par search's moves: every legal move but those Par.h shows never shorten a line.
#include "game/solver/Position.h"

namespace solver {

void Position::PlayerMoves(std::vector<Move>& out) const {
    out.clear();
    const Targets targets = FindTargets();
    const int emptyColumn = targets.emptyColumn;
    const int emptyWorkspace = targets.emptyWorkspace;
    const int free = targets.free;
    for (int w = 0; w < WORKSPACE_COUNT; ++w) {
        const Card card = m_workspace[w];
        const int to = card == 0 ? -1 : targets.For(card);
        if (to >= 0)
            out.push_back({static_cast<int8_t>(FIRST_WORKSPACE + w), 0, static_cast<int8_t>(to)});
    }
    for (int c = 0; c < COLUMN_COUNT; ++c) {
        const auto& column = m_column[c];
        const int length = m_length[c];
        const auto from = static_cast<int8_t>(FIRST_COLUMN + c);
        // A run from i has length - i cards and passes all but one of them through empty
        // workspaces, so the scan stops once the run is too long: with two workspaces free, three
        // cards can move.
        for (int i = length - 1; i >= 0 && length - i - 1 <= free; --i) {
            // The rank test keeps suits apart: a King 13 lying on the Ace 14 of the next suit
            // would pass the first test alone.
            if (i + 1 < length && (column[i + 1] + 1 != column[i] || Rank(column[i]) == 1))
                break;
            const int to = targets.For(column[i]);
            if (to >= 0 && !(i == 0 && to == emptyColumn))
                out.push_back({from, static_cast<int8_t>(i), static_cast<int8_t>(to)});
        }
        // Only the top card goes to a workspace here, one step a move, where SearchMoves spreads
        // the whole run.
        if (length != 0 && emptyWorkspace >= 0)
            out.push_back(
                {from, static_cast<int8_t>(length - 1), static_cast<int8_t>(emptyWorkspace)});
    }
}

}  // namespace solver
