/*
 * Checks how the application's style draws and drives menus, and which standard icons it hands
 * out. The menu tests run inside the started application and need the menu really on screen before
 * they send keys or take pictures. The icon test needs no main window: it compares the style
 * directly with a second, plain instance of the style it is based on.
 */
#include <QAction>
#include <QActionGroup>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QStyleFactory>
#include <QTest>

#include "AppFixture.h"
#include "app/CChildFrame.h"
#include "app/CMainFrame.h"
#include "app/CommandIds.h"
#include "app/CommandTable.h"
#include "game/CCorvaneDoc.h"
#include "platform/PlatformStyle.h"

namespace {

class PlatformStyleTest : public AppFixture {
  protected:
    // Compares the title with its ampersand, so callers pass "&Edit". Without a match the result
    // is null, which callers have to check.
    QMenu* MenuNamed(const QString& title) const {
        for (QAction* top : app->MainFrame()->menuBar()->actions())
            if (top->text() == title)
                return top->menu();
        return nullptr;
    }
};

TEST_F(PlatformStyleTest, DisabledItemIsHighlightedWithItsPromptButNotChosen) {
    WriteProfile("[GENERAL]\nAUTOPLAY=0\n");
    ASSERT_TRUE(Start());
    Run(cmd::NewGame);
    // A new game with nothing played has nothing to undo, which gives the test its disabled item.
    ASSERT_FALSE(Enabled(cmd::Undo));
    QMenu* edit = MenuNamed(QStringLiteral("&Edit"));
    ASSERT_NE(edit, nullptr);
    ActivateMainWindow();
    app->MainFrame()->menuBar()->setActiveAction(edit->menuAction());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(edit));
    QTest::keyClick(edit, Qt::Key_Down);
    // The first Down must stop on Undo although it is disabled, and its prompt must reach the
    // status pane.
    EXPECT_EQ(edit->activeAction(), app->MainFrame()->Router().Action(cmd::Undo));
    EXPECT_EQ(app->MainFrame()->StatusText().toStdString(), FindCommand(cmd::Undo)->m_prompt);
    QTest::keyClick(edit, Qt::Key_Down);
    EXPECT_EQ(app->MainFrame()->StatusText().toStdString(), FindCommand(cmd::Redo)->m_prompt);
    // Return is pressed with Redo highlighted. The undo index still being 0 shows that no command
    // ran.
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(ActiveGame()->Document().UndoIndex(), 0);
    edit->hide();
}

// The picture of one item of a menu.
QImage ItemPicture(QMenu& menu, QAction* action) {
    return menu.grab(menu.actionGeometry(action)).toImage();
}

TEST_F(PlatformStyleTest, UncheckedItemsShowNothingInTheCheckColumnCheckedOnesTheirMark) {
    ASSERT_TRUE(Start());
    // Rows of the same text, away from the menu's frame.
    QMenu menu;
    menu.addAction(QStringLiteral("Top"));
    // The plain item cannot be checked, so its picture is the reference for an empty check column.
    // The other rows carry the same text, which leaves the mark as the only thing that can differ.
    QAction* plain = menu.addAction(QStringLiteral("S&mall Deck"));
    QAction* check = menu.addAction(QStringLiteral("S&mall Deck"));
    check->setCheckable(true);
    // An action group is exclusive by default, so checking "chosen" leaves "choice" unchecked. The
    // menu owns the group.
    auto* group = new QActionGroup(&menu);
    QAction* choice = menu.addAction(QStringLiteral("S&mall Deck"));
    choice->setCheckable(true);
    group->addAction(choice);
    QAction* chosen = menu.addAction(QStringLiteral("S&mall Deck"));
    chosen->setCheckable(true);
    group->addAction(chosen);
    chosen->setChecked(true);
    menu.addAction(QStringLiteral("Bottom"));
    menu.popup(QPoint(0, 0));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
    const QImage nothing = ItemPicture(menu, plain);
    EXPECT_EQ(ItemPicture(menu, check), nothing);
    EXPECT_EQ(ItemPicture(menu, choice), nothing);
    EXPECT_NE(ItemPicture(menu, chosen), nothing);
    // The same row now has to differ from the reference, which proves that the earlier match came
    // from its unchecked state.
    check->setChecked(true);
    EXPECT_NE(ItemPicture(menu, check), nothing);
    menu.hide();
}

TEST(PlatformStyleIcons, EachStandardIconIsMadeOnceAndLooksAsTheToolkitMakesIt) {
    platform::PlatformStyle style;
    // The factory hands over ownership and returns null for a name it does not know.
    const std::unique_ptr<QStyle> toolkit(QStyleFactory::create(style.baseStyle()->name()));
    ASSERT_NE(toolkit, nullptr);
    for (int n = 0; n <= static_cast<int>(QStyle::SP_LineEditClearButton); ++n) {
        const auto kind = static_cast<QStyle::StandardPixmap>(n);
        const QIcon first = style.standardIcon(kind);
        // Equal cache keys mean that the second request got the same icon and not a fresh copy.
        // The toolkit's own icon is a separate object, so it is compared by its pixels, at two
        // sizes.
        EXPECT_EQ(style.standardIcon(kind).cacheKey(), first.cacheKey()) << n;
        const QIcon made = toolkit->standardIcon(kind);
        for (const int side : {16, 32}) {
            EXPECT_EQ(first.pixmap(side).toImage(), made.pixmap(side).toImage())
                << n << " at " << side;
        }
    }
}

}  // namespace
