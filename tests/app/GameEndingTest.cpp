/*
 * Runs EndGame through Abort, CloseBox and Exit and checks the order of its calls, the record it
 * leaves and what it stores. A FakeShell answers for the windows and a MomentHost for the game's
 * host; both add to one events list, so a single comparison covers the order across the two. An
 * unfinished game is lost after a confirmed Abort or CloseBox but saved without a question on
 * Exit, while a won game adds no loss. Event lists are compared whole, so a test that prepares a
 * won table clears the list before ending the game.
 */
#include "app/GameEnding.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/CCorvaneDoc.h"
#include "support/FakeGameHost.h"
#include "support/TableNotation.h"

namespace {

using Events = std::vector<std::string>;

// Four complete suits, ace to king, on piles 0 to 3. It names no other pile, so its users must
// empty the rest themselves.
const char* const WON_TABLE =
    "0: AH 2H 3H 4H 5H 6H 7H 8H 9H 10H JH QH KH;"
    "1: AD 2D 3D 4D 5D 6D 7D 8D 9D 10D JD QD KD;"
    "2: AC 2C 3C 4C 5C 6C 7C 8C 9C 10C JC QC KC;"
    "3: AS 2S 3S 4S 5S 6S 7S 8S 9S 10S JS QS KS";

platform::WindowPlacement SomePlacement() {
    platform::WindowPlacement placement;
    placement.showCmd = platform::WindowPlacement::SHOW_NORMAL;
    placement.rcNormalPosition = {10, 20, 630, 480};
    return placement;
}

// Writes each call into the game host's list of events ("confirm", "placement", "child
// placement", "save", "destroy"), so the game's own calls ("loss") stand among them.
// DestroyGame only records the call: the test keeps owning its document.
class FakeShell : public GameWindowShell {
  public:
    struct SavedGame {
        int32_t gameNumber;
        int32_t undoCount;
        platform::WindowPlacement placement;
    };

    explicit FakeShell(Events& events) : m_events(events) {}

    bool confirmAnswer = true;        // "Abort this game?": true for OK
    // When false, out stays untouched, so the placement a caller goes on with is the one it
    // started from. The call is logged as "placement" either way.
    bool hasFrame = true;             // whether GetFramePlacement finds a window
    platform::WindowPlacement frame;  // the placement it then reports
    std::vector<platform::WindowPlacement> childPlacements;
    std::vector<SavedGame> savedGames;
    // Addresses for comparison only, one entry per call; the same document appears again if a test
    // ends it twice.
    std::vector<const CCorvaneDoc*> destroyed;

    bool ConfirmAbort() override {
        m_events.push_back("confirm");
        return confirmAnswer;
    }
    bool GetFramePlacement(const CCorvaneDoc&, platform::WindowPlacement& out) override {
        m_events.push_back("placement");
        if (hasFrame)
            out = frame;
        return hasFrame;
    }
    void WriteChildPlacement(const platform::WindowPlacement& placement) override {
        childPlacements.push_back(placement);
        m_events.push_back("child placement");
    }
    void SaveUnfinishedGame(const CCorvaneDoc& doc,
                            const platform::WindowPlacement& placement) override {
        // Copies the numbers at the moment of the call, so later moves in the document can't
        // change what the test compares.
        savedGames.push_back({doc.GameNumber(), doc.UndoCount(), placement});
        m_events.push_back("save");
    }
    void DestroyGame(CCorvaneDoc& doc) override {
        destroyed.push_back(&doc);
        m_events.push_back("destroy");
    }

