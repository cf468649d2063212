/*
 * Runs AutoPlay on dealt tables and on tables written out as text, then reads the outcome from the
 * undo history, the pile texts and what the fake host recorded. The exact steps are compared, so
 * these tests pin the order in which cards go home as well as the final table.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TableChecks.h"
#include "game/CCorvaneDoc.h"
#include "support/FakeGameHost.h"
#include "support/TableNotation.h"

using table_notation::PileText;
using table_notation::RestoreTable;

namespace {

TEST(AutoPlayTest, GameOneOpeningPass) {
    FakeGameHost host;
    CCorvaneDoc doc(host);
    doc.Deal(1);
    const std::string dealt = table_checks::Snapshot(doc);
    doc.AutoPlay();
    ASSERT_EQ(doc.UndoCount(), 2);
    // A step reads from pile, from index, to pile, to index, card count: the fifth card of pile 14
    // goes to the empty pile 0.
    EXPECT_EQ(doc.UndoList()[0], UndoStep(14, 4, 0, 0, 1));
    EXPECT_EQ(doc.UndoList()[1], UndoStep(17, 4, 1, 0, 1));
    EXPECT_EQ(PileText(doc, 0), "AH");
    EXPECT_EQ(PileText(doc, 1), "AS");
    EXPECT_EQ(doc.UndoIndex(), 2);

    // One Undo takes both automatic steps back to the plain deal.
    doc.UndoUnit();
    EXPECT_EQ(doc.UndoIndex(), 0);
    EXPECT_EQ(table_checks::Snapshot(doc), dealt);
}

TEST(AutoPlayTest, OffMovesNothing) {
    FakeGameHost host;
    host.record.m_autoPlay = 0;
    CCorvaneDoc doc(host);
    doc.Deal(1);
    // The view joins after the deal, so only what AutoPlay causes can reach the events.
    RecordingView view("view", host.events);
    doc.AddView(&view);
    doc.AutoPlay();
    // The view is destroyed before the document, so it is taken off first.
    doc.RemoveView(&view);
    EXPECT_EQ(doc.UndoCount(), 0);
    EXPECT_TRUE(host.events.empty());
    EXPECT_TRUE(host.sounds.empty());
    EXPECT_FALSE(doc.CanUndo());
}

TEST(AutoPlayTest, ChainsPassAfterPassAndLeavesBuriedCards) {
    FakeGameHost host;
    CCorvaneDoc doc(host);
    // 2H on top of 3H; 4H under a Spade; the Kings of Clubs fits its home too.
    RestoreTable(doc, "0: AH; 1: AC 2C 3C 4C 5C 6C 7C 8C 9C 10C JC QC; 8: 3H 2H; 9: 4H 9S; 10: KC");
    doc.AutoPlay();
    ASSERT_EQ(doc.UndoCount(), 3);
    EXPECT_EQ(doc.UndoList()[0], UndoStep(8, 1, 0, 1, 1));
    EXPECT_EQ(doc.UndoList()[1], UndoStep(10, 0, 1, 12, 1));
    // 3H goes last although pile 8 comes before pile 10: the pass that took 2H moved on to KC, and
    // only the next pass found 3H uncovered.
    EXPECT_EQ(doc.UndoList()[2], UndoStep(8, 0, 0, 2, 1));
    EXPECT_EQ(PileText(doc, 9), "4H 9S");
    EXPECT_EQ(host.SoundCount(SoundId::AutoPlayMove), 3);
}

TEST(AutoPlayTest, WorkspacesAreServedBeforeColumns) {
    FakeGameHost host;
    CCorvaneDoc doc(host);
    RestoreTable(doc, "7: AD; 8: AS");
    doc.AutoPlay();
    ASSERT_EQ(doc.UndoCount(), 2);
    EXPECT_EQ(doc.UndoList()[0], UndoStep(7, 0, 0, 0, 1));
    // AD has already filled pile 0, so AS takes pile 1: an ace goes to the first empty home,
    // whatever its suit.
    EXPECT_EQ(doc.UndoList()[1], UndoStep(8, 0, 1, 0, 1));
}

TEST(AutoPlayTest, FinishesAGameAndCountsTheWinOnce) {
    FakeGameHost host;
    CCorvaneDoc doc(host);
    // Three cards are missing from the homes: KS waits in a workspace, and QH must leave pile 8
    // before KH can follow.
    RestoreTable(doc,
                 "0: AH 2H 3H 4H 5H 6H 7H 8H 9H 10H JH;"
                 "1: AD 2D 3D 4D 5D 6D 7D 8D 9D 10D JD QD KD;"
                 "2: AC 2C 3C 4C 5C 6C 7C 8C 9C 10C JC QC KC;"
                 "3: AS 2S 3S 4S 5S 6S 7S 8S 9S 10S JS QS; 5: KS; 8: KH QH");
    doc.AutoPlay();
    EXPECT_TRUE(doc.IsWon());
    EXPECT_EQ(host.record.m_gamesWon, 1);
    EXPECT_EQ(doc.UndoCount(), 3);
    // A completed table gives auto-play nothing more to do.
    doc.AutoPlay();
    EXPECT_EQ(doc.UndoCount(), 3);
    EXPECT_EQ(host.record.m_gamesWon, 1);
}

}  // namespace
