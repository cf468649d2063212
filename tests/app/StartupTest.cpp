/*
 * Starts the application on a profile the test has written, looks at the windows that open, closes
 * it and reads the profile back. The profile carries state from one run to the next:
 * GAMES_IN_PROGRESS says how many numbered game sections a start looks at, and a normal exit
 * writes placements, options and unfinished games again. WriteProfile therefore comes before
 * Start, and stored values are read after Finish, or after Destroy when the start failed. Failures
 * and narrow screens are set in fixture fields such as failingImages, missingSounds and
 * screenWidth, also before Start.
 */
#include <QMdiArea>

#include "AppFixture.h"
#include "app/CChildFrame.h"
#include "app/CMainFrame.h"
#include "app/CommandIds.h"
#include "game/CCorvaneDoc.h"

namespace {

// One saved game as a profile section. Right and bottom are edges, not sizes, and lie one past the
// last pixel: left 30 and right 530 reopen as a window 500 wide.
std::string SavedGame(int n, int number, int left, int top, int right, int bottom) {
    return "[GAME" + std::to_string(n) + "]\nGAME_NUMBER=" + std::to_string(number) + "\n" +
           OneDeckPiles() + "VIEW_STATE=1\nWIN_LEFT=" + std::to_string(left) +
           "\nWIN_TOP=" + std::to_string(top) + "\nWIN_RIGHT=" + std::to_string(right) +
           "\nWIN_BOTTOM=" + std::to_string(bottom) + "\n";
}

class StartupTest : public AppFixture {};

TEST_F(StartupTest, NoProfileOpensAnEmptyMainWindowAndWritesTheProfileAtExit) {
    ASSERT_TRUE(Start());
    CMainFrame& frame = *app->MainFrame();
    EXPECT_TRUE(frame.isVisible());
    EXPECT_FALSE(frame.ShowsGameMenu());
    EXPECT_TRUE(Games().empty());
    EXPECT_EQ(app->State().m_openGameCount, 0);
    // A first start: at the default corner, sized for the first game (see FirstStartTest).
    const QRect placed = frame.frameGeometry();
    EXPECT_EQ(placed.topLeft(), QPoint(10, 10));
    EXPECT_EQ(app->State().m_deckSize, 1);
    EXPECT_TRUE(messages.empty());
    Finish();
    EXPECT_EQ(ProfileValue("GENERAL", "GAMES_IN_PROGRESS"), "0");
    EXPECT_EQ(ProfileValue("GENERAL", "DECK_SIZE"), "1");
    EXPECT_EQ(ProfileValue("GENERAL", "WIN_LEFT"), "10");
    // QRect::right() is left + width - 1, so the stored edge is one more; the same holds for the
    // bottom.
    EXPECT_EQ(ProfileValue("GENERAL", "WIN_RIGHT"), std::to_string(placed.right() + 1));
    EXPECT_EQ(ProfileValue("GENERAL", "WIN_BOTTOM"), std::to_string(placed.bottom() + 1));
}

TEST_F(StartupTest, FourteenGamesInProgressReopenTen) {
    std::string profile = "[GENERAL]\nGAMES_IN_PROGRESS=14\n";
    for (int n = 1; n <= 14; ++n)
        profile += OneDeckGame(n);
    WriteProfile(profile);
    ASSERT_TRUE(Start());
    EXPECT_EQ(Games().size(), 10u);
    EXPECT_EQ(app->State().m_openGameCount, 10);
    EXPECT_TRUE(app->MainFrame()->ShowsGameMenu());
    // The ten reopened games already fill the limit, so New Game is refused with a message.
    Run(cmd::NewGame);
    EXPECT_EQ(messages,
              std::vector<std::string>{"Too many open games already.  Abort some games first."});
}

TEST_F(StartupTest, SavedGamesReopenAtTheirOwnPlacesAndAreSavedAgainAtExit) {
    WriteProfile("[GENERAL]\nGAMES_IN_PROGRESS=3\nWIN_RIGHT=1010\nWIN_BOTTOM=750\n" +
                 SavedGame(1, 11, 0, 0, 400, 300) + SavedGame(2, 22, 30, 40, 530, 440) +
                 SavedGame(3, 33, 100, 50, 700, 500));
    ASSERT_TRUE(Start());
    // Fatal, because the loop below indexes Games() by the expected entries.
    ASSERT_EQ(Games().size(), 3u);
    EXPECT_EQ(app->State().m_openGameCount, 3);
    // The sizes are the differences of the stored edges: the second game's 530 - 30 and 440 - 40
    // give 500 by 400.
    const std::vector<std::pair<QString, QRect>> expected{
        {QStringLiteral("Game #11"), QRect(0, 0, 400, 300)},
        {QStringLiteral("Game #22"), QRect(30, 40, 500, 400)},
        {QStringLiteral("Game #33"), QRect(100, 50, 600, 450)},
    };
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(Games()[i]->windowTitle(), expected[i].first);
        EXPECT_EQ(Games()[i]->geometry(), expected[i].second);
        EXPECT_TRUE(Games()[i]->isVisible());
    }
    // The card comes from the section's "PLAY8=1 4097": a count of one, then the card's code.
    EXPECT_EQ(Games()[1]->Document().CardAt(8, 0), 4097);

