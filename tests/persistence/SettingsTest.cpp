/*
 * Checks how settings and window placements are read from the profile's GENERAL section, with
 * defaults and limits applied, and how they are written back. ReadSettings fills most of an
 * AppRecord, while the deck size is read by a call of its own because it also depends on the
 * screen width. WriteSettings stores the record at exit, after the main window has stored its
 * placement. The number of games saved in one run comes back as the number of games to open in the
 * next.
 */
#include "persistence/Settings.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "ProfileFixture.h"
#include "persistence/Placement.h"
#include "persistence/SavedGames.h"
#include "platform/ProfileStore.h"

namespace {

using platform::ProfileStore;
using platform::ProfileTransaction;
using platform::WindowPlacement;

// Every field set to a value no default has, so a read that skips a field shows.
AppRecord Scrambled() {
    // m_deckSize is not in the list below, since ReadDeckSize returns it and the tests assign it
    // themselves.
    AppRecord app;
    for (int32_t* field :
         {&app.m_gamesWon, &app.m_gamesLost, &app.m_openGameCount, &app.m_savedGameCount,
          &app.m_curStreak, &app.m_winStreak, &app.m_lossStreak, &app.m_cardBack,
          &app.m_autoCloseAction, &app.m_autoPlayAnim, &app.m_autoPlay, &app.m_sound})
        *field = 99;
    return app;
}

WindowPlacement DefaultPlacement() {
    return Placement(1, {10, 10, 630, 470});
}

TEST(SettingsTest, FreshProfileYieldsEveryDefault) {
    ProfileFile file;
    ProfileStore store(file.Path());
    // Starting from 99 shows that a missing key sets its field to the default and does not just
    // leave it alone.
    AppRecord app = Scrambled();
    persistence::ReadSettings(store, app);
    EXPECT_EQ(app.m_autoPlay, 1);
    EXPECT_EQ(app.m_autoPlayAnim, 1);
    EXPECT_EQ(app.m_autoCloseAction, 1);
    EXPECT_EQ(app.m_sound, 1);
    EXPECT_EQ(app.m_gamesWon, 0);
    EXPECT_EQ(app.m_gamesLost, 0);
    EXPECT_EQ(app.m_openGameCount, 0);
    EXPECT_EQ(app.m_savedGameCount, 0);
    EXPECT_EQ(app.m_curStreak, 0);
    EXPECT_EQ(app.m_winStreak, 0);
    EXPECT_EQ(app.m_lossStreak, 0);
    EXPECT_EQ(app.m_cardBack, 0);
    // Without a stored size the screen decides: 1 on a width of 1024, 0 on 640.
    EXPECT_EQ(persistence::ReadDeckSize(store, 1024), 1);
    EXPECT_EQ(persistence::ReadDeckSize(store, 640), 0);

    WindowPlacement main;
    WindowPlacement child;
    persistence::ReadPlacement(store, "GENERAL", main);
    persistence::ReadChildPlacement(store, child);
    EXPECT_EQ(main, DefaultPlacement());
    EXPECT_EQ(child, DefaultPlacement());
    EXPECT_EQ(main.length, static_cast<int32_t>(sizeof(WindowPlacement)));
    EXPECT_FALSE(QFile::exists(file.Path())) << "reading creates nothing";
}

TEST(SettingsTest, ExitOnAFreshProfileWritesTwelveKeysAndTheMainPlacement) {
    ProfileFile file;
    ProfileStore store(file.Path());
    AppRecord app;
    persistence::ReadSettings(store, app);
    app.m_deckSize = persistence::ReadDeckSize(store, 1024);
    const persistence::SavedGamesGuard guard{true};

    // The main window stores its placement when asked to close, then the record is written.
    ASSERT_TRUE(persistence::StorePlacement(store, "GENERAL", DefaultPlacement()));
    ASSERT_TRUE(persistence::WriteSettings(store, app, guard));

    EXPECT_EQ(file.Sections(), std::vector<std::string>{"GENERAL"});
    const std::vector<std::string> expected = {
        "VIEW_STATE=1",      "MINIMIZED_X=-1", "MINIMIZED_Y=-1",
        "MAXIMIZED_X=-4",    "MAXIMIZED_Y=-4", "WIN_TOP=10",
        "WIN_LEFT=10",       "WIN_BOTTOM=470", "WIN_RIGHT=630",
        "CUR_STREAK=0",      "WIN_STREAK=0",   "LOSS_STREAK=0",
        "DECK_SIZE=1",       "AUTOPLAY=1",     "AUTOPLAYANIM=1",
        "AUTOCLOSEACTION=1", "SOUND=1",        "GAMES_WON=0",
        "GAMES_LOST=0",      "CARD_BACK=0",    "GAMES_IN_PROGRESS=0"};
    EXPECT_EQ(file.Lines("GENERAL"), expected);
}

TEST(SettingsTest, EverySettingComesBackInANewRun) {
    ProfileFile file;
    AppRecord written;
    written.m_gamesWon = 12;
    written.m_gamesLost = 30;
    // The current streak may be negative, so its sign has to survive the round trip.
    written.m_curStreak = -3;
    written.m_winStreak = 4;
    written.m_lossStreak = 7;
    written.m_cardBack = 6;
    written.m_autoCloseAction = 3;
    written.m_autoPlayAnim = 0;
    written.m_autoPlay = 0;
    written.m_sound = 0;
    written.m_deckSize = 0;
    // This is the field behind GAMES_IN_PROGRESS. It comes back in m_openGameCount, which is why
    // that one is checked at the end.
    written.m_savedGameCount = 0;
    {
        ProfileStore store(file.Path());
        // The braces build a SavedGamesGuard holding true, as after a complete start-up.
        ASSERT_TRUE(persistence::WriteSettings(store, written, {true}));
    }
    ProfileStore store(file.Path());
    AppRecord read = Scrambled();
    persistence::ReadSettings(store, read);
    read.m_deckSize = persistence::ReadDeckSize(store, 1024);
    EXPECT_EQ(read.m_gamesWon, 12);
    EXPECT_EQ(read.m_gamesLost, 30);
    EXPECT_EQ(read.m_curStreak, -3);
    EXPECT_EQ(read.m_winStreak, 4);
    EXPECT_EQ(read.m_lossStreak, 7);
    EXPECT_EQ(read.m_cardBack, 6);
    EXPECT_EQ(read.m_autoCloseAction, 3);
    EXPECT_EQ(read.m_autoPlayAnim, 0);
    EXPECT_EQ(read.m_autoPlay, 0);
    EXPECT_EQ(read.m_sound, 0);
    EXPECT_EQ(read.m_deckSize, 0);
    EXPECT_EQ(read.m_openGameCount, 0);
}

TEST(SettingsTest, GamesInProgressIsKeptWithinZeroToTen) {
    // Numbers outside the range move to the nearer bound, 14 to 10 and -2 to 0. Text is read up to
    // the first character that is not part of a number, so "1x" gives 1 and "abc" gives 0.
    const struct {
        const char* stored;
        int32_t openGames;
    } cases[] = {{"14", 10}, {"10", 10}, {"3", 3},  {"0", 0},
                 {"-2", 0},  {"abc", 0}, {"1x", 1}, {"3 ; note", 3}};
    for (const auto& c : cases) {
        ProfileFile file;
        file.Write(QByteArray("[GENERAL]\nGAMES_IN_PROGRESS=") + c.stored + "\n");
        ProfileStore store(file.Path());
        AppRecord app;
        persistence::ReadSettings(store, app);
        EXPECT_EQ(app.m_openGameCount, c.openGames) << c.stored;
    }
}

TEST(SettingsTest, DeckSizeFollowsTheScreenWidth) {
    // The limit is a width of 800. Below it a stored 1 becomes 0, as does a missing value, but a
    // stored 2 is kept even at 640. A stored 0 stays 0 on a wide screen, so it must not be
    // mistaken for a missing key.
    const struct {
        std::optional<int> stored;
        int screenWidth;
        int32_t deckSize;
    } cases[] = {
        {std::nullopt, 800, 1},
        {std::nullopt, 799, 0},
        {std::nullopt, 0, 0},
        {1, 1024, 1},
        {1, 799, 0},
        {1, 640, 0},
        {0, 1024, 0},
        {2, 640, 2},
    };
    for (const auto& c : cases) {
        ProfileFile file;
        // Without a stored value the file is not created at all, which is the case of a first run.
        if (c.stored)
            file.Write("[GENERAL]\nDECK_SIZE=" + QByteArray::number(*c.stored) + "\n");
        ProfileStore store(file.Path());
        EXPECT_EQ(persistence::ReadDeckSize(store, c.screenWidth), c.deckSize)
            << c.stored.value_or(-1) << " at " << c.screenWidth;
    }
}

TEST(SettingsTest, PlacementsKeepNegativeNumbersAndTheirOwnKeyGroups) {
    ProfileFile file;
    WindowPlacement main;
    main.showCmd = 3;
    main.ptMinPosition = {-32000, -32000};
    main.ptMaxPosition = {-4, -4};
    main.rcNormalPosition = {-20, 5, 600, 400};
    WindowPlacement child;
    // The child's minimised and maximised positions are left at their initial values, which must
    // come back as well for the comparison at the end.
    child.showCmd = 3;
    child.rcNormalPosition = {1, 2, 3, 4};
    {
        ProfileStore store(file.Path());
        // Both placements go into the same section in one transaction, so only the key names keep
        // them apart.
        ProfileTransaction transaction(store);
        persistence::WritePlacement(transaction, "GENERAL", main);
        persistence::WriteChildPlacement(transaction, child);
        ASSERT_TRUE(transaction.Commit());
    }
    EXPECT_EQ(file.Lines("GENERAL")[9], "CHILD_VIEW_STATE=3");
    ProfileStore store(file.Path());
    WindowPlacement readMain;
    WindowPlacement readChild;
    persistence::ReadPlacement(store, "GENERAL", readMain);
    persistence::ReadChildPlacement(store, readChild);
    EXPECT_EQ(readMain, main);
    EXPECT_EQ(readChild, child);
}

}  // namespace