  private:
    // A reference to the host's own list, which must therefore outlive the shell.
    Events& m_events;
};

// The game's host, keeping the moments it hears.
struct MomentHost : FakeGameHost {
    MomentHost() {
        // The lambda holds this object's address, so a copy of the host would go on filling the
        // first one's moments.
        onMoment = [this](const CCorvaneDoc&, GameMoment moment) { moments.push_back(moment); };
    }
    std::vector<GameMoment> moments;
};

class GameEndingTest : public ::testing::Test {
  protected:
    void SetUp() override {
        host.record.m_sound = 0;
        shell.frame = SomePlacement();
        doc.Deal(1234);
    }
    // Puts the document in the won state by restoring piles instead of playing, so no win is added
    // to the record: m_gamesWon stays 0. The ASSERT leaves only this helper, and a calling test
    // would run on after a failure.
    void Win() {
        table_notation::RestoreTable(doc, WON_TABLE);
        // The deal from SetUp still lies here and on piles 5 and 6; WON_TABLE covers only piles 0
        // to 3.
        for (PileId column = FIRST_COLUMN; column < PILE_COUNT; ++column)
            doc.RestorePile(column, {});
        doc.RestorePile(5, {});
        doc.RestorePile(6, {});
        doc.MarkWonIfComplete();
        ASSERT_TRUE(doc.IsWon());
        // Drops whatever restoring and marking may have logged, so a test's first comparison
        // starts from an empty list.
        host.events.clear();
    }

    // Declared first because shell and doc both refer to it: members are built in this order and
    // destroyed in reverse.
    MomentHost host;
    FakeShell shell{host.events};
    CCorvaneDoc doc{host};
};

TEST_F(GameEndingTest, AnUnfinishedGameEndsAsAskedInThisOrder) {
    struct Case {
        GameEnd how;
        Events events;
        std::vector<GameMoment> moments;
    };
    const Case cases[] = {
        {GameEnd::Abort,
         {"confirm", "placement", "child placement", "loss", "destroy"},
         {GameMoment::LostByAbort}},
        {GameEnd::CloseBox,
         {"confirm", "placement", "child placement", "loss", "destroy"},
         {GameMoment::LostByClosing}},
        {GameEnd::Exit, {"placement", "save", "destroy"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.how));
        // A new host, shell and game for each case, since losses, streak and events would
        // otherwise add up from one case to the next.
        MomentHost gameHost;
        gameHost.record.m_sound = 0;
        // Starting from a winning streak shows that a loss doesn't just subtract one: 2 becomes
        // -1, the first of a losing streak, not 1. Exit leaves the 2 alone.
        gameHost.record.m_curStreak = 2;
        FakeShell windows(gameHost.events);
        windows.frame = SomePlacement();
        CCorvaneDoc game(gameHost);
        game.Deal(1234);
        EXPECT_TRUE(EndGame(game, c.how, windows));
        EXPECT_EQ(gameHost.events, c.events);
        EXPECT_EQ(gameHost.moments, c.moments);
        const bool lost = c.how != GameEnd::Exit;
        EXPECT_EQ(gameHost.record.m_gamesLost, lost ? 1 : 0);
        EXPECT_EQ(gameHost.record.m_curStreak, lost ? -1 : 2);
        EXPECT_EQ(windows.childPlacements.size(), lost ? 1u : 0u);
        EXPECT_EQ(windows.savedGames.size(), lost ? 0u : 1u);
        EXPECT_EQ(windows.destroyed, std::vector<const CCorvaneDoc*>({&game}));
    }
}

// Exit is left out because it never asks. The lone "confirm" proves that nothing, not even reading
// the placement, happens before the answer.
TEST_F(GameEndingTest, CancelKeepsTheGameWhateverAskedIt) {
    shell.confirmAnswer = false;
    for (GameEnd how : {GameEnd::Abort, GameEnd::CloseBox}) {
        EXPECT_FALSE(EndGame(doc, how, shell));
        EXPECT_EQ(host.events, Events({"confirm"}));
        host.events.clear();
    }
    EXPECT_TRUE(host.moments.empty());
    EXPECT_TRUE(shell.childPlacements.empty());
    EXPECT_TRUE(shell.destroyed.empty());
    EXPECT_EQ(host.record.m_gamesLost, 0);
}

// The loss still counts; only the storing of the placement depends on there being a window.
TEST_F(GameEndingTest, AbortWithoutAWindowStoresNoPlacement) {
    shell.hasFrame = false;
    EXPECT_TRUE(EndGame(doc, GameEnd::Abort, shell));
    EXPECT_TRUE(shell.childPlacements.empty());
    EXPECT_EQ(host.record.m_gamesLost, 1);
}

TEST_F(GameEndingTest, AWonGameEndsWithoutAQuestionAndCountsNothingMore) {
    struct Case {
        GameEnd how;
        Events events;
    };
    // Only Abort stores the placement of a won game; CloseBox and Exit go straight to destroying
    // it.
    const Case cases[] = {
        {GameEnd::Abort, {"placement", "child placement", "destroy"}},
        {GameEnd::CloseBox, {"destroy"}},
        {GameEnd::Exit, {"destroy"}},  // never saved
    };
    Win();
    // One won document serves all three cases, which works because the shell's DestroyGame leaves
    // it alive.
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.how));
        EXPECT_TRUE(EndGame(doc, c.how, shell));
        EXPECT_EQ(host.events, c.events);
        host.events.clear();
    }
    EXPECT_TRUE(shell.savedGames.empty());
    EXPECT_TRUE(host.moments.empty());
    EXPECT_EQ(host.record.m_gamesLost, 0);
    EXPECT_EQ(host.record.m_gamesWon, 0);  // a restored win was counted in its own run
}

