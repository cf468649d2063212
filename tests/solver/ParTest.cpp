#include <gtest/gtest.h>

#include <atomic>
#include <random>
#include <string>
#include <unordered_set>
#include <vector>

#include "PlayLine.h"
#include "game/CCorvaneDoc.h"
#include "game/solver/Par.h"
#include "game/solver/ParBound.h"
#include "game/solver/Position.h"
#include "game/solver/Solver.h"
#include "support/FakeGameHost.h"
#include "support/RandomPlay.h"
#include "support/TableNotation.h"

namespace {

struct DealPar {
    int32_t game;
    solver::ParResult result;
};

// The pars of deals 1..240, found once for the tests below.
const std::vector<DealPar>& FirstPars() {
    static const std::vector<DealPar> pars = [] {
        std::vector<DealPar> all;
        for (int32_t game = 1; game <= 240; ++game)
            all.push_back({game, solver::Par(solver::DealtTable(game), solver::ParLimits())});
        return all;
    }();
    return pars;
}

struct Game {
    FakeGameHost host;
    CCorvaneDoc doc{host};
    explicit Game(int32_t number) {
        host.record.m_sound = 0;
        host.record.m_autoPlay = 1;
        host.record.m_requestedGameNumber = number;
        doc.OnNewDocument();
        doc.AutoPlay();
    }
};

// Every par line of deals 1..200 played on the game itself: each move allowed, auto-play after
// each, the game won by the last, and exactly par moves; an unwinnable deal agrees with Solve.
TEST(ParTest, ParLinesOfTheFirstDealsWinInParMoves) {
    int proven = 0;
    for (const DealPar& deal : FirstPars()) {
        if (deal.game > 200)
            break;
        const solver::ParResult& result = deal.result;
        Game game(deal.game);
        const solver::Verdict verdict =
            solver::Solve(solver::TableOf(game.doc), solver::Limits()).verdict;
        if (result.kind == solver::ParKind::NotWinnable) {
            EXPECT_EQ(verdict, solver::Verdict::NotWinnable) << "game " << deal.game;
            continue;
        }
        ASSERT_EQ(result.kind, solver::ParKind::Proven) << "game " << deal.game;
        ++proven;
        ASSERT_EQ(result.moves.size(), static_cast<size_t>(result.par)) << "game " << deal.game;
        EXPECT_EQ(result.lowerBound, result.par) << "game " << deal.game;
        for (const UndoStep& step : result.moves)
            ASSERT_EQ(step.m_auto, 0);
        ASSERT_EQ(PlayLine(game.doc, result.moves), "") << "game " << deal.game;
        EXPECT_TRUE(game.doc.IsWon()) << "game " << deal.game;
        // A shorter line would be no par: the winnability search's line is never shorter.
        EXPECT_LE(result.par,
                  static_cast<int>(
                      solver::Solve(solver::DealtTable(deal.game), solver::Limits()).moves.size()));
    }
    EXPECT_GT(proven, 150);
}

// Along a par line the par left is known at every position: the bound never exceeds it there
// (a bound that did would let the search miss shorter lines that happen not to exist here).
TEST(ParTest, TheBoundNeverExceedsTheParLeftAlongParLines) {
    for (const DealPar& deal : FirstPars()) {
        if (deal.result.kind != solver::ParKind::Proven)
            continue;
        Game game(deal.game);
        for (size_t step = 0; step <= deal.result.moves.size(); ++step) {
            solver::Position position;
            ASSERT_TRUE(position.Load(solver::TableOf(game.doc)));
            ASSERT_LE(solver::ParBound(position), deal.result.par - static_cast<int>(step))
                << "game " << deal.game << " after " << step << " moves";
            if (step < deal.result.moves.size())
                PlayStep(game.doc, deal.result.moves[step]);
        }
    }
}

// Hand-made tables around full workspaces (cards off the homes, as KnownPositionsTest writes
// them), where the bound is exact: above par it would be unsound, below it a move out of a
// workspace that every line makes went uncounted.
struct WorkspaceCase {
    const char* name;
    const char* offHome;
    int par;
};

const WorkspaceCase WORKSPACE_CASES[] = {
    // 9S, blocked by 8S, has 10S to go onto only once it leaves its workspace: every first
    // move takes a card out of one (10S onto JS, or 9H onto 10H).
    {"AFullWorkspaceMustGiveACard",
     "4: 7H; 5: 8H; 6: 9H; 7: 10S; 8: 8S 6H 9S; 9: KS QS JS; 10: KH QH JH 10H", 2},
    // The same, one workspace free: 9S goes there and everything follows it home.
    {"AFreeWorkspaceTakesTheCard",
     "4: 7H; 5: 8H; 7: 10S; 8: 8S 6H 9S; 9: KS QS JS; 10: KH QH JH 10H; 11: 9H", 1},
    // Full, but 9S has 10S on top of a column: no workspace needs to give a card.
    {"AFullWorkspaceWaitsForItsCardsToGoHome",
     "4: 7H; 5: 8H; 6: 9H; 7: QS; 8: 8S 6H 9S; 9: KS JS 10S; 10: KH QH JH 10H", 1},
    // 10S lies under 9S: a card must leave a workspace (KS into the empty column, or 9H onto
    // 10H) before 9S can go there, and 10S, blocked by 8S, moves after it.
    {"AKingLeavesItsWorkspaceForAnEmptyColumn",
     "4: 7H; 5: 8H; 6: 9H; 7: KS; 8: 8S 10S 6H 9S; 9:; 10: KH QH JH 10H; 11: QS JS", 3},
    // The blocked run 9S 8S moves whole onto 10S once 10S leaves its workspace: that move is
    // the one the run's split is counted for, and counts once.
    {"TheSplitsMoveOutOfAWorkspaceCountsOnce",
     "4: 7H; 5: 8H; 6: 9H; 7: 10S; 8: 7S 6H 9S 8S; 9: KS QS JS; 10: KH QH JH 10H", 2},
};

TEST(ParTest, TheBoundCountsMovesOutOfFullWorkspaces) {
    for (const WorkspaceCase& known : WORKSPACE_CASES) {
        FakeGameHost host;
        host.record.m_sound = 0;
        CCorvaneDoc doc(host);
        table_notation::RestoreWithHomes(doc, known.offHome);
        const solver::Table table = solver::TableOf(doc);
        const solver::ParResult result = solver::Par(table, solver::ParLimits());
        ASSERT_EQ(result.kind, solver::ParKind::Proven) << known.name;
        EXPECT_EQ(result.par, known.par) << known.name;
        solver::Position position;
        ASSERT_TRUE(position.Load(table)) << known.name;
        EXPECT_EQ(solver::ParBound(position), known.par) << known.name;
    }
}

// The table as exact bytes: homes, workspaces, columns, nothing taken as equal to anything else.
std::string ExactKey(const solver::Position& position) {
    std::string key;
    for (int h = 0; h < HOME_COUNT; ++h)
        key += static_cast<char>(position.HomeTop(h));
    for (int w = 0; w < WORKSPACE_COUNT; ++w)
        key += static_cast<char>(position.Workspace(w));
    for (int c = 0; c < COLUMN_COUNT; ++c) {
        for (int i = 0; i < position.ColumnCount(c); ++i)
            key += static_cast<char>(position.ColumnCard(c, i));
        key += '|';
    }
    return key;
}

// Plain breadth-first search over every legal move (off the homes too, to other workspaces
// too), each followed by the game's auto-play: the fewest moves that win, or -1 within depth.
int BreadthFirstPar(const solver::Table& table, int depth) {
    solver::Position start;
    if (!start.Load(table))
        return -2;
    if (start.IsWon())
        return 0;
    std::unordered_set<std::string> seen{ExactKey(start)};
    std::vector<solver::Position> level{start};
    std::vector<solver::Move> moves;
    for (int moved = 1; moved <= depth && !level.empty(); ++moved) {
        std::vector<solver::Position> next;
        for (const solver::Position& position : level) {
            position.LegalMoves(moves);
            for (const solver::Move& move : moves) {
                solver::Position child = position;
                child.Apply(move);
                child.AutoPlay();
                if (child.IsWon())
                    return moved;
                if (seen.insert(ExactKey(child)).second)
                    next.push_back(child);
            }
        }
        level = std::move(next);
    }
    return level.empty() ? -1 : -3;
}

// Tables a few moves from the end of the deals' par lines, half of them after one more legal
// move off the line: the par search and a breadth-first search agree on each.
TEST(ParTest, AgreesWithBreadthFirstSearchOnSmallPars) {
    std::mt19937 random(2412);
    int compared = 0;
    for (const DealPar& deal : FirstPars()) {
        if (deal.result.kind != solver::ParKind::Proven)
            continue;
        const int fromEnd = 2 + deal.game % 5;
        if (deal.result.par < fromEnd + 1)
            continue;
        Game game(deal.game);
        const std::vector<UndoStep> start(deal.result.moves.begin(),
                                          deal.result.moves.end() - fromEnd);
        ASSERT_EQ(PlayLine(game.doc, start), "");
        for (int side = 0; side < 2; ++side) {
            if (side == 1) {
                const std::vector<UndoStep> legal = LegalMoves(game.doc);
                PlayStep(game.doc, legal[random() % legal.size()]);
            }
            const solver::Table table = solver::TableOf(game.doc);
            const solver::ParResult par = solver::Par(table, solver::ParLimits());
            const int depth = fromEnd + 1 + side;
            const int breadthFirst = BreadthFirstPar(table, depth);
            const std::string where =
                "game " + std::to_string(deal.game) + " side " + std::to_string(side);
            if (par.kind == solver::ParKind::Proven && par.par <= depth) {
                EXPECT_EQ(breadthFirst, par.par) << where;
                ++compared;
            } else {
                EXPECT_TRUE(par.kind == solver::ParKind::Proven ||
                            par.kind == solver::ParKind::NotWinnable)
                    << where;
                EXPECT_LT(breadthFirst, 0) << where << ": par " << par.par;
            }
        }
    }
    EXPECT_GE(compared, 300);
}

}  // namespace

