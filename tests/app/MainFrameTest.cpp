/*
 * Drives the main window through its commands and checks what the player then meets: menus, check
 * marks, titles, toolbar, status pane, message boxes and the arrangement of game windows. A test
 * writes a profile, starts the program on it, runs commands by id or by key, and compares the
 * result with literals or with the application's state. The profile has to be written before the
 * start for its settings to count. Helpers flatten the live menus into lines, so that a whole menu
 * bar is compared in one step.
 */
#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QStatusTipEvent>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <map>
#include <set>

#include "AppFixture.h"
#include "app/CChildFrame.h"
#include "app/CMainFrame.h"
#include "app/CommandIds.h"
#include "app/Translations.h"
#include "game/CCorvaneDoc.h"

namespace {

// An item's text as its menu shows it: the key beside it is the part after a tab, or else
// its action's shortcut.
QString ShownText(const QAction& action) {
    if (action.text().contains(QLatin1Char('\t')) || action.shortcut().isEmpty())
        return action.text();
    // NativeText spells keys the platform's way, so the expected "Ctrl+N" forms hold where
    // modifiers are written out like that.
    return action.text() + QLatin1Char('\t') + action.shortcut().toString(QKeySequence::NativeText);
}

// Every item of the menu bar as "menu|item|command", submenus as "menu|submenu>item|command",
// separators as "menu|-".
void Dump(const QMenu& menu, const QString& prefix, const platform::CommandRouter& router,
          std::vector<std::string>& lines) {
    // Walks depth first in menu order, so the position of an item is compared along with its text.
    // A submenu adds no line of its own and shows up just through its items.
    for (QAction* action : menu.actions()) {
        if (action->isSeparator()) {
            lines.push_back((prefix + QStringLiteral("|-")).toStdString());
        } else if (action->menu()) {
            Dump(*action->menu(),
                 prefix + QStringLiteral("|") + action->text() + QStringLiteral(">"), router,
                 lines);
        } else {
            // A submenu's prefix already ends in its separator. "&Options|&Won Games>" and "&Auto
            // Close" thus join to "&Options|&Won Games>&Auto Close|32789", while an item directly
            // in a menu gets a bar first.
            const QString sep = prefix.endsWith('>') ? QString() : QStringLiteral("|");
            lines.push_back((prefix + sep + ShownText(*action) + QStringLiteral("|") +
                             QString::number(router.CommandId(action)))
                                .toStdString());
        }
    }
}

std::vector<std::string> MenuBarLines(CMainFrame& frame) {
    std::vector<std::string> lines;
    // Each entry of the bar has to be a menu, as its menu pointer is used at once.
    for (QAction* top : frame.menuBar()->actions())
        Dump(*top->menu(), top->text(), frame.Router(), lines);
    return lines;
}

// The bar while no game is open. The number ending a line is the command's id, so a changed id
// fails the comparison just as a changed text does.
const std::vector<std::string> MENU_2 = {
    "&File|&New Game (Random Deck)\tCtrl+N|57600",
    "&File|New Game (by Number)\tCtrl+G|32797",
    "&File|-",
    "&File|Show Score &History...|32769",
    "&File|&Clear Score History...|32768",
    "&File|-",
    "&File|E&xit\tAlt+F4|57665",
    "&Help|&Contents...|32794",
    "&Help|How To &Play...|32771",
    "&Help|-",
    "&Help|&About Corvane...|57664",
    "&Help|-",
    "&Help|&Statistics...|33021",
};

// The bar while a game is open. Command 57600 is here "&New Game" without "(Random Deck)". The
// Window menu has no game entries in this table: the dump is taken without the aboutToShow signal
// that the tests needing that list emit first.
const std::vector<std::string> MENU_3 = {
    "&File|&New Game\tCtrl+N|57600",
    "&File|New Game (by Number)\tCtrl+G|32797",
    "&File|&Abort This Game...\tCtrl+W|57602",
    "&File|&Start Game Over|32774",
    "&File|-",
    "&File|Show Score &History...|32769",
    "&File|&Clear Score History...|32768",
    "&File|-",
    "&File|E&xit\tAlt+F4|57665",
    "&Edit|&Undo Move\tCtrl+Z|57643",
    "&Edit|&Redo Move\tCtrl+A|57644",
    "&Edit|-",
    "&Edit|&Hint\tH|33001",
    "&Edit|-",
    "&Edit|Undo to &Last Winnable Position\tCtrl+L|33004",
    "&Edit|Show &Me\tCtrl+M|33005",
    "&Options|&Auto Play|32776",
    "&Options|Auto &Play Animation|32792",
    "&Options|&Sound|32775",
    "&Options|&Won Games>&Keep Until Exit|32788",
    "&Options|&Won Games>&Auto Close|32789",
    "&Options|&Won Games>&Close and Begin New|32790",
    "&Options|-",
    "&Options|S&mall Deck|32779",
    "&Options|&Large Deck|32780",
    "&Options|-",
    "&Options|Select &Card Back>&Corvane|32782",
    "&Options|Select &Card Back>Traditional &1|32783",
    "&Options|Select &Card Back>Traditional &2|32784",
    "&Options|Select &Card Back>&Marbles|32785",
    "&Options|Select &Card Back>&Bubbles|32786",
    "&Options|-",
    "&Options|Show &Verdict|33002",
    "&Options|&Deal Winnable Games Only|33003",
    "&Options|&Four-Colour Deck|33011",
    "&Options|-",
    "&Options|Warn &Before Losing Moves|33006",
    "&Options|-",
    "&Options|F&it Cards to Window|33031",
    "&Options|Card &Theme...|33032",
    "&Window|&Cascade|57650",
    "&Window|&Tile|57651",
    "&Window|&Arrange Icons|57649",
    "&Help|&Contents...|32794",
    "&Help|How To &Play...|32771",
    "&Help|-",
    "&Help|&About Corvane...|57664",
    "&Help|-",
    "&Help|&Statistics...|33021",
};

class MainFrameTest : public AppFixture {
  protected:
    // Returns void because ASSERT_TRUE can be used only in such functions. The stored 0 is what
    // the tests expecting an unchecked Auto Play rely on.
    void StartWithoutAutoPlay() {
        WriteProfile("[GENERAL]\nAUTOPLAY=0\n");
        ASSERT_TRUE(Start());
    }
};

TEST_F(MainFrameTest, MenusSwitchBetweenTheTwoTablesAndBack) {
    StartWithoutAutoPlay();
    // One reference serves the whole test: the same window changes its menus as the game opens and
    // closes.
    CMainFrame& frame = *app->MainFrame();
    EXPECT_EQ(MenuBarLines(frame), MENU_2);
    EXPECT_EQ(frame.windowTitle(), "Corvane Solitaire");

    Run(cmd::NewGame);
    EXPECT_EQ(MenuBarLines(frame), MENU_3);
    EXPECT_EQ(frame.windowTitle(),
              "Corvane Solitaire - " + QString::fromStdString(ActiveGame()->Document().GetTitle()));

    Run(cmd::AbortGame);
    Settle();
    EXPECT_EQ(MenuBarLines(frame), MENU_2);
    EXPECT_EQ(frame.windowTitle(), "Corvane Solitaire");
}

// The letter after '&' in a text, lower case; none when it has no mnemonic.
QChar Mnemonic(const QString& text) {
    // Just the first '&' counts, so "E&xit" gives 'x'. A '&' at the very end has no letter after
    // it and gives the null QChar, like a text without one.
    const qsizetype at = text.indexOf(QLatin1Char('&'));
    return at >= 0 && at + 1 < text.size() ? text[at + 1].toLower() : QChar();
}

// Every menu of the bar, and the bar itself, with no two items answering the same letter,
// nor any command in two places: a command added to the table must find a letter of its own.
void ExpectOwnMnemonics(const QList<QAction*>& actions, const QString& where,
                        std::set<const QAction*>& seen) {
    // Made anew for each menu, so two menus may use the same letter, whereas seen is handed down
    // through the recursion and catches a command placed in two different menus.
    std::map<QChar, QString> letters;
    for (const QAction* action : actions) {
        if (action->isSeparator())
            continue;
        // Items that open a submenu are left out of seen; their letters are still compared with
        // those of their neighbours.
        if (!action->menu()) {
            EXPECT_TRUE(seen.insert(action).second) << action->text().toStdString();
        }
        const QChar letter = Mnemonic(action->text());
        if (!letter.isNull()) {
            // emplace keeps the earlier entry when the letter is taken, so the failure message can
            // name both items.
            const auto [it, fresh] = letters.emplace(letter, action->text());
            EXPECT_TRUE(fresh) << where.toStdString() << ": " << it->second.toStdString() << " and "
                               << action->text().toStdString();
        }
        if (action->menu())
            ExpectOwnMnemonics(action->menu()->actions(), action->text(), seen);
    }
}

// In English and in every language shipped.
TEST_F(MainFrameTest, EveryMenuGivesEachItemALetterOfItsOwn) {
    AppTranslations translations;
    for (const QString& language : QStringList{QStringLiteral("en")} + ShippedLanguages()) {
        // Installed before the start, so that the window is built with this language in place.
        translations.Install({language});
        StartWithoutAutoPlay();
        // The pass without a game has to come first: nothing closes games between the passes, and
        // the second opens its ten in the same run.
        for (bool withGame : {false, true}) {
            // Ten games: the Window menu lists nine by number and "More Windows...".
            for (int i = 0; withGame && i < 10; ++i)
                Run(cmd::NewGame);
            // The menus are not opened here, so the signal is sent by hand to bring their changing
            // entries, such as the list of games, up to date before the letters are compared.
            for (QAction* top : app->MainFrame()->menuBar()->actions())
                emit top->menu()->aboutToShow();
            // A new set for each pass, since the second meets many of the same actions again and
            // would report them as duplicates.
            std::set<const QAction*> seen;
            ExpectOwnMnemonics(app->MainFrame()->menuBar()->actions(),
                               language + QStringLiteral(" menu bar"), seen);
        }
        // Ends this run before the next language is installed and a new window is built.
        Finish();
    }
}

TEST_F(MainFrameTest, TitleNamesTheActiveGameOnceWhetherOrNotItIsMaximised) {
    StartWithoutAutoPlay();
    CMainFrame& frame = *app->MainFrame();
    // Looks up the active game at each call, so the same lambda stays right when another game is
    // opened or the active one is closed.
    const auto expected = [this] {
        return "Corvane Solitaire - " + ActiveGame()->Document().GetTitle();
    };
    Run(cmd::NewGame);
    // Qt itself adds a maximised child's title in brackets to that of its main window. The exact
    // comparison makes sure the game is not named a second time that way.
    ActiveGame()->showMaximized();
    EXPECT_EQ(frame.windowTitle().toStdString(), expected());
    // A game opened while one is maximised, then the title bar's own changes.
    Run(cmd::NewGame);
    EXPECT_EQ(frame.windowTitle().toStdString(), expected());
    // This changes the child window's title alone; the expected text still comes from the
    // document.
    ActiveGame()->setWindowTitle(QStringLiteral("Game #5"));
    EXPECT_EQ(frame.windowTitle().toStdString(), expected());
    ActiveGame()->showNormal();
    EXPECT_EQ(frame.windowTitle().toStdString(), expected());
    // Closes the second game, after which the title has to name the first.
    Run(cmd::AbortGame);
    Settle();
    EXPECT_EQ(frame.windowTitle().toStdString(), expected());
}

TEST_F(MainFrameTest, CommandStatesWithNoGame) {
    StartWithoutAutoPlay();
    // Sound and Auto Play are available without a game although the Options menu is absent then:
    // both have toolbar buttons.
    for (int id :
         {cmd::NewGame, cmd::NewGameByNumber, cmd::ShowScoreHistory, cmd::ClearScoreHistory,
          cmd::Exit, cmd::HelpContents, cmd::HowToPlay, cmd::About, cmd::Sound, cmd::AutoPlay})
        EXPECT_TRUE(Enabled(id)) << id;
    // These act on a game or its window, or are choices offered just in the menus of an open game.
    for (int id : {cmd::Undo, cmd::Redo, cmd::AbortGame, cmd::StartGameOver, cmd::AutoPlayAnimation,
                   cmd::SmallDeck, cmd::BackCorvane, cmd::KeepUntilExit, cmd::Cascade, cmd::Tile,
                   cmd::ArrangeIcons})
        EXPECT_FALSE(Enabled(id)) << id;
    EXPECT_TRUE(Checked(cmd::Sound));
    EXPECT_FALSE(Checked(cmd::AutoPlay));

    // Shortcuts of disabled commands do nothing.
    ActivateMainWindow();
    // The main window was made active first because Qt delivers shortcuts to the active window.
    QTest::keyClick(app->MainFrame(), Qt::Key_W, Qt::ControlModifier);
    QTest::keyClick(app->MainFrame(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(Games().empty());
    EXPECT_TRUE(messages.empty());
}

TEST_F(MainFrameTest, CommandStatesWithOneGameAndNothingToUndo) {
    StartWithoutAutoPlay();
    ActivateMainWindow();
    // Opening the game by key also shows that simulated shortcuts arrive, which gives the
    // unanswered Ctrl+W and Ctrl+Z of the test before their meaning.
    QTest::keyClick(app->MainFrame(), Qt::Key_N, Qt::ControlModifier);
    ASSERT_EQ(Games().size(), 1u);
    for (int id : {cmd::NewGame,
                   cmd::NewGameByNumber,
                   cmd::AbortGame,
                   cmd::StartGameOver,
                   cmd::ShowScoreHistory,
                   cmd::ClearScoreHistory,
                   cmd::Exit,
                   cmd::AutoPlay,
                   cmd::AutoPlayAnimation,
                   cmd::Sound,
                   cmd::KeepUntilExit,
                   cmd::AutoClose,
                   cmd::CloseAndBeginNew,
                   cmd::SmallDeck,
                   cmd::LargeDeck,
                   cmd::BackCorvane,
                   cmd::BackTraditional1,
                   cmd::BackTraditional2,
                   cmd::BackMarbles,
                   cmd::BackBubbles,
                   cmd::Cascade,
                   cmd::Tile,
                   cmd::ArrangeIcons,
                   cmd::HelpContents,
                   cmd::HowToPlay,
                   cmd::About})
        EXPECT_TRUE(Enabled(id)) << id;
    // A new deal has no move to take back and none to repeat, so both directions are disabled.
    for (int id : {cmd::Undo, cmd::Redo})
        EXPECT_FALSE(Enabled(id)) << id;

    // Defaults: auto-play off (as stored), animation and sound on, won games closed,
    // large deck, the time-of-day back.
    const std::map<int, bool> checks{
        {cmd::AutoPlay, false},      {cmd::AutoPlayAnimation, true}, {cmd::Sound, true},
        {cmd::KeepUntilExit, false}, {cmd::AutoClose, true},         {cmd::CloseAndBeginNew, false},
        {cmd::SmallDeck, false},     {cmd::LargeDeck, true},         {cmd::BackCorvane, true},
        {cmd::BackMarbles, false},
    };
    for (const auto& [id, checked] : checks)
        EXPECT_EQ(Checked(id), checked) << id;
}

TEST_F(MainFrameTest, TogglesAndChoicesFollowTheirSettings) {
    StartWithoutAutoPlay();
    Run(cmd::NewGame);
    Run(cmd::Sound);
    EXPECT_EQ(app->State().m_sound, 0);
    EXPECT_FALSE(Checked(cmd::Sound));
    Run(cmd::AutoPlay);
    EXPECT_EQ(app->State().m_autoPlay, 1);
    EXPECT_TRUE(Checked(cmd::AutoPlay));
    Run(cmd::AutoPlayAnimation);
    EXPECT_EQ(app->State().m_autoPlayAnim, 0);
    EXPECT_FALSE(Checked(cmd::AutoPlayAnimation));

    // The three choices for won games share one stored number, 3 for this one and 2 for Close and
    // Begin New, so choosing one has to uncheck the others.
    Run(cmd::KeepUntilExit);
    EXPECT_EQ(app->State().m_autoCloseAction, 3);
    EXPECT_TRUE(Checked(cmd::KeepUntilExit));
    EXPECT_FALSE(Checked(cmd::AutoClose));
    Run(cmd::CloseAndBeginNew);
    EXPECT_EQ(app->State().m_autoCloseAction, 2);

    Run(cmd::SmallDeck);
    EXPECT_EQ(app->State().m_deckSize, 0);
    // The width of 47 shows that the card images were changed too, and not the setting alone.
    EXPECT_EQ(app->Images().CardWidth(), 47);
    EXPECT_TRUE(Checked(cmd::SmallDeck));
    Run(cmd::BackMarbles);
    // Marbles is the fourth back in the menu and is stored as 4.
    EXPECT_EQ(app->State().m_cardBack, 4);
    EXPECT_TRUE(Checked(cmd::BackMarbles));
    EXPECT_FALSE(Checked(cmd::BackCorvane));
}

// The words the commands' own parts report, each shown by the application as the command
// runs, with what the command then leaves as it was.
TEST_F(MainFrameTest, ACommandsMessageComesAsItRunsAndItsStateStays) {
    struct Case {
        const char* name;
        int screen;
        bool outOfMemory;
        platform::MessageResult answer;
        int id;
        // Text, buttons and icon are compared one by one below; the caption is not.
        platform::MessageBoxRequest box;
        int checkedAfter;  // the choice still checked afterwards
    };
    using platform::MessageButtons;
    using platform::MessageIcon;
    const Case cases[] = {
        {"large deck on a narrow screen",
         640,
         false,
         platform::MessageResult::Ok,
         cmd::LargeDeck,
         {"Corvane", "Sorry, You must have a display size of 800x600 or larger to use this feature",
          MessageButtons::Ok, MessageIcon::Warning},
         cmd::SmallDeck},
        {"a card back without memory",
         1024,
         true,
         platform::MessageResult::Ok,
         cmd::BackMarbles,
         {"Corvane", "Sorry, not enough memory", MessageButtons::Ok, MessageIcon::Warning},
         cmd::BackCorvane},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before the start, so the program comes up on a screen of this width; at 640 the
        // small deck is the one checked.
        screenWidth = c.screen;
        StartWithoutAutoPlay();
        Run(cmd::NewGame);
        // Switched on after the game has opened, so that the images needed for it load normally
        // and the shortage meets just the command under test.
        images->outOfMemory = c.outOfMemory;
        // Drops what the start may have asked, leaving the command's own box as the single
        // request.
        requests.clear();
        // As a click does it: the item's own check mark flips before the command runs.
        app->MainFrame()->Router().Action(c.id)->trigger();
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].text, c.box.text);
        EXPECT_EQ(requests[0].buttons, c.box.buttons);
        EXPECT_EQ(requests[0].icon, c.box.icon);
        // The click has already checked the item, so a refused command must take the mark off
        // again and leave it on the earlier choice.
        EXPECT_FALSE(Checked(c.id));
        EXPECT_TRUE(Checked(c.checkedAfter));
        images->outOfMemory = false;
        Finish();
    }
}

TEST_F(MainFrameTest, ClearScoreHistoryAsksFirstAndCancelKeepsTheCounters) {
    WriteProfile("[GENERAL]\nAUTOPLAY=0\nGAMES_WON=3\nGAMES_LOST=1\nWIN_STREAK=2\n");
    ASSERT_TRUE(Start());
    // The one queued answer goes to the first box. The second run has none queued and still clears
    // the counters, so the fixture's default answer counts as OK.
    answers = {platform::MessageResult::Cancel};
    Run(cmd::ClearScoreHistory);
    EXPECT_EQ(app->State().m_gamesWon, 3);
    Run(cmd::ClearScoreHistory);
    EXPECT_EQ(app->State().m_gamesWon, 0);
    EXPECT_EQ(app->State().m_gamesLost, 0);
    EXPECT_EQ(app->State().m_winStreak, 0);
    // Two requests for two runs: the question comes again after a Cancel.
    ASSERT_EQ(requests.size(), 2u);
    for (const platform::MessageBoxRequest& box : requests) {
        EXPECT_EQ(box.text, "Clear the High Score history?");
        EXPECT_EQ(box.buttons, platform::MessageButtons::OkCancel);
        EXPECT_EQ(box.icon, platform::MessageIcon::Question);
    }
}

// A profile may hold any number for a switch; every one but 0 is on, and one toggle turns it
// off, item, button and behaviour alike.
TEST_F(MainFrameTest, AToggleTurnsOffWhateverNumberHeldItOn) {
    // The values are chosen to catch a toggle that flips a bit or the sign: 3 with its lowest bit
    // flipped is 2, which would still be on. Switching off must store exactly 0.
    WriteProfile(
        "[GENERAL]\nAUTOPLAY=3\nAUTOPLAYANIM=-1\nSOUND=2\n[EXTRAS]\nSHOW_VERDICT=5\n"
        "WINNABLE_ONLY=2\n");
    ASSERT_TRUE(Start());
    Run(cmd::NewGame);
    for (int id :
         {cmd::AutoPlay, cmd::AutoPlayAnimation, cmd::Sound, cmd::ShowVerdict, cmd::WinnableOnly}) {
        EXPECT_TRUE(Checked(id)) << id;
        Run(id);
        EXPECT_FALSE(Checked(id)) << id;
    }
    EXPECT_EQ(app->State().m_autoPlay, 0);
    EXPECT_EQ(app->State().m_autoPlayAnim, 0);
    EXPECT_EQ(app->State().m_sound, 0);
    EXPECT_EQ(app->Extras().m_showVerdict, 0);
    EXPECT_EQ(app->Extras().m_winnableOnly, 0);
    Run(cmd::Sound);
    // Switching on again stores 1, not the 2 the profile held at first.
    EXPECT_EQ(app->State().m_sound, 1);
}

TEST_F(MainFrameTest, ToolbarHasNineFixedEntriesThatFollowTheCommands) {
    StartWithoutAutoPlay();
    QToolBar& bar = app->MainFrame()->ToolBar();
    EXPECT_FALSE(bar.isMovable());
    std::vector<int> entries;
    // Separators are recorded as 0, so the comparison also fixes the gaps: six buttons and three
    // separators make the nine entries.
    for (QAction* action : bar.actions())
        entries.push_back(action->isSeparator() ? 0 : app->MainFrame()->Router().CommandId(action));
    EXPECT_EQ(entries, (std::vector<int>{cmd::NewGame, 0, cmd::Undo, cmd::Redo, 0, cmd::Sound,
                                         cmd::AutoPlay, 0, cmd::About}));
    auto* sound = qobject_cast<QToolButton*>(
        bar.widgetForAction(app->MainFrame()->Router().Action(cmd::Sound)));
    ASSERT_NE(sound, nullptr);
    EXPECT_TRUE(sound->isChecked());
    // Clicks the button itself rather than running the command, to show that button and command
    // share one state.
    sound->click();
    EXPECT_FALSE(sound->isChecked());
    EXPECT_EQ(app->State().m_sound, 0);
    EXPECT_FALSE(bar.widgetForAction(app->MainFrame()->Router().Action(cmd::Undo))->isEnabled());
    // A screen reader hears each button's name (here, with no game open), without its
    // mnemonic and its key.
    const std::map<int, QString> names{{cmd::NewGame, "New Game (Random Deck)"},
                                       {cmd::Undo, "Undo Move"},
                                       {cmd::Redo, "Redo Move"},
                                       {cmd::Sound, "Sound"},
                                       {cmd::AutoPlay, "Auto Play"},
                                       {cmd::About, "About Corvane"}};
    // The names are those of the menus with no game open, hence "(Random Deck)". The dots of
    // "&About Corvane..." are gone as well.
    for (const auto& [id, name] : names)
        EXPECT_EQ(QAccessible::queryAccessibleInterface(
                      bar.widgetForAction(app->MainFrame()->Router().Action(id)))
                      ->text(QAccessible::Name),
                  name)
            << id;
}

TEST_F(MainFrameTest, ToolbarImagesShowTheButtonFaceWhereTheirBitmapIsLightGrey) {
    StartWithoutAutoPlay();
    CMainFrame& frame = *app->MainFrame();
    // Shown first so that the buttons are laid out before their pictures are taken.
    frame.show();
    // Normal, disabled (nothing to undo) and checked (sound on).
    for (int id : {cmd::NewGame, cmd::Undo, cmd::Sound}) {
        QWidget* button = frame.ToolBar().widgetForAction(frame.Router().Action(id));
        ASSERT_NE(button, nullptr);
        const QImage picture = button->grab().toImage();
        // Each image's left column is light grey in the bitmap; left of it, the face.
        const QPoint edge((button->width() - 16) / 2, button->height() / 2);
        // The image is 16 pixels wide and centred. On a button 24 wide its left column is at (24 -
        // 16) / 2 = 4, and the pixel at 3 is bare button face.
        EXPECT_EQ(QColor(picture.pixel(edge)), QColor(picture.pixel(edge - QPoint(1, 0)))) << id;
        // Equal neighbours alone would also pass if the face itself were this grey, so the
        // bitmap's own colour is ruled out separately.
        EXPECT_NE(QColor(picture.pixel(edge)), QColor(192, 192, 192)) << id;
    }
}

TEST_F(MainFrameTest, StatusPaneShowsPromptsAndReadyWhenTheMenuCloses) {
    StartWithoutAutoPlay();
    CMainFrame& frame = *app->MainFrame();
    EXPECT_EQ(frame.StatusText(), "Ready");
    platform::CommandRouter& router = frame.Router();
    // showStatusText sends the frame the same status tip event that hovering over the item would,
    // so no mouse is needed.
    router.Action(cmd::NewGame)->showStatusText(&frame);
    EXPECT_EQ(frame.StatusText(), "Start a new game");
    // While a menu is open an item without a prompt empties the pane.
    QMenu* file = frame.menuBar()->actions().front()->menu();
    // popup returns at once, unlike exec, so the test can go on while the menu is open.
    file->popup(QPoint(0, 0));
    router.Action(cmd::NewGameByNumber)->showStatusText(&frame);
    EXPECT_EQ(frame.StatusText(), "");
    file->hide();
    router.Action(cmd::Exit)->showStatusText(&frame);
    EXPECT_EQ(frame.StatusText(), "Quit the application; all games are automatically saved");
    router.Action(cmd::NewGameByNumber)->showStatusText(&frame);
    // The menu is already hidden, so its signal is sent by hand while the pane is being used for
    // tips. The pane is read after Settle, which leaves room for the reset to arrive through the
    // event loop.
    emit file->aboutToHide();
    Settle();
    EXPECT_EQ(frame.StatusText(), "Ready");
    app->SetStatusText("We have a winner!");
    EXPECT_EQ(frame.StatusText(), "We have a winner!");
}

TEST_F(MainFrameTest, WindowMenuListsTheGamesWithTheActiveOneChecked) {
    StartWithoutAutoPlay();
    Run(cmd::NewGame);
    Run(cmd::NewGame);
    QMenu* window = nullptr;
    // The menu is looked up by its English title, as a top-level menu has no command id to find it
    // by.
    for (QAction* top : app->MainFrame()->menuBar()->actions())
        if (top->text() == "&Window")
            window = top->menu();
    ASSERT_NE(window, nullptr);
    emit window->aboutToShow();
    std::vector<std::pair<QString, bool>> listed;
    // The game entries are the checkable ones; Cascade, Tile and Arrange Icons are not, which
    // leaves exactly two.
    for (QAction* action : window->actions())
        if (action->isCheckable())
            listed.emplace_back(action->text(), action->isChecked());
    ASSERT_EQ(listed.size(), 2u);
    const QString first = QString::fromStdString(Games()[0]->Document().GetTitle());
    // The number is the entry's mnemonic, so the digit key picks the game.
    EXPECT_EQ(listed[0].first, "&1 " + first);
    EXPECT_FALSE(listed[0].second);
    EXPECT_TRUE(listed[1].second);
}

}  // namespace

