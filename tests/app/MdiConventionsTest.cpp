/*
 * Checks the window handling of several open games: the system menu of a game window, the keys
 * that switch and close games, and the Window menu's list of them. Each test first opens its games
 * through StartWithGames, so the last one made is the active one. It then acts by key, menu action
 * or dialog, and compares ActiveGame() with the entries of Games(), which the expectations take to
 * be in order of creation.
 */
#include <QAction>
#include <QListWidget>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "AppFixture.h"
#include "app/CChildFrame.h"
#include "app/CMainFrame.h"
#include "app/CMoreWindowsDlg.h"
#include "app/CommandIds.h"
#include "game/CCorvaneDoc.h"

namespace {

class MdiConventionsTest : public AppFixture {
  protected:
    void StartWithGames(int count) {
        WriteProfile("[GENERAL]\nAUTOPLAY=0\n");
        ASSERT_TRUE(Start());
        for (int i = 0; i < count; ++i)
            Run(cmd::NewGame);
    }
    // The Window menu's entries after its separator, as it shows them.
    std::vector<QAction*> WindowList() const {
        // Sending aboutToShow by hand lets the menu bring its list up to date without being
        // opened. The flag is raised only after the push, so the first separator itself stays out:
        // for A, separator, B, C the result is B, C.
        QMenu* window = nullptr;
        for (QAction* top : app->MainFrame()->menuBar()->actions())
            if (top->text() == "&Window")
                window = top->menu();
        emit window->aboutToShow();
        std::vector<QAction*> listed;
        bool pastSeparator = false;
        for (QAction* action : window->actions()) {
            if (pastSeparator)
                listed.push_back(action);
            pastSeparator = pastSeparator || action->isSeparator();
        }
        return listed;
    }
    std::string Title(const CChildFrame* frame) const { return frame->Document().GetTitle(); }
};

TEST_F(MdiConventionsTest, GameWindowMenuShowsTheStandardPromptsAndCloseKey) {
    StartWithGames(1);
    std::vector<std::pair<std::string, std::string>> items;
    for (QAction* action : ActiveGame()->systemMenu()->actions()) {
        if (!action->isSeparator())
            items.emplace_back(action->text().toStdString(), action->statusTip().toStdString());
        // The close key is only text after the tab in the label. The action itself must hold no
        // shortcut, here or on another item.
        EXPECT_TRUE(action->shortcuts().isEmpty()) << action->text().toStdString();
    }
    const std::vector<std::pair<std::string, std::string>> expected{
        {"&Restore", "Restore the window to normal size"},
        {"&Move", "Change the window position"},
        {"&Size", "Change the window size"},
        {"Mi&nimize", "Reduce the window to an icon"},
        {"Ma&ximize", "Enlarge the window to full size"},
        {"&Close\tCtrl+F4", "Close the active window"},
    };
    EXPECT_EQ(items, expected);
    // The prompts reach the status pane as the keyboard walks the menu.
    ActivateMainWindow();
    QMenu* menu = ActiveGame()->systemMenu();
    ActiveGame()->showSystemMenu();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
    QTest::keyClick(menu, Qt::Key_Down);
    EXPECT_EQ(app->MainFrame()->StatusText(), "Restore the window to normal size");
    // Up from the first item wraps round to the last, so two key presses cover both ends of the
    // menu.
    QTest::keyClick(menu, Qt::Key_Up);
    EXPECT_EQ(app->MainFrame()->StatusText(), "Close the active window");
    QTest::keyClick(menu, Qt::Key_Escape);
    Settle();
    EXPECT_EQ(app->MainFrame()->StatusText(), "Ready");
}

TEST_F(MdiConventionsTest, CtrlF6GoesToTheNextGameAndCtrlF4ClosesTheActiveOneAsItsCloseBox) {
    StartWithGames(2);
    ActivateMainWindow();
    CChildFrame* second = ActiveGame();
    QTest::keyClick(app->MainFrame(), Qt::Key_F6, Qt::ControlModifier);
    EXPECT_EQ(ActiveGame(), Games()[0]);
    QTest::keyClick(app->MainFrame(), Qt::Key_F6, Qt::ControlModifier);
    EXPECT_EQ(ActiveGame(), second);

    // The queued Cancel answers the first Ctrl+F4 only, and both games stay. The second press
    // closes one, and the single lost game counted at the end shows that the cancelled attempt
    // cost nothing.
    answers = {platform::MessageResult::Cancel};
    QTest::keyClick(app->MainFrame(), Qt::Key_F4, Qt::ControlModifier);
    Settle();
    EXPECT_EQ(messages, std::vector<std::string>{"Abort this game?"});
    EXPECT_EQ(Games().size(), 2u);
    QTest::keyClick(app->MainFrame(), Qt::Key_F4, Qt::ControlModifier);
    Settle();
    EXPECT_EQ(Games().size(), 1u);
    EXPECT_EQ(app->State().m_gamesLost, 1);
}

TEST_F(MdiConventionsTest, AMinimisedGameChosenFromTheWindowListIsRestored) {
    StartWithGames(2);
    // The second game is active at this point, so triggering the first entry has to both activate
    // that game and restore it.
    Games()[0]->showMinimized();
    WindowList()[0]->trigger();
    EXPECT_EQ(ActiveGame(), Games()[0]);
    EXPECT_FALSE(Games()[0]->isMinimized());
}

TEST_F(MdiConventionsTest, TenGamesListNineByNumberAndTheRestThroughMoreWindows) {
    StartWithGames(10);
    const std::vector<QAction*> listed = WindowList();
    // Nine numbered games and the More Windows entry make ten. Index 0 gives "&1 " and a title,
    // index 8 gives "&9 " and a title.
    ASSERT_EQ(listed.size(), 10u);
    for (size_t i = 0; i < 9; ++i)
        EXPECT_EQ(listed[i]->text().toStdString(),
                  "&" + std::to_string(i + 1) + " " + Title(Games()[i]));
    EXPECT_EQ(listed[9]->text(), "&More Windows...");
    EXPECT_EQ(listed[9]->statusTip(), "Activate this window");

    Games()[9]->showMinimized();
    QStringList offered;
    // The handler has to be in place before the trigger, because the dialog is answered while
    // trigger() runs. Row 9 is the tenth game, the one without a numbered entry.
    OnNextDialog([&offered](QWidget& dialog) {
        auto& more = dynamic_cast<CMoreWindowsDlg&>(dialog);
        for (int row = 0; row < more.List()->count(); ++row)
            offered.append(more.List()->item(row)->text());
        more.List()->setCurrentRow(9);
        more.accept();
    });
    listed[9]->trigger();
    EXPECT_EQ(offered.size(), 10);
    EXPECT_EQ(offered.back().toStdString(), Title(Games()[9]));
    EXPECT_EQ(ActiveGame(), Games()[9]);
    EXPECT_FALSE(Games()[9]->isMinimized());
}

}  // namespace