    Finish();
    EXPECT_EQ(ProfileValue("GENERAL", "GAMES_IN_PROGRESS"), "3");
    EXPECT_EQ(ProfileValue("GAME2", "GAME_NUMBER"), "22");
    EXPECT_EQ(ProfileValue("GAME3", "WIN_LEFT"), "100");
    EXPECT_EQ(ProfileValue("GAME3", "WIN_BOTTOM"), "500");
}

// The edges are the extremes of a 32-bit int, so right minus left is 4294967295, which no int
// holds: a size worked out in plain int would overflow. Only the windows on screen are fitted; the
// profile must get back the numbers it held, so that opening on a small screen does not lose a
// placement.
TEST_F(StartupTest, PlacementsBeyondTheScreenOpenWithinItAndAreStoredAsTheyWere) {
    WriteProfile(
        "[GENERAL]\nGAMES_IN_PROGRESS=1\nWIN_LEFT=-2147483648\nWIN_TOP=-2147483648\n"
        "WIN_RIGHT=2147483647\nWIN_BOTTOM=2147483647\n" +
        SavedGame(1, 11, 0, 0, 20000, 20000));
    ASSERT_TRUE(Start());
    const QRect screen(0, 0, 1024, 768);
    EXPECT_TRUE(screen.contains(app->MainFrame()->frameGeometry()));
    ASSERT_EQ(Games().size(), 1u);
    EXPECT_LE(Games()[0]->width(), screen.width());
    EXPECT_LE(Games()[0]->height(), screen.height());
    Finish();
    EXPECT_EQ(ProfileValue("GENERAL", "WIN_LEFT"), "-2147483648");
    EXPECT_EQ(ProfileValue("GENERAL", "WIN_BOTTOM"), "2147483647");
    EXPECT_EQ(ProfileValue("GAME1", "WIN_RIGHT"), "20000");
}

