#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>

#include "game/solver/Par.h"
#include "game/solver/ParBound.h"
#include "game/solver/Position.h"
#include "support/TableNotation.h"

namespace {

// A whole table from the cards off the homes; each suit's other cards are home, from the Ace up.
solver::Table WithHomes(std::string_view offHome) {
    solver::Table table;
    for (const auto& [pile, cards] : table_notation::ParseWithHomes(offHome))
        table.piles[pile] = cards;
    return table;
}

struct BoundCase {
    const char* what;
    const char* offHome;  // workspaces 4-7, columns 8-17
    int bound;            // on each of these tables also the par
};

// Small tables where the bound is the par, each needing one of its terms.
const BoundCase CASES[] = {
    {"a blocked card moves", "8: JH KH; 9: QH", 1},
    {"a blocked run whose successor lies in a workspace splits", "8: 10H QH JH; 4: KH", 2},
    {"a blocked run whose successor lies below it splits", "8: KH 10H QH JH", 2},
    {"a split run is paid for apart from the round the rest needs",
     "8: KH 10H QH JH; 9: JS QC; 10: JC QD; 11: JD QS; 12: KS; 13: KD; 14: KC", 3},
    {"a blocked run goes onto its successor on top elsewhere", "8: 10H QH JH; 9: KH", 1},
    {"a blocked run waits for its successor to come on top",
     "8: 10H QH JH; 9: KH 9S 10S; 10: JS QS KS", 4},
    {"a blocked run waiting for its successor leaves the cards below it stuck",
     "8: 10H 10D QH JH; 9: KH JD; 10: KD QD", 2},
    {"a King run goes into an empty column", "8: 10H KH QH; 9: JH", 1},
    {"two runs that cross take a move", "8: JD QH; 9: JH KD; 10: KH; 11: QD", 1},
    {"a King on the next suit's Ace is no run",
     "8: QD AD KH; 9: KD JD 2D; 10: 10D 9D 8D 7D 6D 5D 4D 3D; 11: JH QH", 1},
    {"three runs each crossing both others take two moves",
     "8: JD 10C QH; 9: JC 10H QD; 10: JH 10D QC; 11: KH; 12: KD; 13: KC", 2},
    {"blocked cards, and crossings paired greedily up the columns",
     "8: 9C KD JD QH; 9: JH QD 10C; 10: KH; 11: JC QC KC", 4},
    {"three open tops each on the card another needs take a round",
     "8: JH QC; 9: JC QD; 10: JD QH; 11: KH; 12: KD; 13: KC", 1},
};

TEST(ParBound, CountsEachTermOnSmallTables) {
    for (const BoundCase& c : CASES) {
        solver::Position position;
        ASSERT_TRUE(position.Load(WithHomes(c.offHome))) << c.what;
        EXPECT_EQ(solver::ParBound(position), c.bound) << c.what << ": " << c.offHome;
    }
}

struct StuckCase {
    const char* what;
    const char* offHome;  // all four workspaces full, nothing on the columns can move
    bool noLine;
};

// Full workspaces where no top card can move (but for the one that moves first in one case): the
// bound says that no line wins exactly when no workspace card can leave either. Each is checked
// against the solver's verdict too.
const StuckCase STUCK_CASES[] = {
    {"no workspace card has its successor on top, no King is in one",
     "4: 7H; 5: 8H; 6: 9H; 7: 10S; 8: 8S 6H 9S; 9: KS JS QS; 10: KH QH 10H JH", true},
    {"a workspace card has its successor on top of a column",
     "4: 7H; 5: 8H; 6: 9H; 7: 10S; 8: 8S 6H 9S; 9: KS JS QS; 10: KH QH JH 10H", false},
    {"a workspace card's successor moves onto a column first",
     "4: 7H; 5: 8H; 6: 9H; 7: 10S; 8: 8S 6H 9S; 9: KS JS QS; 10: KH QH JH; 11: 10H", false},
    {"a King in a workspace has an empty column",
     "4: 7H; 5: 8H; 6: 9H; 7: KS; 8: 8S 6H 9S; 9: 10S JS QS; 10: KH QH 10H JH", false},
};

TEST(ParBound, SaysNoLineWinsWhenNoWorkspaceCanEverEmpty) {
    for (const StuckCase& c : STUCK_CASES) {
        const solver::Table table = WithHomes(c.offHome);
        solver::Position position;
        ASSERT_TRUE(position.Load(table)) << c.what;
        const int bound = solver::ParBound(position);
        const solver::ParResult result = solver::Par(table, solver::ParLimits());
        if (c.noLine) {
            EXPECT_EQ(result.kind, solver::ParKind::NotWinnable) << c.what;
            EXPECT_GE(bound, solver::NO_LINE_BOUND) << c.what;
        } else {
            ASSERT_EQ(result.kind, solver::ParKind::Proven) << c.what;
            EXPECT_LE(bound, result.par) << c.what;
            EXPECT_GT(bound, 0) << c.what;
        }
    }
}

}  // namespace