// What Par answers where it cannot prove a par: a won table, a table auto-play has not
// finished, a damaged one, an unwinnable deal, a budget that runs out (a line that wins, no
// shorter than par, with a bound no higher), and a cancelled search.
TEST(ParTest, AnswersAtTheEdges) {
    solver::Table won;
    for (int suit = HEARTS; suit <= SPADES; ++suit) {
        for (int rank = ACE; rank <= KING; ++rank)
            won.piles[FIRST_HOME + suit - 1].push_back(MakeCard(suit, rank));
    }
    const solver::ParResult none = solver::Par(won, solver::ParLimits());
    EXPECT_EQ(none.kind, solver::ParKind::Proven);
    EXPECT_EQ(none.par, 0);
    EXPECT_TRUE(none.moves.empty());

    FakeGameHost host;
    host.record.m_sound = 0;
    CCorvaneDoc unplayed(host);
    unplayed.Deal(1);  // game 1 opens with two Aces for auto-play
    EXPECT_EQ(solver::Par(solver::TableOf(unplayed), solver::ParLimits()).kind,
              solver::ParKind::Unknown);

    solver::Table twice = solver::DealtTable(2);
    twice.piles[FIRST_COLUMN].back() = twice.piles[FIRST_COLUMN + 1].back();
    EXPECT_EQ(solver::Par(twice, solver::ParLimits()).kind, solver::ParKind::Unknown);

    EXPECT_EQ(solver::Par(solver::DealtTable(12), solver::ParLimits()).kind,
              solver::ParKind::NotWinnable);

    const solver::ParResult proven = solver::Par(solver::DealtTable(20), solver::ParLimits());
    ASSERT_EQ(proven.kind, solver::ParKind::Proven);
    solver::ParLimits small;
    small.maxNodes = 50;
    const solver::ParResult bounded = solver::Par(solver::DealtTable(20), small);
    ASSERT_EQ(bounded.kind, solver::ParKind::AtMost);
    EXPECT_GT(bounded.par, proven.par);
    EXPECT_LE(bounded.lowerBound, proven.par);
    EXPECT_EQ(bounded.moves.size(), static_cast<size_t>(bounded.par));
    Game game(20);
    ASSERT_EQ(PlayLine(game.doc, bounded.moves), "");
    EXPECT_TRUE(game.doc.IsWon());

    const std::atomic<bool> cancelled{true};
    EXPECT_EQ(solver::Par(solver::DealtTable(20), solver::ParLimits(), &cancelled).kind,
              solver::ParKind::Unknown);
}
