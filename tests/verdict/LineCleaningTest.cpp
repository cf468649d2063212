#include "verdict/LineCleaning.h"

#include <gtest/gtest.h>

#include "game/CCorvaneDoc.h"
#include "solver/PlayLine.h"
#include "support/FakeGameHost.h"
#include "support/TableNotation.h"

namespace {

// Where a card lies, as the test tells it: on a card of a column (and which), in a
// workspace, at the bottom of a column.
struct Place {
    CardCode card = 0;  // 0: at a column's bottom; IN_WORKSPACE
    PileId pile = -1;   // the card's column
    bool operator==(const Place&) const = default;
};
constexpr CardCode IN_WORKSPACE = 0xFFFF;

// How often a move of the line puts its card back where an earlier move took it from: onto
// the same card in the same column, into a workspace, to a column's bottom. Plays the line.
int Returns(CCorvaneDoc& doc, const std::vector<UndoStep>& line) {
    std::vector<std::pair<CardCode, Place>> left;
    int returns = 0;
    for (const UndoStep& step : line) {
        const CardCode card = doc.CardAt(step.m_fromPile, step.m_fromIndex);
        const PileId to = step.m_toPile;
        const Place onto = IsWorkspace(to)          ? Place{IN_WORKSPACE}
                           : doc.PileCount(to) == 0 ? Place{}
                                                    : Place{doc.TopCard(to), to};
        if (!IsHome(to))
            returns +=
                static_cast<int>(std::count(left.begin(), left.end(), std::pair(card, onto)));
        const PileId from = step.m_fromPile;
        const Place under = IsWorkspace(from) ? Place{IN_WORKSPACE}
                            : step.m_fromIndex == 0
                                ? Place{}
                                : Place{doc.CardAt(from, step.m_fromIndex - 1), from};
        left.emplace_back(card, under);
        PlayStep(doc, step);
    }
    return returns;
}

CCorvaneDoc& Restored(CCorvaneDoc& doc, const solver::Table& table) {
    for (PileId pile = 0; pile < PILE_COUNT; ++pile)
        doc.RestorePile(pile, table.piles[pile]);
    return doc;
}

// The deals' winning lines, cleaned: each still wins the game move by move, none is longer,
// and far fewer cards go back where they came from.
TEST(LineCleaning, TheDealsLinesLoseTheirDetoursAndStillWin) {
    int returnsBefore = 0;
    int returnsAfter = 0;
    for (int32_t game = 1; game <= 300; ++game) {
        const solver::Table deal = solver::DealtTable(game);
        const solver::Result result = solver::Solve(deal, solver::Limits{});
        if (result.verdict != solver::Verdict::Winnable)
            continue;
        const std::vector<UndoStep> line = WithoutUndoneMoves(deal, result.moves);
        EXPECT_LE(line.size(), result.moves.size()) << "game " << game;
        FakeGameHost host;
        host.record.m_sound = 0;
        host.record.m_autoPlay = 1;
        CCorvaneDoc raw(host);
        returnsBefore += Returns(Restored(raw, deal), result.moves);
        CCorvaneDoc doc(host);
        ASSERT_EQ(PlayLine(Restored(doc, deal), line), "") << "game " << game;
        EXPECT_TRUE(doc.IsWon()) << "game " << game;
        CCorvaneDoc again(host);
        returnsAfter += Returns(Restored(again, deal), line);
    }
    EXPECT_GT(returnsBefore, 100);
    EXPECT_LT(returnsAfter * 2, returnsBefore);
}

struct DetourCase {
    const char* name;
    const char* table;
    std::vector<UndoStep> line;
    std::vector<UndoStep> cleaned;
};

// Near the end of a game (hearts home to the Jack, clubs to the 9, the rest home).
constexpr const char* HOMES =
    "0: AH 2H 3H 4H 5H 6H 7H 8H 9H 10H JH; 1: AD 2D 3D 4D 5D 6D 7D 8D 9D 10D JD QD KD;"
    "2: AC 2C 3C 4C 5C 6C 7C 8C 9C; 3: AS 2S 3S 4S 5S 6S 7S 8S 9S 10S JS QS KS;";

TEST(LineCleaning, ACardOrARunTakenAwayAndPutBackIsLeftWhereItWas) {
    const std::string detours = std::string(HOMES) + "8: QC JC; 9: 10C QH KH; 10: KC";
    const std::string kingRun = std::string(HOMES) + "8: KC QC; 9: 10C KH; 10: QH JC";
    const std::vector<DetourCase> cases = {
        {"a card to a workspace and back",
         detours.c_str(),
         {UndoStep(8, 1, 4, 0), UndoStep(4, 0, 8, 1), UndoStep(9, 2, 4, 0)},
         {UndoStep(9, 2, 4, 0)}},
        {"a card on through a second workspace and back",
         detours.c_str(),
         {UndoStep(8, 1, 4, 0), UndoStep(4, 0, 7, 0), UndoStep(7, 0, 8, 1), UndoStep(9, 2, 4, 0)},
         {UndoStep(9, 2, 4, 0)}},
        {"a run into an empty column and back",
         kingRun.c_str(),
         {UndoStep(8, 0, 11, 0), UndoStep(11, 0, 8, 0), UndoStep(9, 1, 4, 0)},
         {UndoStep(9, 1, 4, 0)}},
        {"nothing to leave out", detours.c_str(), {UndoStep(9, 2, 4, 0)}, {UndoStep(9, 2, 4, 0)}},
    };
    for (const DetourCase& c : cases) {
        FakeGameHost host;
        host.record.m_autoPlay = 1;
        CCorvaneDoc doc(host);
        table_notation::RestoreTable(doc, c.table);
        const solver::Table table = solver::TableOf(doc);
        ASSERT_EQ(PlayLine(doc, c.line), "") << c.name;
        ASSERT_TRUE(doc.IsWon()) << c.name;
        EXPECT_EQ(WithoutUndoneMoves(table, c.line), c.cleaned) << c.name;
    }
}

}  // namespace
