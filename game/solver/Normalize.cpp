// The game's auto-play on the solver's position, and the search's normal position.
#include <bit>

#include "game/solver/Position.h"

namespace solver {

Move Position::AutoPlay() {
    Move first{-1, 0, 0};
    // The home of each suit, and the card each suit needs next.
    std::array<int, 4> homeOf = {-1, -1, -1, -1};
    std::array<Card, 4> needed;
    for (int suit = 0; suit < 4; ++suit)
        needed[suit] = static_cast<Card>(13 * suit + 1);
    for (int h = 0; h < HOME_COUNT; ++h) {
        if (m_home[h] != 0) {
            homeOf[SuitIndex(m_home[h])] = h;
            needed[SuitIndex(m_home[h])] = static_cast<Card>(m_home[h] + 1);
        }
    }
    // As the game's pass: each source to the first home that takes its card.
    const auto send = [&](PileId from, int index, Card card) {
        const int suit = SuitIndex(card);
        if (card != needed[suit])
            return false;
        int h = homeOf[suit];
        if (h < 0) {
            h = 0;
            while (m_home[h] != 0)
                ++h;
            homeOf[suit] = h;
        }
        m_home[h] = card;
        needed[suit] = Rank(card) == KING ? 0 : static_cast<Card>(card + 1);
        if (IsWorkspace(from))
            m_workspace[from - FIRST_WORKSPACE] = 0;
        else
            --m_length[from - FIRST_COLUMN];
        if (first.from < 0)
            first = {static_cast<int8_t>(from), static_cast<int8_t>(index),
                     static_cast<int8_t>(FIRST_HOME + h)};
        return true;
    };
    bool moved = true;
    while (moved) {
        moved = false;
        for (int w = 0; w < WORKSPACE_COUNT; ++w) {
            if (m_workspace[w] != 0)
                moved = send(FIRST_WORKSPACE + w, 0, m_workspace[w]) || moved;
        }
        for (int c = 0; c < COLUMN_COUNT; ++c) {
            if (m_length[c] != 0)
                moved =
                    send(FIRST_COLUMN + c, m_length[c] - 1, m_column[c][m_length[c] - 1]) || moved;
        }
    }
    return first;
}

Move Position::NormalizingMove() const {
    int emptyColumn = -1;
    for (int c = COLUMN_COUNT - 1; c >= 0; --c) {
        if (m_length[c] == 0)
            emptyColumn = c;
    }
    for (int w = 0; w < WORKSPACE_COUNT; ++w) {
        const Card card = m_workspace[w];
        if (card == 0 || Rank(card) == KING)
            continue;
        for (int c = 0; c < COLUMN_COUNT; ++c) {
            if (m_length[c] != 0 && m_column[c][m_length[c] - 1] == card + 1)
                return {static_cast<int8_t>(FIRST_WORKSPACE + w), 0,
                        static_cast<int8_t>(FIRST_COLUMN + c)};
        }
    }
    const int king = LowestKingInWorkspace();
    if (king >= 0 && emptyColumn >= 0)
        return {static_cast<int8_t>(FIRST_WORKSPACE + king), 0,
                static_cast<int8_t>(FIRST_COLUMN + emptyColumn)};
    return {-1, 0, 0};
}

int Position::LowestKingInWorkspace() const {
    int lowest = -1;
    for (int w = 0; w < WORKSPACE_COUNT; ++w) {
        const Card card = m_workspace[w];
        if (card != 0 && Rank(card) == KING && (lowest < 0 || card < m_workspace[lowest]))
            lowest = w;
    }
    return lowest;
}

void Position::HomeAll() {
    // Auto-play in any order homes the same cards; only the game's own line needs its order.
    std::array<int8_t, 4> homeOf = {-1, -1, -1, -1};
    uint64_t needed = NextCards();
    for (int h = 0; h < HOME_COUNT; ++h) {
        if (m_home[h] != 0)
            homeOf[SuitIndex(m_home[h])] = static_cast<int8_t>(h);
    }
    const auto home = [&](Card card) {
        const int suit = SuitIndex(card);
        if (homeOf[suit] < 0) {
            int8_t h = 0;
            while (m_home[h] != 0)
                ++h;
            homeOf[suit] = h;
        }
        m_home[homeOf[suit]] = card;
        needed &= ~(uint64_t{1} << card);
        if (Rank(card) != KING)
            needed |= uint64_t{1} << (card + 1);
    };
    // The open cards, by card, and where each lies: its column, or -1 - its workspace (only
    // an open card's entry is ever read). Homing a card opens at most the one below it.
    std::array<int8_t, DECK + 1> where;
    uint64_t open = 0;
    for (int w = 0; w < WORKSPACE_COUNT; ++w) {
        const Card card = m_workspace[w];
        open |= uint64_t{1} << card;
        where[card] = static_cast<int8_t>(-1 - w);
    }
    for (int c = 0; c < COLUMN_COUNT; ++c) {
        const Card top = m_length[c] != 0 ? m_column[c][m_length[c] - 1] : 0;
        open |= uint64_t{1} << top;
        where[top] = static_cast<int8_t>(c);
    }
    for (uint64_t ready = needed & open; ready != 0; ready = needed & open) {
        const auto card = static_cast<Card>(std::countr_zero(ready));
        home(card);
        open &= ~(uint64_t{1} << card);
        const int at = where[card];
        if (at < 0) {
            m_workspace[-1 - at] = 0;
        } else if (--m_length[at] != 0) {
            const Card below = m_column[at][m_length[at] - 1];
            open |= uint64_t{1} << below;
            where[below] = static_cast<int8_t>(at);
        }
    }
}

void Position::Normalize() {
    constexpr uint64_t KINGS =
        uint64_t{1} << 13 | uint64_t{1} << 26 | uint64_t{1} << 39 | uint64_t{1} << 52;
    for (;;) {
        HomeAll();
        uint64_t tops = 0;
        bool emptyColumn = false;
        for (int c = 0; c < COLUMN_COUNT; ++c) {
            if (m_length[c] != 0)
                tops |= uint64_t{1} << m_column[c][m_length[c] - 1];
            else
                emptyColumn = true;
        }
        uint64_t held = 0;  // by card: the workspaces' cards
        for (Card card : m_workspace)
            held |= uint64_t{1} << card;
        held &= ~uint64_t{1};
        // A workspace card onto its successor on top of a column.
        if ((((held & ~KINGS) << 1) & tops) != 0) {
            for (Card& card : m_workspace) {
                if (card == 0 || Rank(card) == KING || (tops >> (card + 1) & 1) == 0)
                    continue;
                int c = 0;
                while (m_length[c] == 0 || m_column[c][m_length[c] - 1] != card + 1)
                    ++c;
                m_column[c][m_length[c]++] = card;
                card = 0;
            }
            continue;
        }
        // A King from a workspace into an empty column, the lowest card first, so that every
        // order of play gives the same position.
        if (emptyColumn && (held & KINGS) != 0) {
            const int w = LowestKingInWorkspace();
            int c = 0;
            while (m_length[c] != 0)
                ++c;
            m_column[c][m_length[c]++] = m_workspace[w];
            m_workspace[w] = 0;
            continue;
        }
        return;
    }
}

}  // namespace solver
