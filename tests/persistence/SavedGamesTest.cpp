/*
 * Takes unfinished games through a profile file and back, and checks both the restored documents
 * and the text of the sections. SaveUnfinishedGame puts a document into the next GAMEn section and
 * counts it in the AppRecord; WriteSettings then has to run last, as it stores that count and
 * deletes the numbered sections beyond it. ReadSettings and RestoreGame are the way back at the
 * next start. A SavedGamesGuard goes with both writing calls and decides whether the old sections
 * may be replaced at all. The tests share this state through the fixture and open a second
 * ProfileStore where the next run is meant.
 */
#include "persistence/SavedGames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "ProfileFixture.h"
#include "game/CCorvaneDoc.h"
#include "persistence/Settings.h"
#include "platform/ProfileStore.h"
#include "support/FakeGameHost.h"
#include "support/RandomPlay.h"
#include "support/TableNotation.h"

namespace {

using platform::ProfileStore;
using platform::ProfileTransaction;
using platform::WindowPlacement;

// Every pile's cards, bottom first, piles 0 to 17.
std::vector<std::vector<CardCode>> Table(const CCorvaneDoc& doc) {
    // An empty pile still adds an empty vector, so a position in the result is the pile number and
    // two tables compare pile by pile.
    std::vector<std::vector<CardCode>> piles;
    for (PileId pile = 0; pile < PILE_COUNT; ++pile) {
        std::vector<CardCode> cards;
        // A workspace card is fetched with TopCard, while the cards of the other piles are fetched
        // by position.
        for (int i = 0; i < doc.PileCount(pile); ++i)
            cards.push_back(IsWorkspace(pile) ? doc.TopCard(pile) : doc.CardAt(pile, i));
        piles.push_back(cards);
    }
    return piles;
}

WindowPlacement SomePlacement() {
    // No number here equals the defaults of a missing section (state 1, rectangle 10, 10, 630,
    // 470), so a placement that was not restored shows.
    return Placement(3, {30, 40, 500, 380});
}

// Gives each test its own profile file, host and record. The host's record is what the documents
// work with; m_app is a separate one, handed to the calls that save games and settings, so counts
// in one do not show in the other.
class SavedGamesTest : public ::testing::Test {
  protected:
    ProfileFile m_file;
    FakeGameHost m_host;
    AppRecord m_app;
    // True stands for a start-up that reopened its saved games, which allows saving to replace
    // them. A default-constructed guard stands for the opposite.
    persistence::SavedGamesGuard m_reopened{true};

