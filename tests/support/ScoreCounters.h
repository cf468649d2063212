#pragma once

#include <cstdint>

#include "game/AppRecord.h"

// An application record holding just these score counters.
inline AppRecord ScoreCounters(int32_t won, int32_t lost, int32_t winStreak = 0,
                               int32_t lossStreak = 0) {
    AppRecord app;
    app.m_gamesWon = won;
    app.m_gamesLost = lost;
    app.m_winStreak = winStreak;
    app.m_lossStreak = lossStreak;
    return app;
}
