#include "game/AppRecord.h"

int32_t AppRecord::UpdateStreak(bool won) {
    if (won) {
        m_curStreak = m_curStreak > 0 ? m_curStreak + 1 : 1;
        if (m_curStreak > m_winStreak)
            m_winStreak = m_curStreak;
        return m_curStreak;
    }
    m_curStreak = m_curStreak < 0 ? m_curStreak - 1 : -1;
    if (-m_curStreak > m_lossStreak)
        m_lossStreak = -m_curStreak;
    return -m_curStreak;
}

void AppRecord::RecordWin() {
    ++m_gamesWon;
    UpdateStreak(true);
}

void AppRecord::RecordLoss() {
    UpdateStreak(false);
    ++m_gamesLost;
}