    void SetUp() override {
        // With automatic play off, the history holds just the steps a test asks for, which the
        // exact step counts below rely on.
        m_host.record.m_sound = 0;
        m_host.record.m_autoPlay = 0;
    }
};

TEST_F(SavedGamesTest, AGameComesBackWithItsRedoTailPlacementAndTitle) {
    CCorvaneDoc original(m_host);
    std::mt19937 random(7);
    // Not every deal lets random play reach 37 steps, so deals are tried in order until one does.
    // The fixed seed keeps the run repeatable.
    for (int32_t number = 1;; ++number) {
        original.Deal(number);
        if (PlayRandomly(original, 37, random))
            break;
    }
    // Taking back 7 of 37 steps leaves index 30 and a redo tail of 7, so the save has to cover
    // steps that are not applied.
    for (int i = 0; i < 7; ++i)
        original.UndoUnit();
    ASSERT_EQ(original.UndoCount(), 37);
    ASSERT_EQ(original.UndoIndex(), 30);
    {
        // This store is gone before the next one opens the file, so the restored game has to come
        // from what was written.
        ProfileStore store(m_file.Path());
        ASSERT_TRUE(
            persistence::SaveUnfinishedGame(store, m_app, m_reopened, original, SomePlacement()));
    }
    EXPECT_EQ(m_app.m_savedGameCount, 1);

    ProfileStore store(m_file.Path());
    CCorvaneDoc restored(m_host);
    WindowPlacement placement;
    persistence::RestoreGame(store, 1, restored, placement);
    EXPECT_EQ(Table(restored), Table(original));
    EXPECT_EQ(restored.UndoList(), original.UndoList());
    EXPECT_EQ(restored.UndoCount(), 37);
    EXPECT_EQ(restored.UndoIndex(), 30);
    EXPECT_EQ(restored.GameNumber(), original.GameNumber());
    EXPECT_EQ(restored.GetTitle(), "Game #" + std::to_string(original.GameNumber()));
    EXPECT_EQ(placement, SomePlacement());
    EXPECT_FALSE(restored.IsWon());

    // The redo tail replays exactly as it would have before the exit.
    for (int i = 0; i < 7; ++i) {
        // Both documents redo in step. Equal lists alone would not show that the restored steps
        // fit the restored piles.
        original.RedoUnit();
        restored.RedoUnit();
    }
    EXPECT_EQ(restored.UndoIndex(), 37);
    EXPECT_EQ(Table(restored), Table(original));
}

TEST_F(SavedGamesTest, AClaimedCountWithoutStepsIsSavedBackAsTheStepsPresent) {
    // The claim is 100000 steps but only one is present, and the index of 1 fits that one.
    m_file.Write(
        "[GAME1]\nPLAY8=1 4097 \nUNDO_COUNT=100000\nUNDO_INDEX=1\n"
        "UNDO_STEP0=8 0 0 0 0\n");
    const qint64 before = m_file.Read().size();
    CCorvaneDoc doc(m_host);
    {
        ProfileStore store(m_file.Path());
        WindowPlacement placement;
        persistence::RestoreGame(store, 1, doc, placement);
    }
    EXPECT_EQ(doc.UndoCount(), 1);
    EXPECT_EQ(doc.UndoIndex(), 1);
    ProfileStore store(m_file.Path());
    ASSERT_TRUE(persistence::SaveUnfinishedGame(store, m_app, m_reopened, doc, SomePlacement()));
    // The default of -1 tells a missing key from a stored number.
    EXPECT_EQ(store.GetProfileInt("GAME1", "UNDO_COUNT", -1), 1);
    // The 1000 bytes leave room for the keys a save adds. A line for each claimed step would take
    // over a million bytes, as "UNDO_STEP0=" alone has 11 characters.
    EXPECT_LT(m_file.Read().size(), before + 1000);
}

TEST_F(SavedGamesTest, ASectionHoldsThirtyKeysAndOnePerStepInTheirFormats) {
    CCorvaneDoc doc(m_host);
    table_notation::RestoreTable(doc, "0: AH 2H; 5: KS; 8: 8C 10S 5S");
    doc.RestoreHistory({UndoStep(9, 4, 0, 0, 1), UndoStep(8, 2, 4, 0, 0)}, 1);
    doc.RestoreGameNumber(31999);
    ProfileStore store(m_file.Path());
    ProfileTransaction transaction(store);
    // The section number is given directly here, so neither the guard nor the count of saved games
    // takes part.
    persistence::SaveGame(transaction, 4, doc, SomePlacement());
    ASSERT_TRUE(transaction.Commit());

    // The order is compared as well as the text. Home and column piles hold a count and then the
    // cards, with a space after each number, while a workspace holds one bare code, 0 when empty.
    // The rectangle 30, 40, 500, 380 is left, top, right, bottom, but its keys run top, left,
    // bottom, right. Two steps make 32 lines out of the 30 fixed keys.
    const std::vector<std::string> expected = {
        "HOME0=2 4097 4098 ",
        "HOME1=0 ",
        "HOME2=0 ",
        "HOME3=0 ",
        "MOVE4=0",
        "MOVE5=16397",
        "MOVE6=0",
        "MOVE7=0",
        "PLAY8=3 12296 16394 16389 ",
        "PLAY9=0 ",
        "PLAY10=0 ",
        "PLAY11=0 ",
        "PLAY12=0 ",
        "PLAY13=0 ",
        "PLAY14=0 ",
        "PLAY15=0 ",
        "PLAY16=0 ",
        "PLAY17=0 ",
        "UNDO_INDEX=1",
        "UNDO_COUNT=2",
        "UNDO_STEP0=9 4 0 0 1",
        "UNDO_STEP1=8 2 4 0 0",
        "GAME_NUMBER=31999",
        "VIEW_STATE=3",
        "MINIMIZED_X=-1",
        "MINIMIZED_Y=-1",
        "MAXIMIZED_X=-4",
        "MAXIMIZED_Y=-4",
        "WIN_TOP=40",
        "WIN_LEFT=30",
        "WIN_BOTTOM=380",
        "WIN_RIGHT=500",
    };
    EXPECT_EQ(m_file.Lines("GAME4"), expected);
}

// A profile left by an exit that saved five games (numbered 101 to 105).
QByteArray FiveSavedGames() {
    // The game numbers 101 to 105 differ from those the tests deal, so an old section that
    // survives can be told from a new one.
    QByteArray bytes("[GENERAL]\nGAMES_IN_PROGRESS=5\nSOUND=1\n");
    for (int n = 1; n <= 5; ++n)
        bytes += "[GAME" + QByteArray::number(n) +
                 "]\nHOME0=0 \nGAME_NUMBER=" + QByteArray::number(100 + n) + "\n";
    return bytes;
}

TEST_F(SavedGamesTest, FiveSavedThenTwoLeavesExactlyTheTwoNewSections) {
    m_file.Write(FiveSavedGames());
    ProfileStore store(m_file.Path());
    persistence::ReadSettings(store, m_app);
    ASSERT_EQ(m_app.m_openGameCount, 5);

    // The five reopened games: two are left unfinished, three were won or abandoned.
    for (const int32_t number : {7, 8}) {
        // The first save lands in GAME1 and the second in GAME2, over the old games 101 and 102.
        CCorvaneDoc doc(m_host);
        doc.Deal(number);
        EXPECT_TRUE(
            persistence::SaveUnfinishedGame(store, m_app, m_reopened, doc, SomePlacement()));
    }
    // Six calls against a count of five reach the lower bound once.
    for (int i = 0; i < 6; ++i)
        persistence::DecrementOpenGameCount(m_app);
    EXPECT_EQ(m_app.m_openGameCount, 0) << "never below 0";
    // This must follow the saves: it stores their number, 2, and removes GAME3 to GAME5.
    ASSERT_TRUE(persistence::WriteSettings(store, m_app, m_reopened));

    EXPECT_EQ(m_file.Sections(), (std::vector<std::string>{"GENERAL", "GAME1", "GAME2"}));
    ProfileStore next(m_file.Path());
    EXPECT_EQ(next.GetProfileInt("GENERAL", "GAMES_IN_PROGRESS", -1), 2);
    for (const int32_t n : {1, 2}) {
        CCorvaneDoc doc(m_host);
        WindowPlacement placement;
        persistence::RestoreGame(next, n, doc, placement);
        // Section 1 must hold game 7 and section 2 game 8; leftovers would read 101 and 102.
        EXPECT_EQ(doc.GameNumber(), 6 + n);
    }
}

TEST_F(SavedGamesTest, AnExitThatSavesNothingDeletesEverySavedGame) {
    // GAME100 lies far above the stored count of 5 and must go too, while OTHER is not a game
    // section and must stay.
    m_file.Write(FiveSavedGames() + "[GAME100]\nHOME0=0 \n[OTHER]\nA=1\n");
    ProfileStore store(m_file.Path());
    persistence::ReadSettings(store, m_app);
    for (int i = 0; i < 5; ++i)
        persistence::DecrementOpenGameCount(m_app);
    ASSERT_TRUE(persistence::WriteSettings(store, m_app, m_reopened));
    EXPECT_EQ(m_file.Sections(), (std::vector<std::string>{"GENERAL", "OTHER"}));
    EXPECT_EQ(store.GetProfileInt("GENERAL", "GAMES_IN_PROGRESS", -1), 0);
}

TEST_F(SavedGamesTest, AFailedStartUpLosesNoSavedGame) {
    m_file.Write(FiveSavedGames());
    ProfileStore store(m_file.Path());
    persistence::ReadSettings(store, m_app);
    const persistence::SavedGamesGuard failed;  // start-up ended before the loop finished

    // The one game reopened before the failure is closed as at exit.
    CCorvaneDoc doc(m_host);
    WindowPlacement placement;
    persistence::RestoreGame(store, 1, doc, placement);
    // A refused save returns false and leaves the count at 0, so the old GAME1 is not overwritten.
    EXPECT_FALSE(persistence::SaveUnfinishedGame(store, m_app, failed, doc, placement));
    EXPECT_EQ(m_app.m_savedGameCount, 0);
    // The open count drops to 4, yet the file must still say 5 below: under this guard
    // GAMES_IN_PROGRESS is left as it was.
    persistence::DecrementOpenGameCount(m_app);
    m_app.m_sound = 0;
    ASSERT_TRUE(persistence::WriteSettings(store, m_app, failed));

    // A second file with the same starting text serves as the reference for the five untouched
    // sections.
    const ProfileFile before;
    before.Write(FiveSavedGames());
    for (int n = 1; n <= 5; ++n)
        EXPECT_EQ(m_file.Lines("GAME" + std::to_string(n)),
                  before.Lines("GAME" + std::to_string(n)));
    ProfileStore next(m_file.Path());
    EXPECT_EQ(next.GetProfileInt("GENERAL", "GAMES_IN_PROGRESS", -1), 5);
    EXPECT_EQ(next.GetProfileInt("GENERAL", "SOUND", -1), 0) << "the settings are still written";
}

TEST_F(SavedGamesTest, ACompleteTableIsRestoredAsWonAndCountsNothing) {
    QByteArray section("[GAME1]\n");
    for (int home = 0; home < 4; ++home) {
        // Home pile 0 gets suit 1 and pile 3 gets suit 4, each from Ace to King, so all 52 cards
        // are home.
        section += "HOME" + QByteArray::number(home) + "=13 ";
        for (int rank = 1; rank <= 13; ++rank)
            section += QByteArray::number(MakeCard(home + 1, rank)) + " ";
        section += "\n";
    }
    section += "UNDO_COUNT=1\nUNDO_INDEX=1\nUNDO_STEP0=8 0 3 12 1\nGAME_NUMBER=55\n";
    m_file.Write(section);
    ProfileStore store(m_file.Path());
    CCorvaneDoc doc(m_host);
    WindowPlacement placement;
    persistence::RestoreGame(store, 1, doc, placement);
    // The win is recognised from the restored piles alone, without a move being played.
    EXPECT_TRUE(doc.IsWon());
    EXPECT_EQ(doc.PileCount(3), 13);

    // Its end saves it not again (see the game's end in tests/app).
    EXPECT_EQ(m_host.record.m_gamesWon, 0) << "nothing is counted";
    EXPECT_EQ(m_host.record.m_gamesLost, 0);
}

TEST_F(SavedGamesTest, ReadsASectionAWindowsProgramLeft) {
    // Section and key names in mixed case, spaces around the equals sign, either kind of quotes
    // and CRLF line ends must all read like the plain form.
    m_file.Write(
        "[General]\r\nGames_In_Progress = 1\r\n\r\n"
        "[Game1]\r\n"
        "Home0 = 2 4097 4098\r\n"
        "home1=0\r\n"
        "Move5 = \"16397\"\r\n"
        "move6=0\r\n"
        "PLAY8=3 12296 16394 16389\r\n"
        "play9 =  0\r\n"
        "Undo_Index = 1\r\n"
        "undo_count=2\r\n"
        "UNDO_STEP0 = 9 4 0 0 1\r\n"
        "undo_step1='8 2 4 0 0'\r\n"
        "game_number = 4242\r\n"
        "view_state=3\r\n"
        "Win_Left = -4\r\n");
    ProfileStore store(m_file.Path());
    persistence::ReadSettings(store, m_app);
    EXPECT_EQ(m_app.m_openGameCount, 1);

    CCorvaneDoc doc(m_host);
    WindowPlacement placement;
    persistence::RestoreGame(store, 1, doc, placement);
    EXPECT_EQ(table_notation::PileText(doc, 0), "AH 2H");
    EXPECT_EQ(table_notation::PileText(doc, 5), "KS");
    EXPECT_EQ(table_notation::PileText(doc, 8), "8C 10S 5S");
    EXPECT_EQ(doc.UndoList(), (std::vector<UndoStep>{{9, 4, 0, 0, 1}, {8, 2, 4, 0, 0}}));
    EXPECT_EQ(doc.UndoIndex(), 1);
    EXPECT_EQ(doc.GetTitle(), "Game #4242");
    EXPECT_EQ(placement.showCmd, 3);
    // Only Win_Left is present, so -4 is read and the other three edges take their defaults.
    EXPECT_EQ(placement.rcNormalPosition, (platform::PlacementRect{-4, 10, 630, 470}));
}

TEST_F(SavedGamesTest, AMissingSectionIsAnEmptyGameNumberZero) {
    ProfileStore store(m_file.Path());
    CCorvaneDoc doc(m_host);
    WindowPlacement placement;
    persistence::RestoreGame(store, 3, doc, placement);
    // No file was written, so each of the PILE_COUNT piles must come back empty.
    EXPECT_EQ(Table(doc), std::vector<std::vector<CardCode>>(PILE_COUNT));
    EXPECT_EQ(doc.UndoCount(), 0);
    EXPECT_EQ(doc.GetTitle(), "Game #0");
    EXPECT_EQ(placement.showCmd, 1);
    EXPECT_EQ(placement.rcNormalPosition, (platform::PlacementRect{10, 10, 630, 470}));
    EXPECT_FALSE(doc.IsWon());
}

}  // namespace
