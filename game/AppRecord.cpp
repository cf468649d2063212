#include "game/AppRecord.h"

#include <limits>

namespace {

constexpr int32_t MAX = std::numeric_limits<int32_t>::max();

// Counters edited into the profile may stand at the limit already: they stop there.
int32_t Increment(int32_t value) {
    return value < MAX ? value + 1 : value;
}

}  // namespace

int32_t AppRecord::UpdateStreak(bool won) {
    if (won) {
        m_curStreak = m_curStreak > 0 ? Increment(m_curStreak) : 1;
        if (m_curStreak > m_winStreak)
            m_winStreak = m_curStreak;
        return m_curStreak;
    }
    // A losing streak stops at -MAX, so that its length is always a number.
    if (m_curStreak >= 0)
        m_curStreak = -1;
    else if (m_curStreak > -MAX)
        --m_curStreak;
    else
        m_curStreak = -MAX;
    if (-m_curStreak > m_lossStreak)
        m_lossStreak = -m_curStreak;
    return -m_curStreak;
}

void AppRecord::RecordWin() {
    m_gamesWon = Increment(m_gamesWon);
    UpdateStreak(true);
}

void AppRecord::RecordLoss() {
    UpdateStreak(false);
    m_gamesLost = Increment(m_gamesLost);
}
