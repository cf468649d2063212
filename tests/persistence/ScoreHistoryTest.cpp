/*
 * Checks the texts made from the win and loss counters, including their rounding and their limits,
 * and the clearing of those counters. ScoreCounters builds the record for each test.
 */
#include "persistence/ScoreHistory.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/ScoreCounters.h"

namespace {

// The order of the arithmetic shows in the result: 29 / 100 is slightly under 0.29 in floating
// point, so times 100 it truncates to 28, where 29 * 100 / 100 would give 29. With no games played
// both shares are 0%.
TEST(ScoreHistoryTest, PercentagesTakeTheQuotientFirstAndTruncate) {
    const struct {
        int32_t won;
        int32_t lost;
        const char* wonText;
        const char* lostText;
        const char* played;
    } cases[] = {
        {0, 0, "0 (0%)", "0 (0%)", "0"},         {1, 2, "1 (33%)", "2 (66%)", "3"},
        {29, 71, "29 (28%)", "71 (71%)", "100"}, {58, 42, "58 (57%)", "42 (42%)", "100"},
        {7, 0, "7 (100%)", "0 (0%)", "7"},       {57, 43, "57 (56%)", "43 (43%)", "100"},
    };
    for (const auto& c : cases) {
        const persistence::ScoreHistoryTexts texts =
            persistence::FormatScoreHistory(ScoreCounters(c.won, c.lost));
        EXPECT_EQ(texts.m_won, c.wonText);
        EXPECT_EQ(texts.m_lost, c.lostText);
        EXPECT_EQ(texts.m_played, c.played);
    }
}

TEST(ScoreHistoryTest, EditedCountersShowAsReadWithoutOverflow) {
    const persistence::ScoreHistoryTexts texts =
        persistence::FormatScoreHistory(ScoreCounters(INT32_MAX, INT32_MAX, 5, 9));
    // The sum of two INT32_MAX does not fit 32 signed bits, so it has to be formed in a wider
    // type.
    EXPECT_EQ(texts.m_played, "4294967294");
    EXPECT_EQ(texts.m_won, "2147483647 (50%)");
    EXPECT_EQ(texts.m_winStreak, "5");
    EXPECT_EQ(texts.m_lossStreak, "9");
    // The true value would be 100 times INT32_MAX; the result stops at the largest int32_t.
    EXPECT_EQ(persistence::ScorePercentage(INT32_MAX, 1), INT32_MAX);
}

TEST(ClearScoreHistoryTest, ZeroesTheFiveCountersAndNothingElse) {
    AppRecord app = ScoreCounters(3, 1, 2, 1);
    // These two are set to values other than 0, so that clearing the first and sparing the second
    // can be seen.
    app.m_curStreak = 1;
    app.m_openGameCount = 2;
    persistence::ClearScoreHistory(app);
    EXPECT_EQ(app.m_gamesWon, 0);
    EXPECT_EQ(app.m_gamesLost, 0);
    EXPECT_EQ(app.m_curStreak, 0);
    EXPECT_EQ(app.m_winStreak, 0);
    EXPECT_EQ(app.m_lossStreak, 0);
    EXPECT_EQ(app.m_openGameCount, 2);
}

}  // namespace
