// The rules of moving on the solver's position, kept step for step with IsValidMove and
// MakeMove.
#include "game/solver/Position.h"

namespace solver {

// Decides which moves are legal and carries them out on the card arrays. Takes looks at the target
// pile alone; LegalMoves supplies it with runs that the empty workspaces can carry, and lists what
// it accepts. Apply tests nothing, so its moves must be legal beforehand, and it also handles the
// spreads and swaps that LegalMoves never lists.
bool Position::Takes(PileId pile, Card card, int n) const {
    const Card top = TopOf(pile);
    if (IsColumn(pile)) {
        if (top == 0)
            return Rank(card) == KING;
        return top == card + 1 && Rank(top) != 1;
    }
    if (n != 1)
        return false;
    // The rank test keeps suits apart: 14 follows 13 in number, but an Ace never goes onto a King.
    if (IsHome(pile))
        return top == 0 ? Rank(card) == ACE : card == top + 1 && Rank(card) != 1;
    return top == 0;
}

void Position::LegalMoves(std::vector<Move>& out) const {
    out.clear();
    const int free = EmptyWorkspaces();
    const auto offer = [&](PileId from, int index, Card card, int n) {
        for (PileId to = 0; to < PILE_COUNT; ++to) {
            if (to != from && Takes(to, card, n))
                out.push_back({static_cast<int8_t>(from), static_cast<int8_t>(index),
                               static_cast<int8_t>(to)});
        }
    };
    for (int h = 0; h < HOME_COUNT; ++h) {
        if (m_home[h] != 0)
            offer(FIRST_HOME + h, Rank(m_home[h]) - 1, m_home[h], 1);
    }
    for (int w = 0; w < WORKSPACE_COUNT; ++w) {
        if (m_workspace[w] != 0)
            offer(FIRST_WORKSPACE + w, 0, m_workspace[w], 1);
    }
    for (int c = 0; c < COLUMN_COUNT; ++c) {
        const auto& column = m_column[c];
        // Down from the top while the cards form one suit descending by one, within the
        // capacity: every such start is a run that may move.
        for (int i = m_length[c] - 1; i >= 0; --i) {
            const int n = m_length[c] - i;
            // A run of n cards needs n - 1 empty workspaces: with 2 empty, 3 cards may move.
            // Deeper starts need more, so the scan ends.
            if (n - 1 > free)
                break;
            if (i + 1 < m_length[c] && column[i + 1] + 1 != column[i])
                break;
            if (i + 1 < m_length[c] && Rank(column[i]) == 1)
                break;
            offer(FIRST_COLUMN + c, i, column[i], n);
        }
    }
}

void Position::Apply(const Move& move) {
    const PileId from = move.from;
    const PileId to = move.to;
    if (move.kind == Move::SPREAD) {
        auto& source = m_column[from - FIRST_COLUMN];
        uint8_t& length = m_length[from - FIRST_COLUMN];
        // Cards leave from the top, each into the next empty workspace, until only those below the
        // index remain: length 6 and index 4 move two cards.
        for (int w = 0; w < WORKSPACE_COUNT && length > move.index; ++w) {
            if (m_workspace[w] == 0)
                m_workspace[w] = source[--length];
        }
        return;
    }
    if (move.kind == Move::SWAP) {
        // The King's column must be emptied first, since the run then lands at its bottom. The
        // spread uses up workspaces, which AddSwaps has already allowed for.
        Apply({static_cast<int8_t>(to), 0, 0, Move::SPREAD});
        Apply({move.from, move.index, move.to});
        return;
    }
    if (IsColumn(from) && IsColumn(to)) {
        auto& source = m_column[from - FIRST_COLUMN];
        auto& target = m_column[to - FIRST_COLUMN];
        uint8_t& sourceLength = m_length[from - FIRST_COLUMN];
        uint8_t& targetLength = m_length[to - FIRST_COLUMN];
        for (int i = move.index; i < sourceLength; ++i)
            target[targetLength++] = source[i];
        sourceLength = static_cast<uint8_t>(move.index);
        return;
    }
    // LegalMoves does offer an Ace to another empty home; here that changes nothing.
    if (IsHome(from) && IsHome(to))
        return;
    Card card = 0;
    if (IsHome(from)) {
        card = m_home[from - FIRST_HOME];
        // Taking an Ace off leaves 0, because 14 - 1 would be another suit's King.
        m_home[from - FIRST_HOME] = Rank(card) == ACE ? 0 : card - 1;
    } else if (IsWorkspace(from)) {
        card = m_workspace[from - FIRST_WORKSPACE];
        m_workspace[from - FIRST_WORKSPACE] = 0;
    } else {
        card = m_column[from - FIRST_COLUMN][--m_length[from - FIRST_COLUMN]];
    }
    if (IsHome(to))
        m_home[to - FIRST_HOME] = card;
    else if (IsWorkspace(to))
        m_workspace[to - FIRST_WORKSPACE] = card;
    else
        m_column[to - FIRST_COLUMN][m_length[to - FIRST_COLUMN]++] = card;
}

// The target's count is read as it stands, so before Apply it is the index where the lowest moved
// card lands: 5 for a column of five.
UndoStep Position::StepOf(const Move& move) const {
    return {move.from, IsWorkspace(move.from) ? 0 : move.index, move.to,
            IsWorkspace(move.to) ? 0 : PileCountOf(move.to), 0};
}

}  // namespace solver
