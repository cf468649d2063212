/*
 * Checks that recorded steps can be walked back and forward in units: a player's move together
 * with the automatic steps after it. The fixture plays five steps and keeps a snapshot of the
 * table at the unit boundaries, which the tests compare with the table after UndoUnit, RedoUnit
 * and StartOver. UndoIndex counts the steps in effect and UndoCount the steps recorded, so going
 * back lowers only the first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TableChecks.h"
#include "game/CCorvaneDoc.h"
#include "support/FakeGameHost.h"
#include "support/TableNotation.h"

using table_checks::Snapshot;
using table_notation::RestoreTable;

namespace {

// P1 A1 A2 P2 A3 on a real table: each step is a move the table allows when it is made.
class HistoryTest : public ::testing::Test {
  protected:
    void SetUp() override {
        RestoreTable(doc, "0: AH; 4: 3H; 8: 2H 5C; 9: 6C; 11: 4H 4S; 12: 5S");
        atStart = Snapshot(doc);
        // 5C goes onto 6C and uncovers 2H, which goes home on AH; 3H then follows from workspace 4
        // and empties it.
        Play(P1);
        Play(A1);
        Play(A2);
        atThree = Snapshot(doc);
        // 4S goes onto 5S and uncovers 4H, which goes home on 3H.
        Play(P2);
        Play(A3);
        atFive = Snapshot(doc);
        // Forgets what the five steps logged, so the tests count only what they cause themselves.
        host.events.clear();
        host.sounds.clear();
    }
    void Play(const UndoStep& step) {
        ASSERT_TRUE(doc.IsValidMove(step)) << StepText(step);
        doc.PlayMove(step);
    }

    // The numbers are source pile and slot, destination pile and slot, and 1 for an automatic
    // step.
    const UndoStep P1{8, 1, 9, 1, 0};
    const UndoStep A1{8, 0, 0, 1, 1};
    const UndoStep A2{4, 0, 0, 2, 1};
    const UndoStep P2{11, 1, 12, 1, 0};
    const UndoStep A3{11, 0, 0, 3, 1};

    // Must stand before doc, which calls the host: members are built in this order and destroyed
    // in reverse.
    FakeGameHost host;
    CCorvaneDoc doc{host};
    std::string atStart, atThree, atFive;
};

TEST_F(HistoryTest, UndoAndRedoWalkInUnitsOfOnePlayersMove) {
    EXPECT_EQ(doc.UndoCount(), 5);
    EXPECT_EQ(doc.UndoIndex(), 5);
    EXPECT_TRUE(doc.CanUndo());
    EXPECT_FALSE(doc.CanRedo());

    // Takes back A3 and P2 and stops there, from index 5 to 3; the next call takes back A2, A1 and
    // P1.
    doc.UndoUnit();
    EXPECT_EQ(doc.UndoIndex(), 3);
    EXPECT_EQ(Snapshot(doc), atThree);
    doc.UndoUnit();
    EXPECT_EQ(doc.UndoIndex(), 0);
    EXPECT_EQ(Snapshot(doc), atStart);
    EXPECT_FALSE(doc.CanUndo());
    EXPECT_TRUE(doc.CanRedo());
    doc.UndoUnit();  // nothing left to take back
    EXPECT_EQ(doc.UndoIndex(), 0);
    // One sound for a step, not for a unit: 2 + 3, and none for the empty undo.
    EXPECT_EQ(host.SoundCount(SoundId::UndoMove), 5);

    doc.RedoUnit();
    EXPECT_EQ(doc.UndoIndex(), 3);
    EXPECT_EQ(Snapshot(doc), atThree);
    doc.RedoUnit();
    EXPECT_EQ(doc.UndoIndex(), 5);
    EXPECT_EQ(Snapshot(doc), atFive);
    EXPECT_FALSE(doc.CanRedo());
    doc.RedoUnit();
    EXPECT_EQ(doc.UndoIndex(), 5);
    EXPECT_EQ(host.SoundCount(SoundId::RedoMove), 5);
    EXPECT_EQ(doc.UndoCount(), 5);
}

TEST_F(HistoryTest, ANewMoveDropsTheRedoTail) {
    doc.UndoUnit();
    const UndoStep P3{11, 1, 4, 0, 0};  // 4S into the workspace A2 emptied
    Play(P3);
    // Three steps were in effect, so P2 and A3 are cut off and P3 becomes the fourth.
    EXPECT_EQ(doc.UndoCount(), 4);
    EXPECT_EQ(doc.UndoIndex(), 4);
    EXPECT_FALSE(doc.CanRedo());
    EXPECT_EQ(doc.UndoList().back(), P3);
    EXPECT_EQ(doc.UndoList()[2], A2);
}

TEST_F(HistoryTest, StartOverReturnsSilentlyToTheBeginningAndRepaintsEveryView) {
    RecordingView first("first", host.events);
    RecordingView second("second", host.events);
    doc.AddView(&first);
    doc.AddView(&second);
    doc.StartOver();
    EXPECT_EQ(Snapshot(doc), atStart);
    EXPECT_EQ(doc.UndoIndex(), 0);
    // The history is kept, which is why the game can be redone from its first step.
    EXPECT_EQ(doc.UndoCount(), 5);
    EXPECT_FALSE(doc.CanUndo());
    EXPECT_TRUE(doc.CanRedo());
    // Sounds are logged in events too, so these two entries alone also show that none was played.
    EXPECT_EQ(host.events,
              std::vector<std::string>({"update first start over", "update second start over"}));

    doc.RedoUnit();
    EXPECT_EQ(doc.UndoIndex(), 3);
    // The views are locals and doc is a member that outlives them, so they have to leave it before
    // the test ends.
    doc.RemoveView(&second);
    doc.RemoveView(&first);
}

TEST(HistoryEmptyTest, StartOverWithNoHistoryOnlyRepaints) {
    FakeGameHost host;
    CCorvaneDoc doc(host);
    doc.Deal(7);
    RecordingView view("view", host.events);
    doc.AddView(&view);
    const std::string before = Snapshot(doc);
    host.events.clear();
    doc.StartOver();
    EXPECT_EQ(Snapshot(doc), before);
    EXPECT_EQ(host.events, std::vector<std::string>({"update view start over"}));
    EXPECT_FALSE(doc.CanUndo());
    EXPECT_FALSE(doc.CanRedo());
    doc.RemoveView(&view);
}

TEST(HistoryEmptyTest, NoSoundsWhenSoundIsOff) {
    FakeGameHost host;
    host.record.m_sound = 0;
    CCorvaneDoc doc(host);
    RestoreTable(doc, "8: 5S 4S");
    doc.PlayMove(UndoStep(8, 1, 4, 0));
    doc.UndoUnit();
    doc.RedoUnit();
    EXPECT_TRUE(host.sounds.empty());
    // Shows that the steps were carried out, only without sound.
    EXPECT_EQ(doc.UndoIndex(), 1);
}

}  // namespace
