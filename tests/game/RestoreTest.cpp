/*
 * Lays saved piles, history and a game number into a document built on a fake host, then checks
 * what the document reports. Piles are written as text such as "9: 9C 8C 7C", the first card at
 * slot 0, while the history is a list of steps plus the number of them that count as done. The
 * later tests pass values outside the valid ranges and expect indexes and pile counts to stay
 * within their limits.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/CCorvaneDoc.h"
#include "support/FakeGameHost.h"
#include "support/TableNotation.h"

namespace {

TEST(RestoreTest, PilesGameNumberAndHistoryAsGiven) {
    FakeGameHost host;
    CCorvaneDoc doc(host);
    table_notation::RestoreTable(doc, "0: AH 2H; 5: KS; 9: 9C 8C 7C");
    doc.RestoreHistory({UndoStep(9, 4, 0, 0, 1), UndoStep(8, 1, 9, 2)}, 1);
    doc.RestoreGameNumber(-5);
    EXPECT_EQ(table_notation::PileText(doc, 0), "AH 2H");
    EXPECT_EQ(table_notation::PileText(doc, 5), "KS");
    EXPECT_EQ(table_notation::PileText(doc, 9), "9C 8C 7C");
    // Three cards fill slots 0 to 2, so slot 3 is the first above the count and must read 0.
    EXPECT_EQ(doc.CardAt(9, 3), 0);
    EXPECT_EQ(doc.UndoCount(), 2);
    EXPECT_EQ(doc.UndoIndex(), 1);
    EXPECT_EQ(doc.UndoList()[0], UndoStep(9, 4, 0, 0, 1));
    EXPECT_EQ(doc.GetTitle(), "Game #-5");
    EXPECT_EQ(doc.GameNumber(), -5);
    doc.MarkWonIfComplete();
    EXPECT_FALSE(doc.IsWon());
}

TEST(RestoreTest, ReplacingAPileClearsWhatLayAbove) {
    FakeGameHost host;
    CCorvaneDoc doc(host);
    table_notation::RestoreTable(doc, "9: 9C 8C 7C 6C 5C");
    table_notation::RestoreTable(doc, "9: KH");
    EXPECT_EQ(doc.PileCount(9), 1);
    // The first table left cards in slots 1 to 4, which must not show through once the count is 1.
    for (int slot = 1; slot < 20; ++slot)
        EXPECT_EQ(doc.CardAt(9, slot), 0);
}

TEST(RestoreTest, OutOfRangeInputIsClamped) {
    FakeGameHost host;
    CCorvaneDoc doc(host);
    const std::vector<UndoStep> steps(3, UndoStep(8, 0, 9, 0));
    // With three steps an index of 7 is cut to 3, and -4 is raised to 0.
    doc.RestoreHistory(steps, 7);
    EXPECT_EQ(doc.UndoIndex(), 3);
    doc.RestoreHistory(steps, -4);
    EXPECT_EQ(doc.UndoIndex(), 0);
    doc.RestoreHistory({}, 1);
    EXPECT_EQ(doc.UndoIndex(), 0);
    EXPECT_FALSE(doc.CanUndo());
    EXPECT_FALSE(doc.CanRedo());

    doc.RestorePile(-1, {0x1001});
    doc.RestorePile(18, {0x1001});
    doc.RestorePile(4, {0x1001, 0x1002});
    EXPECT_EQ(doc.TopCard(4), 0x1001);
    doc.RestorePile(4, {});
    EXPECT_EQ(doc.TopCard(4), 0);
    doc.RestorePile(2, std::vector<CardCode>(70000, 0x2001));
    EXPECT_EQ(doc.PileCount(2), CCorvaneDoc::MAX_PILE_COUNT);
}

// A history from a damaged profile, replayed by undo, redo and start over.
TEST(RestoreTest, DamagedHistoryReplaysSafely) {
    FakeGameHost host;
    CCorvaneDoc doc(host);
    doc.Deal(3);
    // Index 6 marks all six steps as done, so the first undo starts from the last entry.
    doc.RestoreHistory(
        {UndoStep(8, 70000, 9, -3), UndoStep(-1, -1, -1, -1), UndoStep(9, 0, 9, 0),
         UndoStep(12, 0, 8, 5, 1), UndoStep(0, 40, 4, 0, 7), UndoStep(8, 0, 12, 2000000000)},
        6);
    for (int round = 0; round < 3; ++round) {
        doc.UndoUnit();
        doc.UndoUnit();
        doc.RedoUnit();
        doc.StartOver();
        doc.RedoUnit();
        doc.RedoUnit();
    }
    EXPECT_LE(doc.UndoIndex(), doc.UndoCount());
    for (PileId pile = 0; pile < PILE_COUNT; ++pile)
        EXPECT_LE(doc.PileCount(pile), CCorvaneDoc::MAX_PILE_COUNT);
}

}  // namespace
