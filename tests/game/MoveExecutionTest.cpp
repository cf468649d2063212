#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "TableChecks.h"
#include "game/CCorvaneDoc.h"
#include "support/FakeGameHost.h"
#include "support/TableNotation.h"

using table_notation::PileText;
using table_notation::RestoreTable;

namespace {

TEST(MoveExecutionTest, RunBetweenColumnsKeepsItsOrder) {
    FakeGameHost host;
    CCorvaneDoc doc(host);
    RestoreTable(doc, "9: KS QS JS 10S 9H 8H 7H; 12: QC 10H");
    doc.MakeMove(UndoStep(9, 4, 12, 2));
    EXPECT_EQ(PileText(doc, 12), "QC 10H 9H 8H 7H");
    EXPECT_EQ(PileText(doc, 9), "KS QS JS 10S");
    for (int slot = 4; slot <= 6; ++slot)
        EXPECT_EQ(doc.CardAt(9, slot), 0);
}

TEST(MoveExecutionTest, TopCardToAnEmptyHome) {
    FakeGameHost host;
    CCorvaneDoc doc(host);
    RestoreTable(doc, "8: 5S AH");
    doc.MakeMove(UndoStep(8, 1, 2, 0, 1));
    EXPECT_EQ(doc.PileCount(2), 1);
    EXPECT_EQ(doc.CardAt(2, 0), table_notation::Card("AH"));
    EXPECT_EQ(doc.PileCount(8), 1);
    EXPECT_EQ(doc.CardAt(8, 1), 0);
}

struct StepCase {
    const char* what;
    const char* table;
    UndoStep step;
};

// Every kind of recorded move, and its reverse carried out on the table it left.
TEST(MoveExecutionTest, StepThenReverseRestoresEverySlot) {
    const StepCase cases[] = {
        {"column run to column", "8: KS QS JS 10S 9H 8H 7H; 9: QC 10H", {8, 4, 9, 2}},
        {"run into an empty column", "8: 2C KH QH; 9:", {8, 1, 9, 0}},
        {"column top to home", "0: AH; 8: 5S 2H", {8, 1, 0, 1}},
        {"column top to workspace", "8: 5S 2H", {8, 1, 7, 0}},
        {"workspace to column", "4: 4S; 8: 5S", {4, 0, 8, 1}},
        {"workspace to home", "0: AD 2D; 6: 3D", {6, 0, 0, 2}},
        {"workspace to workspace", "5: 6D", {5, 0, 4, 0}},
        // A column grown beyond its first storage: the reverse must still read 0 above.
        {"onto a long column",
         "4: AS; 8: KH QH JH 10H 9H 8H 7H 6H 5H 4H 3H 2H 9S 8S 7S 6S 5S 4S 3S 2S",
         {4, 0, 8, 20}},
    };
    for (const StepCase& c : cases) {
        FakeGameHost host;
        CCorvaneDoc doc(host);
        RestoreTable(doc, c.table);
        const std::string before = table_checks::Snapshot(doc);
        doc.MakeMove(c.step);
        EXPECT_NE(table_checks::Snapshot(doc), before) << c.what;
        doc.MakeMove(c.step.Reverse());
        EXPECT_EQ(table_checks::Snapshot(doc), before) << c.what;
    }
}

TEST(MoveExecutionTest, HomeToHomeChangesNothingButStillTestsTheWin) {
    FakeGameHost host;
    CCorvaneDoc doc(host);
    RestoreTable(doc,
                 "0: AH 2H 3H 4H 5H 6H 7H 8H 9H 10H JH QH KH;"
                 "1: AD 2D 3D 4D 5D 6D 7D 8D 9D 10D JD QD KD;"
                 "2: AC 2C 3C 4C 5C 6C 7C 8C 9C 10C JC QC KC;"
                 "3: AS 2S 3S 4S 5S 6S 7S 8S 9S 10S JS QS KS");
    const std::string before = table_checks::Snapshot(doc);
    doc.MakeMove(UndoStep(0, 12, 1, 13));
    EXPECT_EQ(table_checks::Snapshot(doc), before);
    EXPECT_TRUE(doc.IsWon());
    EXPECT_EQ(host.record.m_gamesWon, 1);
}

TEST(MoveExecutionTest, TheWinCountsOnceAndSurvivesUndo) {
    FakeGameHost host;
    host.record.m_curStreak = -2;
    CCorvaneDoc doc(host);
    RestoreTable(doc,
                 "0: AH 2H 3H 4H 5H 6H 7H 8H 9H 10H JH QH KH;"
                 "1: AD 2D 3D 4D 5D 6D 7D 8D 9D 10D JD QD KD;"
                 "2: AC 2C 3C 4C 5C 6C 7C 8C 9C 10C JC QC KC;"
                 "3: AS 2S 3S 4S 5S 6S 7S 8S 9S 10S JS QS; 12: KS");
    const UndoStep last(12, 0, 3, 12);
    doc.PlayMove(last);
    EXPECT_TRUE(doc.IsWon());
    EXPECT_EQ(host.record.m_gamesWon, 1);
    EXPECT_EQ(host.record.m_curStreak, 1);

    doc.UndoUnit();
    EXPECT_EQ(PileText(doc, 12), "KS");
    EXPECT_TRUE(doc.IsWon());
    doc.RedoUnit();
    EXPECT_EQ(doc.PileCount(3), 13);
    EXPECT_EQ(host.record.m_gamesWon, 1);
    EXPECT_EQ(host.events, std::vector<std::string>({"win", "sound 1 async", "sound 2 async"}));
}

TEST(MoveExecutionTest, NoWinWhileACardIsOut) {
    FakeGameHost host;
    CCorvaneDoc doc(host);
    RestoreTable(doc,
                 "0: AH 2H 3H 4H 5H 6H 7H 8H 9H 10H JH QH;"
                 "1: AD 2D 3D 4D 5D 6D 7D 8D 9D 10D JD QD KD;"
                 "2: AC 2C 3C 4C 5C 6C 7C 8C 9C 10C JC QC KC;"
                 "3: AS 2S 3S 4S 5S 6S 7S 8S 9S 10S JS QS KS; 12: KH");
    doc.MakeMove(UndoStep(12, 0, 4, 0));  // the King leaves the columns but not the table
    EXPECT_FALSE(doc.IsWon());
    EXPECT_EQ(host.record.m_gamesWon, 0);
}

// Steps no caller makes, as a damaged profile could replay them: nothing outside a pile is
// touched, and counts never pass what their type holds.
TEST(MoveExecutionTest, MalformedStepsStayInsideThePiles) {
    const UndoStep steps[] = {
        {-1, 0, 8, 0}, {8, 0, -7, 0}, {18, 0, 0, 0}, {8, 2000000000, 0, 0},
        {0, 99, 9, 0}, {4, 0, 0, 0},  {8, 0, 8, 0},  {8, -1, 9, 0},
        {9, 1, 9, 1},  {5, 0, 5, 0},  {8, 30, 9, 0}, {0, 0, 1, 0},
        {9, 0, 8, 0},  {8, 1, 0, 0},  {17, 5, 4, 0}, {INT32_MIN, INT32_MIN, INT32_MAX, 0},
    };
    FakeGameHost host;
    CCorvaneDoc doc(host);
    RestoreTable(doc, "0: AH; 5: 6D; 8: 5S 4S 3S; 9: 9C 9C 9C");
    for (const UndoStep& step : steps) {
        doc.MakeMove(step);
        doc.MakeMove(step.Reverse());
        for (PileId pile = 0; pile < PILE_COUNT; ++pile)
            EXPECT_LE(doc.PileCount(pile), CCorvaneDoc::MAX_PILE_COUNT);
    }
}

// A damaged history may take a card from below a pile's top or send one into an occupied
// workspace; either would leave a hole in a pile or lose a card, so such a step changes
// nothing.
TEST(MoveExecutionTest, StepsThatWouldLoseACardChangeNothing) {
    const UndoStep steps[] = {
        {8, 0, 5, 0},  // the bottom card of a column into an empty workspace
        {8, 2, 4, 0},  // a top card into an occupied workspace
        {0, 0, 6, 0},  // a home's card below its top
        {0, 0, 9, 0},
    };
    FakeGameHost host;
    CCorvaneDoc doc(host);
    RestoreTable(doc, "0: AC 2C; 4: 6D; 8: 5S 4S 3S");
    const std::string before = table_checks::Snapshot(doc);
    for (const UndoStep& step : steps) {
        EXPECT_FALSE(doc.IsValidMove(step));
        doc.MakeMove(step);
        EXPECT_EQ(table_checks::Snapshot(doc), before);
    }
}

TEST(MoveExecutionTest, AFullPileTakesNoMore) {
    FakeGameHost host;
    CCorvaneDoc doc(host);
    doc.RestorePile(8, std::vector<CardCode>(CCorvaneDoc::MAX_PILE_COUNT + 10, 0x1005));
    EXPECT_EQ(doc.PileCount(8), CCorvaneDoc::MAX_PILE_COUNT);
    RestoreTable(doc, "9: 4H 3H; 4: 2H");
    const std::string before = table_checks::Snapshot(doc);
    doc.MakeMove(UndoStep(9, 0, 8, 0));
    doc.MakeMove(UndoStep(4, 0, 8, 0));
    EXPECT_EQ(table_checks::Snapshot(doc), before);
    EXPECT_EQ(doc.PileCount(8), CCorvaneDoc::MAX_PILE_COUNT);
    EXPECT_FALSE(doc.IsValidMove(UndoStep(9, 0, 8, CCorvaneDoc::MAX_PILE_COUNT)));
}

}  // namespace