TEST_F(GameEndingTest, ExitSavesAnUnfinishedGameWithItsPlacementOrAnEmptyOne) {
    // One move, so that the saved undo count of 1 differs from that of a fresh deal.
    doc.PlayMove(UndoStep(8, 4, 4, 0));
    EndGame(doc, GameEnd::Exit, shell);
    shell.hasFrame = false;
    EndGame(doc, GameEnd::Exit, shell);
    ASSERT_EQ(shell.savedGames.size(), 2u);
    EXPECT_EQ(shell.savedGames[0].gameNumber, 1234);
    EXPECT_EQ(shell.savedGames[0].undoCount, 1);
    EXPECT_EQ(shell.savedGames[0].placement, SomePlacement());
    EXPECT_EQ(shell.savedGames[1].placement, platform::WindowPlacement{});
    // An empty placement is not all zeros: its length field must still hold the size of the
    // structure.
    EXPECT_EQ(shell.savedGames[1].placement.length,
              static_cast<int32_t>(sizeof(platform::WindowPlacement)));
}

TEST_F(GameEndingTest, WonThenUndoneIsStillWon) {
    table_notation::RestoreTable(doc, WON_TABLE);
    for (PileId column = FIRST_COLUMN; column < PILE_COUNT; ++column)
        doc.RestorePile(column, {});
    doc.RestorePile(5, {});
    doc.RestorePile(6, {});
    doc.RestorePile(3, {});
    // Takes the king of spades off its suit, leaving the game one move short of won: pile 3 holds
    // twelve cards and pile 8 only KS.
    table_notation::RestoreTable(doc, "3: AS 2S 3S 4S 5S 6S 7S 8S 9S 10S JS QS; 8: KS");
    // Moves card 0 of pile 8 to index 12 of pile 3, just after the queen. This win is really
    // played, so it counts once in m_gamesWon, unlike the one Win restores.
    doc.PlayMove(UndoStep(8, 0, 3, 12));
    // The table is incomplete again, yet ending the game must neither ask nor count a loss.
    doc.UndoUnit();
    host.events.clear();
    EndGame(doc, GameEnd::Abort, shell);
    EXPECT_EQ(host.events, Events({"placement", "child placement", "destroy"}));
    EXPECT_EQ(host.record.m_gamesWon, 1);
    EXPECT_EQ(host.record.m_gamesLost, 0);
}

}  // namespace
