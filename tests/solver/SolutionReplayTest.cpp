#include <gtest/gtest.h>

#include <string>

#include "game/CCorvaneDoc.h"
#include "game/solver/Solver.h"
#include "support/FakeGameHost.h"

namespace {

// Every winning line of deals 1..200 played on the game itself: each move allowed, each
// followed by auto-play, and the game won at the end.
TEST(SolutionReplayTest, WinningLinesOfTheFirstDealsWinTheGame) {
    int winnable = 0;
    for (int32_t game = 1; game <= 200; ++game) {
        FakeGameHost host;
        host.record.m_sound = 0;
        host.record.m_autoPlay = 1;
        host.record.m_requestedGameNumber = game;
        CCorvaneDoc doc(host);
        doc.OnNewDocument();
        doc.AutoPlay(nullptr, {});
        const solver::Result result = solver::Solve(solver::TableOf(doc), solver::Limits());
        ASSERT_NE(result.verdict, solver::Verdict::Unknown) << "game " << game;
        if (result.verdict != solver::Verdict::Winnable)
            continue;
        ++winnable;
        for (const UndoStep& step : result.moves) {
            ASSERT_EQ(step.m_auto, 0);
            ASSERT_FALSE(doc.IsWon()) << "game " << game << ": won before " << StepText(step);
            std::string why;
            ASSERT_TRUE(doc.IsValidMove(step, &why))
                << "game " << game << ": " << StepText(step) << ": " << why;
            doc.AddUndoStep(step);
            doc.MakeMove(step);
            doc.AutoPlay(nullptr, {});
        }
        EXPECT_TRUE(doc.IsWon()) << "game " << game;
    }
    // Most deals are winnable: a solver that found few lines would test little here.
    EXPECT_GT(winnable, 150);
}

}  // namespace
