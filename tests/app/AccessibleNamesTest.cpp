// What a screen reader reads as the names of the main window's parts and of the dialogs: the
// words alone, without a menu's shortcut text after a tab, nor the '&' that marks a mnemonic.
#include <QAccessible>
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTextBrowser>

#include "AppFixture.h"
#include "app/CMainFrame.h"
#include "app/CommandIds.h"
#include "platform/HelpViewer.h"

namespace {

// Every name in the tree below the interface that a screen reader would read wrongly, each
// with the path of roles and names that leads to it.
void CollectBadNames(QAccessibleInterface* node, const QString& path, QStringList& bad,
                     int depth = 0) {
    if (!node || !node->isValid() || depth > 30)
        return;
    const QString name = node->text(QAccessible::Name);
    const QString here = path + QStringLiteral(" / ") + name;
    if (name.contains(QLatin1Char('\t')) || name.contains(QLatin1Char('&')))
        bad << here;
    for (int i = 0; i < node->childCount(); ++i)
        CollectBadNames(node->child(i), here, bad, depth + 1);
}

QStringList BadNames(QWidget& widget) {
    QStringList bad;
    CollectBadNames(QAccessible::queryAccessibleInterface(&widget), widget.windowTitle(), bad);
    return bad;
}

class AccessibleNamesTest : public AppFixture {};

TEST_F(AccessibleNamesTest, TheMainWindowsPartsHaveNamesWithoutShortcutsOrMnemonics) {
    helpFolders = {dir.filePath(QStringLiteral("nowhere"))};
    ASSERT_TRUE(Start());
    // Its menus, toolbar and panes without a game, then with one.
    EXPECT_EQ(BadNames(*app->MainFrame()).join('\n').toStdString(), "");
    Run(cmd::NewGame);
    Settle();
    EXPECT_EQ(BadNames(*app->MainFrame()).join('\n').toStdString(), "");
    for (const int id : {cmd::About, cmd::HowToPlay, cmd::NewGameByNumber, cmd::ShowScoreHistory,
                         cmd::ShowStatistics}) {
        QStringList bad{QStringLiteral("no dialog")};
        OnNextDialog([&bad](QWidget& dialog) {
            bad = BadNames(dialog);
            dialog.close();
        });
        Run(id);
        EXPECT_EQ(bad.join('\n').toStdString(), "") << "the dialog of command " << id;
    }
    // The list of every window, which the Window menu offers beyond nine games.
    for (int n = 0; n < 9; ++n)
        Run(cmd::NewGame);
    QStringList bad{QStringLiteral("no dialog")};
    OnNextDialog([&bad](QWidget& dialog) {
        bad = BadNames(dialog);
        dialog.close();
    });
    for (QAction* top : app->MainFrame()->menuBar()->actions()) {
        if (top->text() != "&Window")
            continue;
        emit top->menu()->aboutToShow();
        for (QAction* item : top->menu()->actions()) {
            if (item->text() == "&More Windows...")
                item->trigger();
        }
    }
    EXPECT_EQ(bad.join('\n').toStdString(), "") << "More Windows";
}

TEST_F(AccessibleNamesTest, TheHelpWindowHasNamesWithoutShortcutsOrMnemonics) {
    helpFolders = {QStringLiteral(CORVANE_BUILT_HELP_FOLDER)};
    ASSERT_TRUE(Start());
    Run(cmd::HelpContents);
    QWidget* help = app->Help().Window();
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(BadNames(*help).join('\n').toStdString(), "");
}

}  // namespace
