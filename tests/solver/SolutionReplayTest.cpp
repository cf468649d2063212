#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "PlayLine.h"
#include "game/CCorvaneDoc.h"
#include "game/solver/Solver.h"
#include "support/FakeGameHost.h"
#include "support/RandomPlay.h"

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
        doc.AutoPlay();
        const solver::Result result = solver::Solve(solver::TableOf(doc), solver::Limits());
        ASSERT_NE(result.verdict, solver::Verdict::Unknown) << "game " << game;
        if (result.verdict != solver::Verdict::Winnable)
            continue;
        ++winnable;
        for (const UndoStep& step : result.moves)
            ASSERT_EQ(step.m_auto, 0);
        ASSERT_EQ(PlayLine(doc, result.moves), "") << "game " << game;
        EXPECT_TRUE(doc.IsWon()) << "game " << game;
    }
    // Most deals are winnable: a solver that found few lines would test little here.
    EXPECT_GT(winnable, 150);
}

// The tables of randomly played games (some with auto-play off, so that cards that may go
// home wait), each solved and its winning line played on a game restored to that table.
TEST(SolutionReplayTest, WinningLinesFromTablesOfPlayedGamesWinTheGame) {
    std::mt19937 random(4242);
    FakeGameHost host;
    host.record.m_sound = 0;
    int replayed = 0;
    for (int game = 0; game < 60; ++game) {
        host.record.m_autoPlay = game % 5 != 0 ? 1 : 0;
        CCorvaneDoc doc(host);
        doc.Deal(static_cast<int32_t>(random() % 1000000 + 1));
        doc.AutoPlay();
        for (int move = 0; move < 60 && !doc.IsWon(); ++move) {
            const solver::Table table = solver::TableOf(doc);
            const solver::Result result = solver::Solve(table, solver::Limits());
            ASSERT_NE(result.verdict, solver::Verdict::Unknown);
            if (result.verdict == solver::Verdict::Winnable) {
                FakeGameHost replayHost;
                replayHost.record.m_sound = 0;
                replayHost.record.m_autoPlay = 1;
                CCorvaneDoc replay(replayHost);
                for (PileId pile = 0; pile < PILE_COUNT; ++pile)
                    replay.RestorePile(pile, table.piles[pile]);
                ASSERT_EQ(PlayLine(replay, result.moves), "");
                ASSERT_TRUE(replay.IsWon()) << "game " << doc.GameNumber() << " move " << move;
                ++replayed;
            }
            const std::vector<UndoStep> moves = LegalMoves(doc);
            if (moves.empty())
                break;
            PlayStep(doc, moves[random() % moves.size()]);
        }
    }
    EXPECT_GT(replayed, 300);
}

}  // namespace
