/*
 * Runs the whole program through its game commands: opening up to ten games, asking for one by
 * number, aborting, undoing and winning. Games close to their end are written into the profile
 * before Start reads it, so a single drag or Redo wins them. Work the program puts off until an
 * event has been handled is let through with Settle before the result is checked. The last part
 * changes one source of a command's state at a time and compares the menu item, the toolbar button
 * and the key with it.
 */
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include "AppFixture.h"
#include "app/CChildFrame.h"
#include "app/CMainFrame.h"
#include "app/CNewGameByNumberDlg.h"
#include "app/CommandIds.h"
#include "app/CommandTable.h"
#include "game/CCorvaneDoc.h"
#include "view/CCorvaneView.h"
#include "view/PilePosition.h"

namespace {

const std::string TOO_MANY = "Too many open games already.  Abort some games first.";

// A pile as the profile holds it: the number of cards, then each card as suit * 4096 + rank from
// the Ace up, with a blank after each number. Suit(2, 2) gives "2 8193 8194 ".
std::string Suit(int suit, int count) {
    std::string text = std::to_string(count) + " ";
    for (int rank = 1; rank <= count; ++rank)
        text += std::to_string(suit * 4096 + rank) + " ";
    return text;
}

// A game one move from its end: the King of Spades alone in the first column. With history,
// that very move recorded and taken back, ready for Redo.
std::string NearlyWonGame(int n, bool withHistory) {
    // Three home piles are full and the fourth stops at the Queen. The card in PLAY8 is 4 * 4096 +
    // 13 = 16397, the King that is wanted there. It has to land at index 12 of pile 3, since
    // indexes 0 to 11 are taken.
    std::string text = "[GAME" + std::to_string(n) + "]\nHOME0=" + Suit(1, 13) +
                       "\nHOME1=" + Suit(2, 13) + "\nHOME2=" + Suit(3, 13) +
                       "\nHOME3=" + Suit(4, 12) + "\nPLAY8=1 16397 \nGAME_NUMBER=77\n";
    // A count of 1 with an index of 0 means one step recorded and none applied, so Redo can run
    // and Undo cannot. The step names the same piles and indexes as the drag from 8, 0 to 3, 12 in
    // the tests below.
    if (withHistory)
        text += "UNDO_COUNT=1\nUNDO_INDEX=0\nUNDO_STEP0=8 0 3 12 0\n";
    return text;
}

class GameCommandsTest : public AppFixture {
  protected:
    // Answers the New Game by Number dialog with text, then OK.
    void TypeGameNumber(const QString& text) {
        // This has to be called before the command that opens the dialog, as it only sets up the
        // answer. The cast to a reference throws if another kind of dialog appears, so a wrong
        // dialog cannot pass unnoticed.
        OnNextDialog([text](QWidget& dialog) {
            auto& byNumber = dynamic_cast<CNewGameByNumberDlg&>(dialog);
            byNumber.NumberBox()->setText(text);
            byNumber.OkButton()->click();
        });
    }

    QString ActiveTitle() const {
        return QString::fromStdString(ActiveGame()->Document().GetTitle());
    }

