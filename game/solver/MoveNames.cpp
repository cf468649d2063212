// Moves told by their cards, so that a line found on one table can be followed on any table
// equal to it under the key.
#include "game/solver/Position.h"

namespace solver {

Card Position::MovingCard(const Move& move) const {
    if (IsWorkspace(move.from))
        return m_workspace[move.from - FIRST_WORKSPACE];
    return m_column[move.from - FIRST_COLUMN][move.index];
}

Card Position::OntoCard(const Move& move) const {
    if (move.kind == Move::SWAP)
        return m_column[move.to - FIRST_COLUMN][0];
    if (move.kind == Move::SPREAD)
        return 0;
    return TopOf(move.to);
}

Move Position::MoveOf(Card moving, Card onto, Move::Kind kind) const {
    Move move{-1, 0, -1, kind};
    for (int w = 0; w < WORKSPACE_COUNT; ++w) {
        if (m_workspace[w] == moving)
            move.from = static_cast<int8_t>(FIRST_WORKSPACE + w);
    }
    int emptyColumn = -1;
    for (int c = COLUMN_COUNT - 1; c >= 0; --c) {
        const int length = m_length[c];
        if (length == 0)
            emptyColumn = c;
        for (int i = 0; i < length; ++i) {
            if (m_column[c][i] == moving) {
                move.from = static_cast<int8_t>(FIRST_COLUMN + c);
                move.index = static_cast<int8_t>(i);
            }
        }
        const Card mark = kind == Move::SWAP ? m_column[c][0] : TopOf(FIRST_COLUMN + c);
        if (onto != 0 && length != 0 && mark == onto)
            move.to = static_cast<int8_t>(FIRST_COLUMN + c);
    }
    if (kind == Move::SPREAD) {
        move.to = FIRST_WORKSPACE;
        while (move.to < FIRST_COLUMN && m_workspace[move.to - FIRST_WORKSPACE] != 0)
            ++move.to;
        if (move.to == FIRST_COLUMN)
            move.to = -1;
    } else if (onto == 0 && emptyColumn >= 0) {
        move.to = static_cast<int8_t>(FIRST_COLUMN + emptyColumn);
    }
    if (move.to < 0)
        move.from = -1;
    return move;
}

}  // namespace solver
