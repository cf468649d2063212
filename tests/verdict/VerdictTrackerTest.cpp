#include "verdict/VerdictTracker.h"

#include <gtest/gtest.h>

#include <random>

#include "support/FakeGameHost.h"
#include "support/RandomPlay.h"

namespace {

using State = VerdictTracker::State;

// A game played with `moves` random legal moves, auto-play off, every table on the way
// written down by position: the first deal from game 1 on that does not get stuck before.
struct PlayedGame {
    explicit PlayedGame(int moves) : doc(host) {
        host.record.m_autoPlay = 0;
        for (int32_t number = 1; doc.UndoIndex() < moves; ++number) {
            doc.Deal(number);
            tables = {solver::TableOf(doc)};
            std::mt19937 random(static_cast<unsigned>(number));
            for (int i = 0; i < moves; ++i) {
                const std::vector<UndoStep> legal = PlayerMoves(doc);
                if (legal.empty())
                    break;
                Play(legal[random() % legal.size()]);
            }
        }
    }
    void Play(const UndoStep& step) {
        tables.resize(static_cast<size_t>(doc.UndoIndex()) + 1);
        doc.PlayMove(step);
        tables.push_back(solver::TableOf(doc));
    }

    FakeGameHost host;
    CCorvaneDoc doc;
    std::vector<solver::Table> tables;  // by position, of the history as it stands
};

// Answers everything the tracker asks, as a solver that finds the tables before position
// `lostAt` winnable and the others not; returns how many answers it took.
int AnswerAll(VerdictTracker& tracker, const PlayedGame& game, int lostAt) {
    int answers = 0;
    for (auto open = tracker.Assess(game.doc); open.need; open = tracker.Assess(game.doc)) {
        EXPECT_EQ(open.needTable.piles, game.tables[static_cast<size_t>(*open.need)].piles)
            << "asked about the wrong table for position " << *open.need;
        solver::Result result;
        result.verdict =
            *open.need < lostAt ? solver::Verdict::Winnable : solver::Verdict::NotWinnable;
        tracker.Remember(*open.need, open.needTable, result);
        if (++answers > 50)
            break;
    }
    return answers;
}

TEST(VerdictTracker, TablesOfEarlierPositionsAreThoseThePlayerSaw) {
    PlayedGame game(40);
    for (int i = 0; i <= game.doc.UndoIndex(); ++i) {
        const std::optional<solver::Table> table = TableAtPosition(game.doc, i);
        ASSERT_TRUE(table) << i;
        EXPECT_EQ(table->piles, game.tables[static_cast<size_t>(i)].piles) << "position " << i;
    }
}

TEST(VerdictTracker, NamesTheMoveThatLostTheGameWithAFewAnswers) {
    PlayedGame game(40);
    const int last = game.doc.UndoIndex();
    for (int lostAt : {1, 2, 13, last - 1, last}) {
        VerdictTracker tracker;
        // The current table, the deal, then halving: at most 2 + log2(40) answers.
        EXPECT_LE(AnswerAll(tracker, game, lostAt), 8) << lostAt;
        const VerdictTracker::Assessment now = tracker.Assess(game.doc);
        EXPECT_EQ(now.state, State::Lost) << lostAt;
        EXPECT_EQ(now.lostAtMove, lostAt);
    }
}

TEST(VerdictTracker, AGameNeverWinnableIsNotWinnableWithoutAMove) {
    PlayedGame game(10);
    VerdictTracker tracker;
    EXPECT_EQ(AnswerAll(tracker, game, 0), 2);  // the current table and the deal
    EXPECT_EQ(tracker.Assess(game.doc).state, State::NotWinnable);
    EXPECT_FALSE(tracker.EverWinnable());
}

TEST(VerdictTracker, UndoBackPastTheLosingMoveIsWinnableAndANewMoveIsAskedAbout) {
    PlayedGame game(30);
    VerdictTracker tracker;
    const int lostAt = 9;
    AnswerAll(tracker, game, lostAt);
    ASSERT_EQ(tracker.Assess(game.doc).state, State::Lost);

    while (game.doc.UndoIndex() >= lostAt)
        game.doc.UndoUnit();
    // The position before the losing move was seen winnable while the loss was looked for.
    VerdictTracker::Assessment now = tracker.Assess(game.doc);
    EXPECT_EQ(now.state, State::Winnable);
    EXPECT_FALSE(now.need);
    EXPECT_TRUE(tracker.EverWinnable());

    // Redo gives back the very tables already decided.
    game.doc.RedoUnit();
    EXPECT_EQ(tracker.Assess(game.doc).state, State::Lost);
    game.doc.UndoUnit();

    // Another move than the recorded one: the table after it is new to the tracker.
    const std::vector<UndoStep> legal = PlayerMoves(game.doc);
    const UndoStep recorded = game.doc.UndoList()[static_cast<size_t>(game.doc.UndoIndex())];
    for (const UndoStep& step : legal) {
        if (step == recorded)
            continue;
        game.Play(step);
        now = tracker.Assess(game.doc);
        EXPECT_EQ(now.state, State::Thinking);
        EXPECT_EQ(now.need, std::optional<int>(game.doc.UndoIndex()));
        return;
    }
    FAIL() << "no other move";
}

TEST(VerdictTracker, TheMoveJustMadeIsNamedWithoutSearchingTheAutoPlayAfterIt) {
    // Random moves with auto-play on, up to a move that sends cards home after it.
    FakeGameHost host;
    host.record.m_autoPlay = 1;
    CCorvaneDoc doc(host);
    int moved = -1;
    for (int32_t number = 1; moved < 0 || doc.UndoIndex() - moved < 3; ++number) {
        doc.Deal(number);
        doc.AutoPlay();
        std::mt19937 random(static_cast<unsigned>(number));
        for (moved = -1; moved < 0 || doc.UndoIndex() - moved < 3;) {
            const std::vector<UndoStep> legal = PlayerMoves(doc);
            if (legal.empty())
                break;
            moved = doc.UndoIndex();
            doc.PlayMove(legal[random() % legal.size()]);
            doc.AutoPlay();
        }
    }
    VerdictTracker tracker;
    solver::Result winnable;
    winnable.verdict = solver::Verdict::Winnable;
    tracker.Remember(moved, *TableAtPosition(doc, moved), winnable);
    const VerdictTracker::Assessment open = tracker.Assess(doc);
    ASSERT_EQ(open.need, std::optional<int>(doc.UndoIndex()));
    solver::Result lost;
    lost.verdict = solver::Verdict::NotWinnable;
    tracker.Remember(*open.need, open.needTable, lost);

    const VerdictTracker::Assessment now = tracker.Assess(doc);
    EXPECT_EQ(now.state, State::Lost);
    EXPECT_EQ(now.lostAtMove, moved + 1);
    EXPECT_FALSE(now.need);
}

TEST(VerdictTracker, MovesAfterTheLossNeedNoSearch) {
    PlayedGame game(12);
    VerdictTracker tracker;
    AnswerAll(tracker, game, 5);
    for (int more = 0; more < 3; ++more) {
        const std::vector<UndoStep> legal = PlayerMoves(game.doc);
        ASSERT_FALSE(legal.empty());
        game.Play(legal.front());
        const VerdictTracker::Assessment now = tracker.Assess(game.doc);
        EXPECT_EQ(now.state, State::Lost);
        EXPECT_EQ(now.lostAtMove, 5);
        EXPECT_FALSE(now.need);
    }
}

TEST(VerdictTracker, AnUnknownAnswerIsShownAndNotAskedAgain) {
    PlayedGame game(5);
    VerdictTracker tracker;
    const VerdictTracker::Assessment open = tracker.Assess(game.doc);
    ASSERT_TRUE(open.need);
    tracker.Remember(*open.need, open.needTable, solver::Result{});
    const VerdictTracker::Assessment now = tracker.Assess(game.doc);
    EXPECT_EQ(now.state, State::Unknown);
    EXPECT_FALSE(now.need);
}

}  // namespace
