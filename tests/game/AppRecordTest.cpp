#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "game/AppRecord.h"

namespace {

constexpr int32_t MAX = std::numeric_limits<int32_t>::max();
constexpr int32_t MIN = std::numeric_limits<int32_t>::min();

struct StreakCase {
    const char* games;  // W a win, L a loss, from cleared counters
    int32_t won, lost, current, longestWin, longestLoss;
};

TEST(AppRecordTest, WinsAndLossesFeedTheStreaks) {
    const StreakCase cases[] = {
        {"W", 1, 0, 1, 1, 0},      {"L", 0, 1, -1, 0, 1},      {"WWLW", 3, 1, 1, 2, 1},
        {"WWLLL", 2, 3, -3, 2, 3}, {"LLLWWL", 2, 4, -1, 2, 3},
    };
    for (const StreakCase& c : cases) {
        AppRecord record;
        for (const char* g = c.games; *g != '\0'; ++g) {
            if (*g == 'W')
                record.RecordWin();
            else
                record.RecordLoss();
        }
        SCOPED_TRACE(c.games);
        EXPECT_EQ(record.m_gamesWon, c.won);
        EXPECT_EQ(record.m_gamesLost, c.lost);
        EXPECT_EQ(record.m_curStreak, c.current);
        EXPECT_EQ(record.m_winStreak, c.longestWin);
        EXPECT_EQ(record.m_lossStreak, c.longestLoss);
    }
}

TEST(AppRecordTest, UpdateStreakReturnsTheCurrentLength) {
    AppRecord record;
    EXPECT_EQ(record.UpdateStreak(false), 1);
    EXPECT_EQ(record.UpdateStreak(false), 2);
    EXPECT_EQ(record.UpdateStreak(true), 1);
    EXPECT_EQ(record.UpdateStreak(true), 2);
}

// Counters edited into the profile may stand at the limits: a game counted on top of them
// stops there instead of turning a loss into a win or a count negative.
TEST(AppRecordTest, CountersAtTheLimitStayThere) {
    AppRecord record;
    record.m_gamesWon = MAX;
    record.m_gamesLost = MAX;
    record.m_curStreak = MIN;
    record.RecordLoss();
    EXPECT_EQ(record.m_gamesLost, MAX);
    EXPECT_EQ(record.m_curStreak, -MAX);
    EXPECT_EQ(record.m_lossStreak, MAX);
    record.RecordLoss();
    EXPECT_EQ(record.m_curStreak, -MAX);

    record.m_curStreak = MAX;
    record.RecordWin();
    EXPECT_EQ(record.m_gamesWon, MAX);
    EXPECT_EQ(record.m_curStreak, MAX);
    EXPECT_EQ(record.m_winStreak, MAX);
}

}  // namespace
