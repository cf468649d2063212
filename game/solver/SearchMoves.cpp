// The winnability search's pruned moves (see Search.h for why none of them loses a win).
#include "game/solver/Position.h"

namespace solver {

void Position::SearchMoves(std::vector<Move>& out) const {
    out.clear();
    const Targets targets = FindTargets();
    const int emptyColumn = targets.emptyColumn;
    const int emptyWorkspace = targets.emptyWorkspace;
    const int free = targets.free;
    for (int w = 0; w < WORKSPACE_COUNT; ++w) {
        const Card card = m_workspace[w];
        if (card == 0)
            continue;
        const int to = targets.For(card);
        if (to >= 0)
            out.push_back({static_cast<int8_t>(FIRST_WORKSPACE + w), 0, static_cast<int8_t>(to)});
    }
    for (int c = 0; c < COLUMN_COUNT; ++c) {
        const auto& column = m_column[c];
        const int length = m_length[c];
        const auto from = static_cast<int8_t>(FIRST_COLUMN + c);
        int i = length - 1;
        for (; i >= 0; --i) {
            if (i + 1 < length && (column[i + 1] + 1 != column[i] || Rank(column[i]) == 1))
                break;
            if (length - i - 1 > free)
                continue;
            const int to = targets.For(column[i]);
            // A King already at the bottom gains nothing from an empty column.
            if (to >= 0 && !(i == 0 && to == emptyColumn))
                out.push_back({from, static_cast<int8_t>(i), static_cast<int8_t>(to)});
        }
        // The whole top run into the workspaces, one card each.
        if (length != 0 && length - (i + 1) <= free)
            out.push_back({from, static_cast<int8_t>(i + 1), static_cast<int8_t>(emptyWorkspace),
                           Move::SPREAD});
    }
    if (emptyColumn < 0)
        AddSwaps(out, free);
}

Position::Targets Position::FindTargets() const {
    Targets targets;
    targets.topColumn.fill(-1);
    for (int c = COLUMN_COUNT - 1; c >= 0; --c) {
        if (m_length[c] == 0)
            targets.emptyColumn = FIRST_COLUMN + c;
        else
            targets.topColumn[m_column[c][m_length[c] - 1]] = static_cast<int8_t>(FIRST_COLUMN + c);
    }
    for (int w = WORKSPACE_COUNT - 1; w >= 0; --w) {
        if (m_workspace[w] == 0)
            targets.emptyWorkspace = FIRST_WORKSPACE + w;
    }
    targets.free = EmptyWorkspaces();
    return targets;
}

void Position::AddSwaps(std::vector<Move>& out, int free) const {
    // The top run of each column and whether it is the whole column, by column.
    std::array<int, COLUMN_COUNT> runStart;
    for (int c = 0; c < COLUMN_COUNT; ++c) {
        int i = m_length[c] - 1;
        while (i > 0 && m_column[c][i] + 1 == m_column[c][i - 1] && Rank(m_column[c][i - 1]) != 1)
            --i;
        runStart[c] = i;
    }
    for (int c = 0; c < COLUMN_COUNT; ++c) {
        // A column that is one King's run, which the workspaces can hold.
        if (m_length[c] == 0 || runStart[c] != 0 || Rank(m_column[c][0]) != KING ||
            m_length[c] > free)
            continue;
        const int left = free - m_length[c];
        const auto to = static_cast<int8_t>(FIRST_COLUMN + c);
        for (int w = 0; w < WORKSPACE_COUNT; ++w) {
            if (m_workspace[w] != 0 && Rank(m_workspace[w]) == KING)
                out.push_back({static_cast<int8_t>(FIRST_WORKSPACE + w), 0, to, Move::SWAP});
        }
        for (int x = 0; x < COLUMN_COUNT; ++x) {
            // A King run over other cards, within what the workspaces leave.
            const int start = runStart[x];
            for (int i = start; x != c && i > 0 && i < m_length[x]; ++i) {
                if (Rank(m_column[x][i]) == KING && m_length[x] - i - 1 <= left)
                    out.push_back({static_cast<int8_t>(FIRST_COLUMN + x), static_cast<int8_t>(i),
                                   to, Move::SWAP});
            }
        }
    }
}

}  // namespace solver