TEST_F(StartupTest, TablesThatAreNotOneDeckAreNotReopenedAndStayAsTheyWere) {
    // Ten copies of one card; a deck short of a card; a deck with a card twice.
    std::string duplicates =
        "[GAME2]\nGAME_NUMBER=2\nPLAY8=10 4097 4097 4097 4097 4097 "
        "4097 4097 4097 4097 4097 \n";
    // In each replacement 13 is the length of "PLAY8=1 4097 ". Here pile 8 becomes empty, which
    // leaves 51 cards.
    std::string shortDeck = OneDeckGame(4);
    shortDeck.replace(shortDeck.find("PLAY8=1 4097 "), 13, "PLAY8=0 ");
    // The count stays at 52, but 4098 is now there twice and 4097 is gone, so counting cards alone
    // would not catch it.
    std::string twice = OneDeckGame(5);
    twice.replace(twice.find("PLAY8=1 4097 "), 13, "PLAY8=1 4098 ");
    WriteProfile("[GENERAL]\nGAMES_IN_PROGRESS=5\n" + OneDeckGame(1) + duplicates + OneDeckGame(3) +
                 shortDeck + twice);
    const std::string kept[] = {duplicates, shortDeck, twice};
    // The second round starts from the profile the first exit wrote, which shows that the refused
    // sections survive being saved and not just being read. WriteProfile must stay outside the
    // loop for this.
    for (int start = 0; start < 2; ++start) {
        SCOPED_TRACE(start);
        // The whole list is compared below, so the first round's message must not remain in it.
        messages.clear();
        ASSERT_TRUE(Start());
        ASSERT_EQ(Games().size(), 2u);
        EXPECT_EQ(Games()[0]->windowTitle(), "Game #1");
        EXPECT_EQ(Games()[1]->windowTitle(), "Game #3");
        EXPECT_EQ(app->State().m_openGameCount, 2);
        EXPECT_EQ(messages, std::vector<std::string>{
                                "3 saved games were not reopened: their tables are not one "
                                "deck of 52 cards. They are left in the profile as they were."});
        Finish();
        for (const std::string& section : kept)
            EXPECT_NE(ReadProfile().find(section), std::string::npos);
        EXPECT_EQ(ProfileValue("GAME1", "GAME_NUMBER"), "1");
        // The second open game keeps section 3. Numbering the open games 1 and 2 would overwrite
        // the refused table in GAME2.
        EXPECT_EQ(ProfileValue("GAME3", "GAME_NUMBER"), "3");
        // The kept sections stay among those the next start looks at.
        EXPECT_EQ(ProfileValue("GENERAL", "GAMES_IN_PROGRESS"), "5");
    }
}

TEST_F(StartupTest, LargeDeckOnANarrowScreenBecomesSmallAndIsWrittenBack) {
    WriteProfile("[GENERAL]\nDECK_SIZE=1\n");
    // The profile asks for the large deck; at this width the start overrules it, and the choice it
    // made is what the exit stores.
    screenWidth = 799;
    ASSERT_TRUE(Start());
    EXPECT_EQ(app->State().m_deckSize, 0);
    EXPECT_EQ(app->Images().CardWidth(), 47);
    Finish();
    EXPECT_EQ(ProfileValue("GENERAL", "DECK_SIZE"), "0");
}

TEST_F(StartupTest, BackThatCannotLoadFallsBackToFive) {
    WriteProfile("[GENERAL]\nCARD_BACK=3\n");
    // With this image failing, back 3 cannot be used and the start goes on with back 5, without a
    // message.
    failingImages = {1063};
    ASSERT_TRUE(Start());
    EXPECT_EQ(app->State().m_cardBack, 5);
    EXPECT_TRUE(messages.empty());
    Finish();
    EXPECT_EQ(ProfileValue("GENERAL", "CARD_BACK"), "5");
}

TEST_F(StartupTest, FailedStartUpShowsOneMessageAndKeepsTheSavedGames) {
    struct Case {
        std::set<int> failing;
        std::string message;
    };
    const std::vector<Case> cases{
        {{1000}, "Unable to initialize card deck"},
        {{1063, 1065}, "Unable to load any card backs!"},
    };
    for (const Case& c : cases) {
        WriteProfile("[GENERAL]\nCARD_BACK=3\nGAMES_IN_PROGRESS=2\n" +
                     SavedGame(1, 11, 0, 0, 400, 300) + SavedGame(2, 22, 0, 0, 400, 300));
        failingImages = c.failing;
        messages.clear();
        EXPECT_FALSE(Start());
        EXPECT_EQ(messages, std::vector<std::string>{c.message});
        // The start failed, so the application is destroyed and not closed by Finish. The profile
        // must still count both games: a 0 stored here would leave the next start with none to
        // reopen.
        Destroy();
        EXPECT_EQ(ProfileValue("GENERAL", "GAMES_IN_PROGRESS"), "2");
        EXPECT_EQ(ProfileValue("GAME2", "GAME_NUMBER"), "22");
    }
}

