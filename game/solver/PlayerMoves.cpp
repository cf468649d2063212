// The par search's moves: every legal move but those Par.h shows never shorten a line.
#include "game/solver/Position.h"

namespace solver {

void Position::PlayerMoves(std::vector<Move>& out) const {
    out.clear();
    // The column each card lies on top of, by card: the only column a card can go onto.
    std::array<int8_t, DECK + 2> topColumn;
    topColumn.fill(-1);
    int emptyColumn = -1;
    for (int c = COLUMN_COUNT - 1; c >= 0; --c) {
        if (m_length[c] == 0)
            emptyColumn = FIRST_COLUMN + c;
        else
            topColumn[m_column[c][m_length[c] - 1]] = static_cast<int8_t>(FIRST_COLUMN + c);
    }
    int emptyWorkspace = -1;
    for (int w = WORKSPACE_COUNT - 1; w >= 0; --w) {
        if (m_workspace[w] == 0)
            emptyWorkspace = FIRST_WORKSPACE + w;
    }
    const int free = EmptyWorkspaces();
    const auto target = [&](Card card) -> int {
        return Rank(card) == KING ? emptyColumn : topColumn[card + 1];
    };
    for (int w = 0; w < WORKSPACE_COUNT; ++w) {
        const Card card = m_workspace[w];
        const int to = card == 0 ? -1 : target(card);
        if (to >= 0)
            out.push_back({static_cast<int8_t>(FIRST_WORKSPACE + w), 0, static_cast<int8_t>(to)});
    }
    for (int c = 0; c < COLUMN_COUNT; ++c) {
        const auto& column = m_column[c];
        const int length = m_length[c];
        const auto from = static_cast<int8_t>(FIRST_COLUMN + c);
        for (int i = length - 1; i >= 0 && length - i - 1 <= free; --i) {
            if (i + 1 < length && (column[i + 1] + 1 != column[i] || Rank(column[i]) == 1))
                break;
            const int to = target(column[i]);
            if (to >= 0 && !(i == 0 && to == emptyColumn))
                out.push_back({from, static_cast<int8_t>(i), static_cast<int8_t>(to)});
        }
        if (length != 0 && emptyWorkspace >= 0)
            out.push_back(
                {from, static_cast<int8_t>(length - 1), static_cast<int8_t>(emptyWorkspace)});
    }
}

}  // namespace solver