namespace {

class ArrangeTest : public AppFixture {};

TEST_F(ArrangeTest, CascadeKeepsEachGameWindowsSizeAndStepsThemDown) {
    WriteProfile("[GENERAL]\nWIN_RIGHT=1010\nWIN_BOTTOM=750\n");
    ASSERT_TRUE(Start());
    Run(cmd::NewGame);
    Run(cmd::NewGame);
    // Taken before the command, so the later checks notice any resizing by the cascade itself.
    const QSize size = Games()[0]->size();
    CChildFrame* active = ActiveGame();
    Run(cmd::Cascade);
    EXPECT_EQ(Games()[0]->size(), size);
    EXPECT_EQ(Games()[1]->size(), size);
    EXPECT_EQ(ActiveGame(), active);
    // The game opened first has to end up higher than the second, which is active.
    EXPECT_LT(Games()[0]->pos().y(), Games()[1]->pos().y());
}

}  // namespace

namespace {

class TileTest : public AppFixture {
  protected:
    void StartWithGames(int count) {
        // Auto play is not set here and keeps its default; the tiling tests look just at window
        // states and geometry.
        WriteProfile("[GENERAL]\nWIN_RIGHT=1010\nWIN_BOTTOM=750\n");
        ASSERT_TRUE(Start());
        for (int i = 0; i < count; ++i)
            Run(cmd::NewGame);
    }
    // The viewport's rectangle starts at (0, 0) and the game windows' geometry uses the same
    // coordinates, so the two compare directly.
    QRect Client() const { return app->MainFrame()->MdiArea().viewport()->rect(); }
};

TEST_F(TileTest, UpToThreeGamesStandOneAboveAnotherAsWideAsTheArea) {
    StartWithGames(3);
    CChildFrame* active = ActiveGame();
    Run(cmd::Tile);
    // Whole-number division: an area 700 high gives three rows of 233, and the pixel left over
    // stays uncovered at the bottom.
    const int height = Client().height() / 3;
    // The active game on top, then the others from the most recently active down.
    EXPECT_EQ(active->geometry(), QRect(0, 0, Client().width(), height));
    // Games() is in opening order and the third game is active, so the second takes the middle row
    // and the first the lowest.
    EXPECT_EQ(Games()[1]->geometry(), QRect(0, height, Client().width(), height));
    EXPECT_EQ(Games()[0]->geometry(), QRect(0, 2 * height, Client().width(), height));
    EXPECT_EQ(ActiveGame(), active);
}

TEST_F(TileTest, MoreGamesMakeColumnsOfEqualRowsAndIconsStayAlongTheBottom) {
    StartWithGames(6);
    // One game of each special state: the minimised one must stay an icon and take no tile, the
    // maximised one must be restored and tiled with the others.
    Games()[0]->showMinimized();
    Games()[5]->showMaximized();
    Run(cmd::Tile);
    EXPECT_TRUE(Games()[0]->isMinimized());
    // The top of the icon is the height left for the tiles, so the rows are measured against it
    // and not against the whole area.
    const int iconTop = Games()[0]->geometry().top();
    EXPECT_EQ(Games()[0]->geometry().bottom(), Client().bottom());
    // Five windows: two columns, two rows on the left and three on the right.
    std::map<int, std::vector<QRect>> columns;
    // Starts at 1 to pass over the icon. Grouping by left edge in an ordered map puts the left
    // column first and the right one last, which the row counts rely on.
    for (size_t i = 1; i < Games().size(); ++i) {
        EXPECT_FALSE(Games()[i]->isMaximized());
        columns[Games()[i]->geometry().left()].push_back(Games()[i]->geometry());
    }
    ASSERT_EQ(columns.size(), 2u);
    const std::vector<size_t> rows{columns.begin()->second.size(), columns.rbegin()->second.size()};
    // Five windows in two columns give 5 / 2 = 2 rows on the left, and the odd window goes to the
    // right column.
    EXPECT_EQ(rows, (std::vector<size_t>{2, 3}));
    for (const auto& [left, rects] : columns) {
        for (const QRect& rect : rects) {
            EXPECT_EQ(rect.width(), Client().width() / 2);
            // Each column divides the height by its own number of rows: with the icon's top at
            // 600, the left rows are 300 high and the right ones 200.
            EXPECT_EQ(rect.height(), iconTop / static_cast<int>(rects.size()));
            EXPECT_LE(rect.bottom(), iconTop);
        }
    }
}

}  // namespace
