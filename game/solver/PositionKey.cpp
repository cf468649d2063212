// The canonical key of a position, and the position of a key.
#include "game/solver/Position.h"

#include <cstring>

namespace solver {

void Position::KeyOf(Key& key) const {
    const std::array<Card, WORKSPACE_COUNT> workspaces = Descending(m_workspace);
    std::array<int, COLUMN_COUNT> order;
    int filled = 0;
    for (int c = 0; c < COLUMN_COUNT; ++c) {
        if (m_length[c] == 0)
            continue;
        // Insertion by bottom card: ten columns at most.
        int at = filled++;
        while (at > 0 && m_column[order[at - 1]][0] > m_column[c][0]) {
            order[at] = order[at - 1];
            --at;
        }
        order[at] = c;
    }
    uint8_t* out = key.bytes.data();
    for (Card card : workspaces)
        *out++ = card;
    for (int k = 0; k < filled; ++k) {
        const int c = order[k];
        // The whole storage in one fixed-size copy; what lies past the count is overwritten.
        std::memcpy(out, m_column[c].data(), COLUMN_CAPACITY);
        out += m_length[c];
        *out++ = 0;
    }
    key.length = static_cast<int>(out - key.bytes.data());
}

void Position::FromKey(const uint8_t* key, int length) {
    // Cards above a column's count are never read: only the counts and homes start afresh.
    m_length.fill(0);
    m_home.fill(0);
    std::array<int, 4> onTable{};
    for (int w = 0; w < WORKSPACE_COUNT; ++w) {
        m_workspace[w] = key[w];
        if (key[w] != 0)
            ++onTable[SuitIndex(key[w])];
    }
    int c = 0;
    for (int i = WORKSPACE_COUNT; i < length; ++i) {
        if (key[i] == 0) {
            ++c;
            continue;
        }
        m_column[c][m_length[c]++] = key[i];
        ++onTable[SuitIndex(key[i])];
    }
    // A home holds its suit's cards that are not on the table; the suits in their order.
    int h = 0;
    for (int suit = 0; suit < 4; ++suit) {
        const int home = 13 - onTable[suit];
        if (home > 0)
            m_home[h++] = static_cast<Card>(13 * suit + home);
    }
}

}  // namespace solver