TEST_F(StartupTest, MissingSoundsAreReportedOnceAndOnlyWhileSoundIsOn) {
    struct Case {
        std::string profile;
        std::set<int> missing;
        size_t messageCount;
    };
    const std::vector<Case> cases{
        {"", {}, 0},
        {"", {2, 5}, 1},
        {"[GENERAL]\nSOUND=0\n", {1, 2, 3, 4, 5, 6}, 0},
    };
    for (const Case& c : cases) {
        WriteProfile(c.profile);
        missingSounds = c.missing;
        messages.clear();
        ASSERT_TRUE(Start());
        EXPECT_EQ(messages.size(), c.messageCount);
        // front() on an empty vector is undefined, so the text is read only where a message is
        // due.
        if (c.messageCount) {
            EXPECT_EQ(messages.front(), "There was not enough memory to load some/all sounds");
        }
        Finish();
    }
}

TEST_F(StartupTest, ClosingTheMainWindowSavesEveryUnfinishedGameWithoutAsking) {
    WriteProfile("[GENERAL]\nAUTOPLAY=0\n");
    ASSERT_TRUE(Start());
    Run(cmd::NewGame);
    Run(cmd::NewGame);
    // New Game picks the numbers itself here, so the title is noted while the game is open, to be
    // compared with the profile and with the next start.
    const std::string second = Games()[1]->Document().GetTitle();
    Finish();
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(ProfileValue("GENERAL", "GAMES_IN_PROGRESS"), "2");
    EXPECT_EQ("Game #" + ProfileValue("GAME2", "GAME_NUMBER"), second);
    // A game saved for later is not counted as lost.
    EXPECT_EQ(ProfileValue("GENERAL", "GAMES_LOST"), "0");

    ASSERT_TRUE(Start());
    ASSERT_EQ(Games().size(), 2u);
    EXPECT_EQ(Games()[1]->Document().GetTitle(), second);
}

}  // namespace

namespace {

class FirstStartTest : public AppFixture {};

// For either deck size the game's inner widget must have exactly the table's size, and the whole
// child window, frame included, must fit in the main window's viewport. The main window in turn
// has to stay on the 1024 by 768 screen.
TEST_F(FirstStartTest, WithoutStoredPlacementsTheFirstGameShowsItsWholeTable) {
    const struct {
        const char* deck;
        QSize table;
    } cases[] = {{"1", QSize(802, 604)}, {"0", QSize(535, 423)}};
    for (const auto& c : cases) {
        WriteProfile(std::string("[GENERAL]\nDECK_SIZE=") + c.deck + "\n");
        ASSERT_TRUE(Start());
        Run(cmd::NewGame);
        ASSERT_EQ(Games().size(), 1u) << c.deck;
        CChildFrame& game = *Games()[0];
        EXPECT_EQ(game.widget()->size(), c.table) << c.deck;
        EXPECT_EQ(game.pos(), QPoint(10, 10)) << c.deck;
        const QRect viewport = app->MainFrame()->MdiArea().viewport()->rect();
        EXPECT_TRUE(viewport.contains(game.geometry())) << c.deck;
        EXPECT_EQ(app->MainFrame()->frameGeometry().topLeft(), QPoint(10, 10)) << c.deck;
        EXPECT_TRUE(QRect(0, 0, 1024, 768).contains(app->MainFrame()->frameGeometry()));
        // The profile written now holds placements: the next case writes its own.
        Finish();
    }
}

// One stored placement key is enough to turn off the first-start sizing, even for the main window,
// which has none of its own here. The child's width is the stored right edge less the default
// left, 500 - 10 = 490; its other edges are defaults.
TEST_F(FirstStartTest, StoredPlacementsKeepTheirSizes) {
    WriteProfile("[GENERAL]\nCHILD_WIN_RIGHT=500\n");
    ASSERT_TRUE(Start());
    EXPECT_EQ(app->MainFrame()->frameGeometry(), QRect(10, 10, 620, 460));
    Run(cmd::NewGame);
    EXPECT_EQ(ActiveGame()->geometry(), QRect(10, 10, 490, 460));
}

}  // namespace
