#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "PlayLine.h"
#include "game/CCorvaneDoc.h"
#include "game/solver/Solver.h"
#include "support/FakeGameHost.h"
#include "support/RandomPlay.h"
#include "support/TableNotation.h"

namespace {

// Every move of the rules, off the homes too, so that this search takes none of the solver's
// shortcuts: the legal moves of a drag plus each home's top card onto every other pile.
std::vector<UndoStep> EveryMove(const CCorvaneDoc& doc) {
    std::vector<UndoStep> moves = LegalMoves(doc);
    for (PileId home = FIRST_HOME; home < FIRST_WORKSPACE; ++home) {
        if (doc.PileCount(home) == 0)
            continue;
        for (PileId to = 0; to < PILE_COUNT; ++to) {
            const UndoStep step(home, doc.PileCount(home) - 1, to,
                                IsWorkspace(to) ? 0 : doc.PileCount(to));
            if (to != home && doc.IsValidMove(step))
                moves.push_back(step);
        }
    }
    return moves;
}

std::string Snapshot(const CCorvaneDoc& doc) {
    std::string text;
    for (PileId pile = 0; pile < PILE_COUNT; ++pile)
        text += table_notation::PileText(doc, pile) + ";";
    return text;
}

// Plain depth-first search on the game itself, each move followed by auto-play and taken
// back with Undo; every table is visited once, as it stands (no symmetry).
bool ExhaustivelyWinnable(CCorvaneDoc& doc, std::set<std::string>& seen) {
    if (doc.IsWon())
        return true;
    if (!seen.insert(Snapshot(doc)).second)
        return false;
    for (const UndoStep& step : EveryMove(doc)) {
        PlayStep(doc, step);
        const bool won = ExhaustivelyWinnable(doc, seen);
        doc.UndoUnit();
        if (won)
            return true;
    }
    return false;
}

struct KnownCase {
    const char* name;
    const char* offHome;  // the cards not home, in the table notation
    solver::Verdict verdict;
    int moves;             // the length of the solver's line, or -1 for any
    bool intoEmptyColumn;  // every winning line fills an empty column
};

const KnownCase CASES[] = {
    {"AllHome", "", solver::Verdict::Winnable, 0, false},
    // The King of Hearts over the Queen: one move of it to a workspace, auto-play does the rest.
    {"OneMoveFromAWin", "8: QH KH", solver::Verdict::Winnable, 1, false},
    // The King of Spades on its Ace; workspaces full, every column taken, no move at all.
    {"KingOnItsAceWithNoWayOut",
     "4: KH; 5: KD; 6: KC; 7: JS; 8: AS KS; 9: 9H QS 2S; 10: JD 3S 4S; 11: JC 5S 6S;"
     "12: 7S 8S; 13: 9S 10S; 14: JH 10H; 15: QH; 16: QD; 17: QC",
     solver::Verdict::NotWinnable, 0, false},
    // The same King must leave its Ace, and no workspace can be emptied before a column is:
    // the Queen of Clubs onto its King empties column 17, which takes the King of Spades.
    {"OnlyThroughAnEmptyColumn",
     "4: KH; 5: KD; 6: 8S; 7: JS; 8: AS KS; 9: 9H QS 2S; 10: JD 3S 4S; 11: JC 5S 6S;"
     "12: 7S KC; 13: 9S 10S; 14: JH 10H; 15: QH; 16: QD; 17: QC",
     solver::Verdict::Winnable, -1, true},
    // Five Hearts from the King over their Ace: with four empty workspaces the run just fits
    // into an empty column.
    {"FullCapacityRun", "8: AH KH QH JH 10H 9H; 9: 8H 7H 6H 5H 4H 3H 2H", solver::Verdict::Winnable,
     -1, true},
    // Six cards over the Ace: one more than four workspaces allow, however split.
    {"OneCardBeyondCapacity", "8: AH KH QH JH 10H 9H 8H; 9: 7H 6H 5H 4H 3H 2H",
     solver::Verdict::NotWinnable, 0, false},
};

class KnownPositionsTest : public testing::TestWithParam<KnownCase> {};

TEST_P(KnownPositionsTest, SolverAndPlainSearchAgree) {
    const KnownCase& known = GetParam();
    FakeGameHost host;
    host.record.m_sound = 0;
    host.record.m_autoPlay = 1;
    CCorvaneDoc doc(host);
    table_notation::RestoreWithHomes(doc, known.offHome);
    doc.MarkWonIfComplete();

    const solver::Result result = solver::Solve(solver::TableOf(doc), solver::Limits());
    EXPECT_EQ(result.verdict, known.verdict);
    std::set<std::string> seen;
    EXPECT_EQ(ExhaustivelyWinnable(doc, seen), known.verdict == solver::Verdict::Winnable);
    if (known.moves >= 0) {
        EXPECT_EQ(static_cast<int>(result.moves.size()), known.moves);
    }
    bool intoAnEmptyColumn = false;
    for (const UndoStep& step : result.moves) {
        ASSERT_TRUE(doc.IsValidMove(step)) << StepText(step);
        intoAnEmptyColumn |= IsColumn(step.m_toPile) && doc.PileCount(step.m_toPile) == 0;
        PlayStep(doc, step);
    }
    EXPECT_EQ(doc.IsWon(), known.verdict == solver::Verdict::Winnable);
    if (known.intoEmptyColumn) {
        EXPECT_TRUE(intoAnEmptyColumn);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, KnownPositionsTest, testing::ValuesIn(CASES),
                         [](const testing::TestParamInfo<KnownCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(SolverLimitsTest, ABudgetOrACancelAnswersUnknownAndADamagedTableIsUnknown) {
    const solver::Table deal = solver::DealtTable(5);  // thousands of nodes to decide
    EXPECT_EQ(solver::Solve(deal, {10, 256}).verdict, solver::Verdict::Unknown);
    EXPECT_EQ(solver::Solve(deal, {10, 256}).nodes, 10u);
    const std::atomic<bool> cancelled{true};
    EXPECT_EQ(solver::Solve(deal, solver::Limits(), &cancelled).verdict, solver::Verdict::Unknown);
    EXPECT_EQ(solver::Solve(deal, solver::Limits()).verdict, solver::Verdict::Winnable);

    solver::Table twice = deal;
    twice.piles[FIRST_WORKSPACE].push_back(twice.piles[FIRST_COLUMN].front());
    EXPECT_EQ(solver::Solve(twice, solver::Limits()).verdict, solver::Verdict::Unknown);

    // Every column's cards on the first: a whole deck still, but no game's table.
    solver::Table tall = deal;
    for (PileId pile = FIRST_COLUMN + 1; pile < PILE_COUNT; ++pile) {
        std::vector<CardCode>& column = tall.piles[pile];
        tall.piles[FIRST_COLUMN].insert(tall.piles[FIRST_COLUMN].begin(), column.begin(),
                                        column.end());
        column.clear();
    }
    EXPECT_EQ(solver::Solve(tall, solver::Limits()).verdict, solver::Verdict::Unknown);
}

}  // namespace
