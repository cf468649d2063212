#pragma once

#include <cstdint>
#include <string>

#include "game/AppRecord.h"

namespace persistence {

// A share of the games played as a whole percentage: the quotient first, then times 100, in
// double precision, truncated toward zero; 0 when nothing was played. So 29 of 100 is 28.
int32_t ScorePercentage(int64_t count, int64_t played);

// The five value texts of the Score History dialog.
struct ScoreHistoryTexts {
    std::string m_won;         // "%d (%d%%)" with GAMES_WON and its percentage
    std::string m_lost;        // "%d (%d%%)" with GAMES_LOST and its percentage
    std::string m_played;      // GAMES_WON + GAMES_LOST
    std::string m_winStreak;   // WIN_STREAK
    std::string m_lossStreak;  // LOSS_STREAK
};
ScoreHistoryTexts FormatScoreHistory(const AppRecord& app);

// Clear Score History, once the player has agreed: sets the five counters to 0. The profile
// hears of it at exit.
void ClearScoreHistory(AppRecord& app);

}  // namespace persistence
