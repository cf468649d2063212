/*
 * Checks how a game ends by abort, by closing its window or by program exit, and what that leaves
 * with the host. For an unfinished game OnAbortGame and CanCloseFrame first ask the player; a yes
 * marks the game aborted and stores the window's placement. OnCloseDocument counts a loss for an
 * aborted game, saves an unfinished one that was not aborted, and does neither for a won one. The
 * fake host logs its calls as words in events, so the tests can compare their order as well.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/CCorvaneDoc.h"
#include "support/FakeGameHost.h"
#include "support/TableNotation.h"

namespace {

using Events = std::vector<std::string>;

const char* const WON_TABLE =
    "0: AH 2H 3H 4H 5H 6H 7H 8H 9H 10H JH QH KH;"
    "1: AD 2D 3D 4D 5D 6D 7D 8D 9D 10D JD QD KD;"
    "2: AC 2C 3C 4C 5C 6C 7C 8C 9C 10C JC QC KC;"
    "3: AS 2S 3S 4S 5S 6S 7S 8S 9S 10S JS QS KS";

// Differs from a default placement, so finding it again shows that the frame's own one was used.
platform::WindowPlacement SomePlacement() {
    platform::WindowPlacement placement;
    placement.showCmd = platform::WindowPlacement::SHOW_NORMAL;
    placement.rcNormalPosition = {10, 20, 630, 480};
    return placement;
}

class LifecycleTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Sounds would otherwise appear among the events compared below.
        host.record.m_sound = 0;
        host.hasFrame = true;
        host.frame = SomePlacement();
        doc.Deal(1234);
    }
    void Win() {
        // RestoreTable sets only the piles it names. The columns and workspaces 5 and 6 still hold
        // the cards of deal 1234, so they are emptied one by one before the win is tested.
        table_notation::RestoreTable(doc, WON_TABLE);
        for (PileId column = FIRST_COLUMN; column < PILE_COUNT; ++column)
            doc.RestorePile(column, {});
        doc.RestorePile(5, {});
        doc.RestorePile(6, {});
        doc.MarkWonIfComplete();
        ASSERT_TRUE(doc.IsWon());
    }

    FakeGameHost host;
    CCorvaneDoc doc{host};
};

TEST_F(LifecycleTest, AbortCancelledChangesNothing) {
    host.confirmAnswer = false;
    doc.OnAbortGame();
    EXPECT_EQ(host.events, Events({"confirm"}));
    EXPECT_FALSE(doc.IsAborted());
    EXPECT_EQ(host.record.m_gamesLost, 0);
}

TEST_F(LifecycleTest, AbortConfirmedCountsOneLossAndStoresThePlacement) {
    host.record.m_curStreak = 2;
    doc.OnAbortGame();
    // The placement is read and stored before the loss is counted, and the window goes last, while
    // there is still a frame to ask.
    EXPECT_EQ(host.events, Events({"confirm", "placement", "child placement", "loss", "destroy"}));
    EXPECT_EQ(host.childPlacements, std::vector<platform::WindowPlacement>({SomePlacement()}));
    EXPECT_EQ(host.record.m_gamesLost, 1);
    // The sign tells wins from losses, so a streak of 2 wins turns into -1, not 1.
    EXPECT_EQ(host.record.m_curStreak, -1);
    EXPECT_EQ(host.record.m_lossStreak, 1);
    EXPECT_TRUE(host.savedGames.empty());
    EXPECT_EQ(host.destroyed, std::vector<const CCorvaneDoc*>({&doc}));
}

TEST_F(LifecycleTest, AbortWithoutAViewStoresNoPlacement) {
    host.hasFrame = false;
    doc.OnAbortGame();
    EXPECT_TRUE(host.childPlacements.empty());
    EXPECT_EQ(host.record.m_gamesLost, 1);
}

TEST_F(LifecycleTest, WonGameClosesWithoutAQuestionAndCountsNothingMore) {
    Win();
    host.events.clear();
    doc.OnAbortGame();
    // No question and no loss, but the window's placement is still kept.
    EXPECT_EQ(host.events, Events({"placement", "child placement", "destroy"}));
    EXPECT_FALSE(doc.IsAborted());
    EXPECT_EQ(host.record.m_gamesLost, 0);
    EXPECT_EQ(host.record.m_gamesWon, 0);  // a restored win was counted in its own run

    EXPECT_TRUE(doc.CanCloseFrame());
    EXPECT_EQ(host.confirmCount, 0);
}

TEST_F(LifecycleTest, WindowCloseAsksTheSameQuestion) {
    host.confirmAnswer = false;
    EXPECT_FALSE(doc.CanCloseFrame());
    EXPECT_FALSE(doc.IsAborted());
    EXPECT_TRUE(host.childPlacements.empty());

    host.confirmAnswer = true;
    // Agreeing marks the game and stores the placement; the document itself is closed by a
    // separate call.
    EXPECT_TRUE(doc.CanCloseFrame());
    EXPECT_TRUE(doc.IsAborted());
    EXPECT_EQ(host.childPlacements.size(), 1u);
    // The framework then closes the document: a loss, like Abort.
    doc.OnCloseDocument();
    // One loss in all, although both CanCloseFrame and OnCloseDocument ran.
    EXPECT_EQ(host.record.m_gamesLost, 1);
    EXPECT_TRUE(host.savedGames.empty());
}

TEST_F(LifecycleTest, ExitSavesAnUnfinishedGameWithItsPlacement) {
    // Slot 4 is the top of a five-card column and workspace 4 is empty after a deal, so the saved
    // game has one step.
    doc.PlayMove(UndoStep(8, 4, 4, 0));
    doc.OnCloseDocument();
    EXPECT_EQ(host.events, Events({"placement", "save", "destroy"}));
    ASSERT_EQ(host.savedGames.size(), 1u);
    EXPECT_EQ(host.savedGames[0].gameNumber, 1234);
    EXPECT_EQ(host.savedGames[0].undoCount, 1);
    EXPECT_EQ(host.savedGames[0].placement, SomePlacement());
    EXPECT_EQ(host.confirmCount, 0);
    EXPECT_EQ(host.record.m_gamesLost, 0);
}

TEST_F(LifecycleTest, ExitWithoutAViewSavesAnEmptyPlacement) {
    host.hasFrame = false;
    doc.OnCloseDocument();
    ASSERT_EQ(host.savedGames.size(), 1u);
    EXPECT_EQ(host.savedGames[0].placement, platform::WindowPlacement{});
    // Even an empty placement carries its own size in length.
    EXPECT_EQ(host.savedGames[0].placement.length,
              static_cast<int32_t>(sizeof(platform::WindowPlacement)));
}

TEST_F(LifecycleTest, WonGameIsNeitherSavedNorCountedAtExit) {
    Win();
    host.events.clear();
    doc.OnCloseDocument();
    EXPECT_EQ(host.events, Events({"destroy"}));
}

TEST_F(LifecycleTest, WonThenUndoneIsStillWon) {
    table_notation::RestoreTable(doc, WON_TABLE);
    for (PileId column = FIRST_COLUMN; column < PILE_COUNT; ++column)
        doc.RestorePile(column, {});
    doc.RestorePile(5, {});
    doc.RestorePile(6, {});
    // Home 3 is emptied and rebuilt without its King, so that the game can be won by a real move.
    // Unlike Win(), that counts the win in the record.
    doc.RestorePile(3, {});
    table_notation::RestoreTable(doc, "3: AS 2S 3S 4S 5S 6S 7S 8S 9S 10S JS QS; 8: KS");
    doc.PlayMove(UndoStep(8, 0, 3, 12));
    // The King is back in column 8, yet the game stays won, so the abort below asks nothing and
    // counts no loss.
    doc.UndoUnit();
    host.events.clear();
    doc.OnAbortGame();
    EXPECT_EQ(host.events, Events({"placement", "child placement", "destroy"}));
    EXPECT_EQ(host.record.m_gamesWon, 1);
    EXPECT_EQ(host.record.m_gamesLost, 0);
}

}  // namespace
