#include "persistence/ScoreHistory.h"

#include <cmath>

namespace persistence {

int32_t ScorePercentage(int64_t count, int64_t played) {
    if (played == 0)
        return 0;
    const double percentage =
        std::trunc(static_cast<double>(count) / static_cast<double>(played) * 100.0);
    // Counters edited into the profile may give any quotient; keep it a representable int.
    if (percentage >= 2147483647.0)
        return INT32_MAX;
    if (percentage <= -2147483648.0)
        return INT32_MIN;
    return static_cast<int32_t>(percentage);
}

ScoreHistoryTexts FormatScoreHistory(const AppRecord& app) {
    // Games played can pass the 32-bit range when the counters were edited into the profile.
    const int64_t played = int64_t{app.m_gamesWon} + app.m_gamesLost;
    const auto withPercentage = [&](int32_t count) {
        return std::to_string(count) + " (" + std::to_string(ScorePercentage(count, played)) + "%)";
    };
    return {withPercentage(app.m_gamesWon), withPercentage(app.m_gamesLost), std::to_string(played),
            std::to_string(app.m_winStreak), std::to_string(app.m_lossStreak)};
}

void ClearScoreHistory(AppRecord& app) {
    app.m_gamesWon = 0;
    app.m_gamesLost = 0;
    app.m_curStreak = 0;
    app.m_winStreak = 0;
    app.m_lossStreak = 0;
}

}  // namespace persistence
