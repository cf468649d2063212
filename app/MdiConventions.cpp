#include "app/MdiConventions.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeySequence>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QStatusTipEvent>

namespace {

// Each item as Qt writes it before its own translation, which is also the program's text for
// it: Qt's translations can give two items one letter (German minimise and close), ours do not.
struct SystemItem {
    const char* text;
    const char* prompt;
};
constexpr SystemItem SYSTEM_ITEMS[] = {
    {QT_TRANSLATE_NOOP("Menu", "&Restore"),
     QT_TRANSLATE_NOOP("Menu", "Restore the window to normal size")},
    {QT_TRANSLATE_NOOP("Menu", "&Move"), QT_TRANSLATE_NOOP("Menu", "Change the window position")},
    {QT_TRANSLATE_NOOP("Menu", "&Size"), QT_TRANSLATE_NOOP("Menu", "Change the window size")},
    {QT_TRANSLATE_NOOP("Menu", "Mi&nimize"),
     QT_TRANSLATE_NOOP("Menu", "Reduce the window to an icon")},
    {QT_TRANSLATE_NOOP("Menu", "Ma&ximize"),
     QT_TRANSLATE_NOOP("Menu", "Enlarge the window to full size")},
    {QT_TRANSLATE_NOOP("Menu", "&Close"), QT_TRANSLATE_NOOP("Menu", "Close the active window")},
};
constexpr const char* STAY_ON_TOP = "Stay on &Top";
constexpr const char* CLOSE = "&Close";

// An item's text as Qt shows it, in the language of Qt's own translation.
QString QtItemText(const char* text) {
    return QCoreApplication::translate("QMdiSubWindow", text);
}

QAction* AddKey(QMainWindow& frame, const QKeySequence& key) {
    auto* action = new QAction(&frame);
    action->setShortcut(key);
    action->setShortcutContext(Qt::WindowShortcut);
    frame.addAction(action);
    return action;
}

}  // namespace

void InstallWindowKeys(QMainWindow& frame, QMdiArea& area) {
    QObject::connect(AddKey(frame, QKeySequence(Qt::CTRL | Qt::Key_F6)), &QAction::triggered, &area,
                     [&area] { area.activateNextSubWindow(); });
    QObject::connect(AddKey(frame, QKeySequence(Qt::CTRL | Qt::Key_F4)), &QAction::triggered, &area,
                     [&area] {
                         if (QMdiSubWindow* active = area.activeSubWindow())
                             active->close();
                     });
}

void PrepareSystemMenu(QMdiSubWindow& window) {
    QMenu* menu = window.systemMenu();
    if (!menu)
        return;
    // The menu pops up on its own, so its prompts would reach no status bar: they go through
    // the window, and the idle text comes back once the menu has closed.
    QObject::connect(menu, &QMenu::hovered, &window,
                     [&window](QAction* action) { action->showStatusText(&window); });
    QObject::connect(menu, &QMenu::aboutToHide, &window, [&window] {
        QMetaObject::invokeMethod(
            &window,
            [&window] {
                QStatusTipEvent idle{QString()};
                QCoreApplication::sendEvent(&window, &idle);
            },
            Qt::QueuedConnection);
    });
    for (QAction* action : menu->actions()) {
        if (action->isSeparator())
            continue;
        const QString text = action->text();
        if (text == QtItemText(STAY_ON_TOP)) {
            menu->removeAction(action);
            continue;
        }
        action->setShortcuts({});
        for (const SystemItem& item : SYSTEM_ITEMS) {
            if (text != QtItemText(item.text))
                continue;
            action->setStatusTip(QCoreApplication::translate("Menu", item.prompt));
            const QString ours = QCoreApplication::translate("Menu", item.text);
            action->setText(text == QtItemText(CLOSE) ? ours + QStringLiteral("\tCtrl+F4") : ours);
        }
    }
}

void ActivateFromList(QMdiArea& area, QMdiSubWindow& window) {
    if (window.isMinimized())
        window.showNormal();
    area.setActiveSubWindow(&window);
}
