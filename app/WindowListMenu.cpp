/*
 * Keeps a list of open games at the end of a menu and brings the chosen one forward. The list is
 * rebuilt from the MDI area whenever the menu is about to show, so nothing has to track games
 * opening, closing or changing title in between. Choices from the menu and from the dialog both
 * end in Activate, which looks the window up again before using it.
 */
#include "app/WindowListMenu.h"

#include <algorithm>

#include <QAction>
#include <QCoreApplication>
#include <QMenu>

#include "app/CChildFrame.h"
#include "app/CMoreWindowsDlg.h"
#include "app/CommandTable.h"
#include "app/MdiConventions.h"
#include "game/CCorvaneDoc.h"

namespace {

constexpr size_t LISTED_WINDOWS = 9;

QString TitleOf(const CChildFrame& frame) {
    return GameTitle(frame.Document());
}

}  // namespace

WindowListMenu::WindowListMenu(QMenu& menu, QMdiArea& area, QWidget& dialogOwner)
    : QObject(&menu), m_menu(menu), m_area(area), m_dialogOwner(dialogOwner) {
    // The menu is also this object's parent, so the two go together.
    connect(&menu, &QMenu::aboutToShow, this, [this] { Rebuild(); });
}

void WindowListMenu::Rebuild() {
    // Removing an action from a menu does not delete it, so both steps are needed. The separator
    // is in m_listed too, and the clear below comes before the early return so that no deleted
    // pointer is met at the next opening.
    for (QAction* action : m_listed) {
        m_menu.removeAction(action);
        delete action;
    }
    m_listed.clear();
    const std::vector<CChildFrame*> frames = GameWindowsIn(m_area);
    if (frames.empty())
        return;
    m_listed.push_back(m_menu.addSeparator());
    const CChildFrame* active = ActiveGameWindowIn(m_area);
    for (size_t i = 0; i < std::min(frames.size(), LISTED_WINDOWS); ++i) {
        CChildFrame* frame = frames[i];
        // The first game becomes "&1 title", with the digit as its access key. The title goes in
        // last, so a "%1" inside it is not replaced.
        QAction* action =
            m_menu.addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(TitleOf(*frame)));
        action->setCheckable(true);
        action->setChecked(frame == active);
        action->setStatusTip(QCoreApplication::translate("Menu", ACTIVATE_WINDOW_PROMPT));
        connect(action, &QAction::triggered, this, [this, frame] { Activate(frame); });
        m_listed.push_back(action);
    }
    if (frames.size() > LISTED_WINDOWS) {
        QAction* more = m_menu.addAction(QCoreApplication::translate("Menu", "&More Windows..."));
        more->setStatusTip(QCoreApplication::translate("Menu", ACTIVATE_WINDOW_PROMPT));
        connect(more, &QAction::triggered, this, [this] { ChooseFromAll(); });
        m_listed.push_back(more);
    }
}

void WindowListMenu::Activate(CChildFrame* frame) {
    // The pointer was captured when the list was made and may be stale by now; it is compared with
    // the open windows before being dereferenced.
    const std::vector<CChildFrame*> frames = GameWindowsIn(m_area);
    if (std::find(frames.begin(), frames.end(), frame) != frames.end())
        ActivateFromList(m_area, *frame);
}

void WindowListMenu::ChooseFromAll() {
    const std::vector<CChildFrame*> frames = GameWindowsIn(m_area);
    const CChildFrame* active = ActiveGameWindowIn(m_area);
    QStringList titles;
    int current = 0;
    for (CChildFrame* frame : frames) {
        // The size before appending is the index this title is about to get.
        if (frame == active)
            current = static_cast<int>(titles.size());
        titles.append(TitleOf(*frame));
    }
    CMoreWindowsDlg dialog(titles, current, &m_dialogOwner);
    // The index refers to the list taken before the dialog ran. Games may have closed meanwhile,
    // which Activate checks for.
    if (dialog.exec() == QDialog::Accepted && dialog.Chosen() >= 0)
        Activate(frames[static_cast<size_t>(dialog.Chosen())]);
}