    // Makes the move with mouse events on the view, so it takes the same way as a player's drag.
    // Both points lie 10 pixels in from the position of the card, which keeps them on the card and
    // not on its edge. toIndex is a place in the target pile and may be the one just after its
    // last card.
    void Drag(CCorvaneView& view, PileId from, int fromIndex, PileId to, int toIndex) {
        const CardMetrics metrics{app->Images().CardWidth(), app->Images().CardHeight()};
        int x = 0, y = 0, tx = 0, ty = 0;
        PilePosition(metrics, from, fromIndex, x, y);
        PilePosition(metrics, to, toIndex, tx, ty);
        const QPoint grab(x + 10, y + 10);
        const QPoint drop(tx + 10, ty + 10);
        QTest::mousePress(&view, Qt::LeftButton, Qt::NoModifier, grab);
        QTest::mouseMove(&view, (grab + drop) / 2);
        QTest::mouseMove(&view, drop);
        QTest::mouseRelease(&view, Qt::LeftButton, Qt::NoModifier, drop);
    }
};

TEST_F(GameCommandsTest, TenGamesAtMostForBothNewGameCommands) {
    ASSERT_TRUE(Start());
    for (int i = 0; i < 10; ++i)
        Run(cmd::NewGame);
    ASSERT_EQ(Games().size(), 10u);
    EXPECT_TRUE(messages.empty());

    Run(cmd::NewGame);
    bool dialogShown = false;
    // The dialog must not appear at all: the limit is checked before a number is asked for. Should
    // it appear, it is closed again so that the test fails on the flag instead of waiting for an
    // answer.
    OnNextDialog([&dialogShown](QWidget& dialog) {
        dialogShown = true;
        dialog.close();
    });
    ActivateMainWindow();
    QTest::keyClick(app->MainFrame(), Qt::Key_G, Qt::ControlModifier);
    Settle();
    EXPECT_FALSE(dialogShown);
    // One message comes from the New Game command and one from Ctrl+G, so both ways in meet the
    // same limit.
    EXPECT_EQ(messages, (std::vector<std::string>{TOO_MANY, TOO_MANY}));
    EXPECT_EQ(Games().size(), 10u);
    EXPECT_EQ(app->State().m_openGameCount, 10);

    messages.clear();
    Run(cmd::AbortGame);  // "Abort this game?" answered OK
    Settle();
    EXPECT_EQ(messages, std::vector<std::string>{"Abort this game?"});
    // An abort frees a place and counts as a loss, which is why a further New Game succeeds below.
    EXPECT_EQ(app->State().m_openGameCount, 9);
    EXPECT_EQ(Games().size(), 9u);
    EXPECT_EQ(app->State().m_gamesLost, 1);
    Run(cmd::NewGame);
    EXPECT_EQ(Games().size(), 10u);
}

TEST_F(GameCommandsTest, UndoAndRedoFollowEveryChangeOfTheHistoryInMenuToolbarAndKeys) {
    // Auto-play off: nothing but the drag itself changes the history.
    WriteProfile("[GENERAL]\nAUTOPLAY=0\n");
    ASSERT_TRUE(Start());
    // A fixed number gives the same deal on each run; the cards named below lie where they do only
    // in this game.
    TypeGameNumber(QStringLiteral("1"));
    Run(cmd::NewGameByNumber);
    ASSERT_EQ(Games().size(), 1u);
    CCorvaneDoc& doc = ActiveGame()->Document();
    // The button is looked at as a widget of its own, so a toolbar that failed to follow the
    // action would be noticed.
    QWidget* undoButton =
        app->MainFrame()->ToolBar().widgetForAction(app->MainFrame()->Router().Action(cmd::Undo));
    ASSERT_NE(undoButton, nullptr);
    EXPECT_FALSE(undoButton->isEnabled());

    // The 5 of Hearts from column 8 onto the 6 of Hearts on column 10.
    Drag(*ActiveGame()->View(), 8, 4, 10, 5);
    ASSERT_EQ(doc.UndoIndex(), 1);
    EXPECT_TRUE(Enabled(cmd::Undo));
    EXPECT_TRUE(undoButton->isEnabled());
    EXPECT_FALSE(Enabled(cmd::Redo));

    // The shortcuts belong to the main window and need it active, while the drag before went to
    // the view.
    ActivateMainWindow();
    QTest::keyClick(app->MainFrame(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(doc.UndoIndex(), 0);
    EXPECT_TRUE(Enabled(cmd::Redo));

    // A new move drops the redo tail: Redo goes grey, Ctrl+A does nothing.
    Drag(*ActiveGame()->View(), 8, 4, 10, 5);
    EXPECT_EQ(doc.UndoIndex(), 1);
    // The undone step has been replaced, not kept: with the old tail still there the count would
    // be 2.
    EXPECT_EQ(doc.UndoCount(), 1);
    EXPECT_FALSE(Enabled(cmd::Redo));
    QTest::keyClick(app->MainFrame(), Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(doc.UndoIndex(), 1);
}

TEST_F(GameCommandsTest, AbortAnsweredCancelKeepsTheGame) {
    ASSERT_TRUE(Start());
    Run(cmd::NewGame);
    // Takes the place of the OK that the message box is otherwise answered with.
    answers = {platform::MessageResult::Cancel};
    Run(cmd::AbortGame);
    Settle();
    EXPECT_EQ(Games().size(), 1u);
    EXPECT_EQ(app->State().m_openGameCount, 1);
    EXPECT_EQ(app->State().m_gamesLost, 0);
}

TEST_F(GameCommandsTest, RequestedNumberServesExactlyOneDeal) {
    ASSERT_TRUE(Start());
    TypeGameNumber(QStringLiteral("  1234  "));
    Run(cmd::NewGameByNumber);
    ASSERT_EQ(Games().size(), 1u);
    EXPECT_EQ(ActiveTitle(), "Game #1234");
    EXPECT_EQ(ActiveGame()->windowTitle(), "Game #1234");
    EXPECT_EQ(app->MainFrame()->windowTitle(), "Corvane Solitaire - Game #1234");
    // The request is used up by the deal and goes back to 0, which stands for no request. If it
    // stayed, the next New Game would deal 1234 again.
    EXPECT_EQ(app->State().m_requestedGameNumber, 0);

    Run(cmd::NewGame);
    EXPECT_NE(ActiveTitle(), "Game #1234");

    // Cancelled: nothing is requested.
    OnNextDialog([](QWidget& dialog) {
        dynamic_cast<CNewGameByNumberDlg&>(dialog).CancelButton()->click();
    });
    Run(cmd::NewGameByNumber);
    EXPECT_EQ(Games().size(), 2u);
    EXPECT_EQ(app->State().m_requestedGameNumber, 0);
}

// The number is read as unsigned and kept in a signed 32-bit field, so the upper half of the range
// shows as negative: 3000000000 - 4294967296 = -1294967296. 99999999999 is first held at
// 4294967295, whose bits read as -1.
TEST_F(GameCommandsTest, TypedNumbersAreStoredBitForBit) {
    ASSERT_TRUE(Start());
    const std::vector<std::pair<QString, QString>> cases{
        {QStringLiteral("4294967295"), QStringLiteral("Game #-1")},
        {QStringLiteral("3000000000"), QStringLiteral("Game #-1294967296")},
        {QStringLiteral("99999999999"), QStringLiteral("Game #-1")},
    };
    for (const auto& [typed, title] : cases) {
        TypeGameNumber(typed);
        Run(cmd::NewGameByNumber);
        EXPECT_EQ(ActiveTitle(), title) << typed.toStdString();
    }
}

// Action 2 closes the won game and begins another. With ten open there is room for the new one
// only once the won game no longer counts; in the other order the limit would bring up its
// message, and messages has to stay empty.
TEST_F(GameCommandsTest, CloseAndBeginNewWithTenGamesOpenKeepsTen) {
    std::string profile = "[GENERAL]\nDECK_SIZE=0\nAUTOCLOSEACTION=2\nGAMES_IN_PROGRESS=10\n" +
                          NearlyWonGame(1, false);
    for (int n = 2; n <= 10; ++n)
        profile += OneDeckGame(n);
    WriteProfile(profile);
    ASSERT_TRUE(Start());
    ASSERT_EQ(Games().size(), 10u);
    CChildFrame* won = Games().front();
    EXPECT_EQ(won->windowTitle(), "Game #77");

    Drag(*won->View(), 8, 0, 3, 12);
    EXPECT_EQ(app->MainFrame()->StatusText(), "We have a winner!");
    // The won game closes here, so the pointer to its frame must not be used after this line.
    Settle();

    EXPECT_EQ(Games().size(), 10u);
    EXPECT_EQ(app->State().m_openGameCount, 10);
    EXPECT_EQ(app->State().m_gamesWon, 1);
    for (CChildFrame* frame : Games())
        EXPECT_NE(frame->windowTitle(), "Game #77");
    EXPECT_TRUE(messages.empty());
}

TEST_F(GameCommandsTest, EachWonGameActionOnceTheDropIsOver) {
    struct Case {
        int action;
        size_t games;      // open afterwards
        bool wonGameKept;  // "Game #77" still among them
    };
    // Action 1 closes the won game, 2 closes it and begins a new one, 3 keeps it. With 1 and 2
    // "Game #77" is gone, but only with 2 is a game left.
    for (const Case& c : {Case{1, 0, false}, Case{2, 1, false}, Case{3, 1, true}}) {
        SCOPED_TRACE(c.action);
        WriteProfile("[GENERAL]\nDECK_SIZE=0\nAUTOCLOSEACTION=" + std::to_string(c.action) +
                     "\nGAMES_IN_PROGRESS=1\n" + NearlyWonGame(1, false));
        ASSERT_TRUE(Start());
        Drag(*Games().front()->View(), 8, 0, 3, 12);
        EXPECT_EQ(app->MainFrame()->StatusText(), "We have a winner!");
        EXPECT_EQ(Games().size(), 1u);  // not while the release is being handled
        Settle();
        ASSERT_EQ(Games().size(), c.games);
        // Action 1 leaves no game, and front() on an empty list is undefined.
        if (!Games().empty()) {
            EXPECT_EQ(Games().front()->windowTitle() == "Game #77", c.wonGameKept);
        }
        EXPECT_EQ(app->State().m_gamesWon, 1);
        EXPECT_EQ(app->State().m_gamesLost, 0);
        EXPECT_TRUE(messages.empty());
        // Ending the program lets the next round start from its own profile, with its count of
        // wins at zero again.
        Finish();
    }
}

// The profile asks for won games to be closed, and a drag would have that effect. The same last
// move made by Redo wins the game too, yet leaves it open, so that it can still be undone.
TEST_F(GameCommandsTest, GameWonByRedoStaysOpenWithoutTheWinnerText) {
    WriteProfile("[GENERAL]\nDECK_SIZE=0\nAUTOCLOSEACTION=1\nGAMES_IN_PROGRESS=1\n" +
                 NearlyWonGame(1, true));
    ASSERT_TRUE(Start());
    ASSERT_EQ(Games().size(), 1u);
    EXPECT_TRUE(Enabled(cmd::Redo));
    EXPECT_FALSE(Enabled(cmd::Undo));

    EXPECT_TRUE(Run(cmd::Redo));
    Settle();
    ASSERT_EQ(Games().size(), 1u);
    EXPECT_TRUE(Games().front()->Document().IsWon());
    EXPECT_NE(app->MainFrame()->StatusText(), "We have a winner!");
    EXPECT_TRUE(Enabled(cmd::Undo));
    EXPECT_FALSE(Enabled(cmd::Redo));
}

// A command's state on its menu item, its toolbar button and its keys, each as shown.
struct Shown {
    // The fields start as false, so a command missing from the menus shows up as a failure
    // wherever an enabled item is expected. onToolbar tells a command without a button from one
    // whose button is grey.
    bool menuEnabled = false;
    bool menuChecked = false;
    bool onToolbar = false;
    bool toolbarEnabled = false;
    bool toolbarChecked = false;
};

// Searches the menus and their submenus depth first, comparing pointers and not texts: the item
// has to be the router's own action. Gives null when it is in none of them.
const QAction* FindInMenus(const QList<QAction*>& actions, const QAction* wanted) {
    for (const QAction* action : actions) {
        if (action == wanted)
            return action;
        if (action->menu())
            if (const QAction* found = FindInMenus(action->menu()->actions(), wanted))
                return found;
    }
    return nullptr;
}

class CommandSourceTest : public GameCommandsTest {
  protected:
    // Two games one move from the end, both kept when won, auto-play off. The first has that
    // move recorded and taken back (Redo can run); the second, active, has no history.
    void StartTwoGames() {
        WriteProfile(
            "[GENERAL]\nDECK_SIZE=0\nAUTOPLAY=0\nAUTOCLOSEACTION=3\n"
            "GAMES_IN_PROGRESS=2\n" +
            NearlyWonGame(1, true) + NearlyWonGame(2, false));
        ASSERT_TRUE(Start());
        ASSERT_EQ(Games().size(), 2u);
        // The game opened last is the active one. The cases count on this, since Redo then starts
        // out grey and has to change when the first game is activated.
        ASSERT_EQ(ActiveGame(), Games()[1]);
    }

    Shown ShownState(int id) const {
        CMainFrame& frame = *app->MainFrame();
        const QAction* action = frame.Router().Action(id);
        Shown shown;
        if (const QAction* item = FindInMenus(frame.menuBar()->actions(), action)) {
            shown.menuEnabled = item->isEnabled();
            shown.menuChecked = item->isChecked();
        }
        // A command without a toolbar button gives a null widget, the cast passes the null on, and
        // onToolbar stays false.
        if (auto* button = qobject_cast<QToolButton*>(
                frame.ToolBar().widgetForAction(frame.Router().Action(id)))) {
            shown.onToolbar = true;
            shown.toolbarEnabled = button->isEnabled();
            shown.toolbarChecked = button->isChecked();
        }
        return shown;
    }
};

// Each change reaches the states that follow its source by itself: no command runs and
// nothing asks for a refresh.
TEST_F(CommandSourceTest, AStateFollowsItsSourceOnMenuToolbarAndKeys) {
    struct Case {
        const char* name;
        std::function<void()> change;
        int id;
        bool enabled;
        bool checked;
    };
    // The button is pressed and moved 30 pixels but not released, so the drag is still going on
    // when the states are read. The game does have a step to redo, so it is the drag that turns
    // Redo off.
    const auto pressOnTheKing = [this] {
        app->MainFrame()->MdiArea().setActiveSubWindow(Games()[0]);
        CCorvaneView& view = *Games()[0]->View();
        const CardMetrics metrics{app->Images().CardWidth(), app->Images().CardHeight()};
        int x = 0, y = 0;
        PilePosition(metrics, 8, 0, x, y);
        QTest::mousePress(&view, Qt::LeftButton, Qt::NoModifier, QPoint(x + 10, y + 10));
        QTest::mouseMove(&view, QPoint(x + 40, y + 40));
    };
    // The changes are stored as functions because each needs the games of its own fresh start; the
    // list is built before any game is open.
    const std::vector<Case> cases{
        {"the step redone by the view",
         [this] {
             app->MainFrame()->MdiArea().setActiveSubWindow(Games()[0]);
             // Called on the view itself, past the router, so nothing but the change in the
             // history can enable Undo. The step wins the game, which stays open under action 3.
             Games()[0]->View()->OnEditRedo();
         },
         cmd::Undo, true, false},
        {"the game with history activated",
         [this] { app->MainFrame()->MdiArea().setActiveSubWindow(Games()[0]); }, cmd::Redo, true,
         false},
        {"the game without history activated again",
         [this] {
             // Redo has to come on with the first game and go off again with the second; without
             // the first step its grey state would prove nothing.
             app->MainFrame()->MdiArea().setActiveSubWindow(Games()[0]);
             app->MainFrame()->MdiArea().setActiveSubWindow(Games()[1]);
         },
         cmd::Redo, false, false},
        {"a drag begun", pressOnTheKing, cmd::Redo, false, false},
        {"the game closed by its own window",
         [this] {
             Games()[1]->close();  // "Abort this game?" answered OK
             Settle();
         },
         cmd::Redo, true, false},
        {"sound turned off", [this] { app->ToggleSetting(&AppRecord::m_sound); }, cmd::Sound, true,
         false},
        {"another won-game action chosen",
         [this] { app->ChooseWonGameAction(WonGameAction::Close); }, cmd::KeepUntilExit, true,
         false},
        {"the large deck chosen", [this] { app->ChooseDeckSize(1); }, cmd::SmallDeck, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartTwoGames();
        c.change();
        EXPECT_EQ(Enabled(c.id), c.enabled);
        EXPECT_EQ(Checked(c.id), c.checked);
        const Shown shown = ShownState(c.id);
        EXPECT_EQ(shown.menuEnabled, c.enabled);
        EXPECT_EQ(shown.menuChecked, c.checked);
        if (shown.onToolbar) {
            EXPECT_EQ(shown.toolbarEnabled, c.enabled);
            EXPECT_EQ(shown.toolbarChecked, c.checked);
        }
        // A key runs its command exactly when the item shows it can.
        const CommandRow& row = *FindCommand(c.id);
        // Only these two commands move the undo index, which is how the key's effect is seen. The
        // index has to change when the command is enabled and stay put when it is grey, also in
        // the middle of a drag.
        if ((c.id == cmd::Undo || c.id == cmd::Redo) && !row.m_keys.empty()) {
            const CCorvaneDoc& doc = ActiveGame()->Document();
            const int before = doc.UndoIndex();
            ActivateMainWindow();
            QTest::keySequence(app->MainFrame(), row.m_keys.front());
            EXPECT_EQ(doc.UndoIndex() != before, c.enabled);
        }
        // Ends the drag that its case left open, before the program is closed.
        if (ActiveGame()->View()->IsDragging())
            QTest::mouseRelease(ActiveGame()->View(), Qt::LeftButton);
        Finish();
    }
}

}  // namespace
