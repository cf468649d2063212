// A player who presses Hint and makes the hinted move, again and again, wins: from every
// winnable deal of 1..500 and from random winnable tables of played games. The solver runs
// here at once, as the game's worker would run it.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "solver/PlayLine.h"
#include "support/FakeGameHost.h"
#include "support/RandomPlay.h"
#include "verdict/Hint.h"
#include "verdict/LineCleaning.h"
#include "verdict/SolverLimits.h"

namespace {

constexpr int MOVE_BUDGET = 200;

struct Followed {
    bool won = false;
    int moves = 0;
    int searches = 0;
    std::string stop;  // why the hints named no move, where they stopped
};

// Why a hint names no move, for a failure's message.
std::string WhyNoMove(const Hint& hint) {
    switch (hint.kind) {
        case Hint::Kind::Move:
            break;
        case Hint::Kind::Thinking:
            return "still thinking";
        case Hint::Kind::NotWinnable:
            return "not winnable";
        case Hint::Kind::Lost:
            return "lost at move " + std::to_string(hint.lostAtMove);
        case Hint::Kind::Undecided:
            return "undecided";
        case Hint::Kind::AllHome:
            return "every card home";
    }
    return "a move";
}

// Follows Hint on the game until it is won or the budget is spent.
Followed FollowHints(CCorvaneDoc& doc, bool autoPlayOn) {
    const SolveFunction solve = CleaningLines(&solver::Solve);
    VerdictTracker tracker;
    Followed followed;
    while (!doc.IsWon() && followed.moves < MOVE_BUDGET) {
        VerdictTracker::Assessment known = tracker.Assess(doc);
        for (; known.need; known = tracker.Assess(doc)) {
            ++followed.searches;
            tracker.Remember(*known.need, known.needTable,
                             solve(known.needTable, SolverLimits::LIVE, nullptr));
        }
        const Hint hint = FindHint(doc, known, autoPlayOn);
        if (!hint.move) {
            followed.stop = WhyNoMove(hint);
            break;
        }
        EXPECT_TRUE(doc.IsValidMove(*hint.move))
            << "from pile " << hint.move->m_fromPile << " at " << hint.move->m_fromIndex
            << " to pile " << hint.move->m_toPile;
        PlayStep(doc, *hint.move);
        ++followed.moves;
    }
    followed.won = doc.IsWon();
    return followed;
}

struct Game {
    explicit Game(bool autoPlayOn) : doc(host) {
        host.record.m_sound = 0;
        host.record.m_autoPlay = autoPlayOn ? 1 : 0;
    }
    FakeGameHost host;
    CCorvaneDoc doc;
};

// Each deal is searched once: the hints then follow its line to the end. Game 3 and game
// 29239 are those whose hints once went back and forth for ever.
TEST(HintFollow, FromEveryWinnableDealOfTheFirst500TheHintsWinWithOneSearch) {
    std::vector<int32_t> numbers(500);
    std::iota(numbers.begin(), numbers.end(), 1);
    numbers.push_back(29239);
    int won = 0;
    for (int32_t number : numbers) {
        if (solver::Solve(solver::DealtTable(number), SolverLimits::LIVE).verdict !=
            solver::Verdict::Winnable)
            continue;
        Game game(true);
        game.doc.Deal(number);
        game.doc.AutoPlay();
        const Followed followed = FollowHints(game.doc, true);
        EXPECT_TRUE(followed.won) << "game " << number << ": " << followed.moves << " moves, "
                                  << followed.stop;
        EXPECT_EQ(followed.searches, 1) << "game " << number;
        won += followed.won ? 1 : 0;
    }
    EXPECT_GT(won, 400);
}

// Tables of games played at random for a while, those the solver finds winnable; one game in
// four with auto-play off, where the hints send the cards home one by one.
TEST(HintFollow, FromRandomWinnableTablesOfPlayedGamesTheHintsWin) {
    std::mt19937 random(2024);
    int tables = 0;
    for (int32_t number = 1000; tables < 2000; ++number) {
        const bool autoPlayOn = number % 4 != 0;
        Game game(autoPlayOn);
        game.doc.Deal(number);
        if (autoPlayOn)
            game.doc.AutoPlay();
        const int moves = static_cast<int>(random() % 40);
        for (int i = 0; i < moves; ++i) {
            const std::vector<UndoStep> legal = PlayerMoves(game.doc);
            if (legal.empty())
                break;
            PlayStep(game.doc, legal[random() % legal.size()]);
        }
        if (game.doc.IsWon() ||
            solver::Solve(solver::TableOf(game.doc), SolverLimits::LIVE).verdict !=
                solver::Verdict::Winnable)
            continue;
        ++tables;
        const Followed followed = FollowHints(game.doc, autoPlayOn);
        EXPECT_TRUE(followed.won) << "game " << number << " after " << moves
                                  << " random moves: " << followed.moves << " hinted, "
                                  << followed.stop;
        EXPECT_EQ(followed.searches, 1) << "game " << number << " after " << moves;
    }
}

}  // namespace
