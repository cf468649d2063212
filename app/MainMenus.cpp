/*
 * Turns the command table into two sets of menus and adds a toolbar, with the router's actions
 * shared among them. The constructor builds both sets once; Show then swaps which one hangs on the
 * menu bar and rewrites the actions' texts. Since the actions are shared, a change made to one for
 * a set or for the toolbar reaches the other places it appears.
 */
#include "app/MainMenus.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

#include "app/AppIcons.h"
#include "app/CommandIds.h"

namespace {

// A menu without a place gets the first one, so MenuPlaces must not be empty.
const MenuPlace& PlaceOf(Menu menu) {
    for (const MenuPlace& place : MenuPlaces()) {
        if (place.m_menu == menu)
            return place;
    }
    return MenuPlaces().front();
}

bool ShownIn(const MenuPlace& place, bool gameMenus) {
    if (place.m_gameOnly && !gameMenus)
        return false;
    // A menu is hidden when a menu above it is for games only, even if it is not marked so itself.
    return !place.m_parent || ShownIn(PlaceOf(*place.m_parent), gameMenus);
}

// The toolbar, left to right: a command with its picture's number, or a separator (-1).
struct ToolbarEntry {
    int id;
    int image;
};
constexpr ToolbarEntry TOOLBAR[] = {
    {cmd::NewGame, 0},  {0, -1}, {cmd::Undo, 1},  {cmd::Redo, 2}, {0, -1}, {cmd::Sound, 3},
    {cmd::AutoPlay, 4}, {0, -1}, {cmd::About, 5},
};

}  // namespace

MainMenus::MainMenus(QMainWindow& window, platform::CommandRouter& router)
    : m_window(window), m_router(router) {
    m_noGameMenus = Build(false);
    m_gameMenus = Build(true);
}

std::vector<QMenu*> MainMenus::Build(bool gameMenus) {
    std::vector<QMenu*> topMenus;
    // The map lives for one call, so the two sets share no QMenu.
    std::map<Menu, QMenu*> built;
    // A menu is made where its first command stands; a submenu inside its parent.
    const auto menuFor = [&](Menu menu, const auto& self) -> QMenu* {
        if (QMenu* existing = built[menu])
            return existing;
        const MenuPlace& place = PlaceOf(menu);
        const QString title = MenuTitle(place);
        QMenu* made = nullptr;
        if (place.m_parent) {
            // The lambda cannot call itself by name, hence self; the parent is made now if none of
            // its own commands has come yet.
            QMenu* parent = self(*place.m_parent, self);
            if (place.m_separatorBefore)
                parent->addSeparator();
            made = parent->addMenu(title);
        } else {
            made = new QMenu(title, &m_window);
            topMenus.push_back(made);
        }
        built[menu] = made;
        return made;
    };
    for (const CommandRow& row : CommandTable()) {
        if (!ShownIn(PlaceOf(row.m_menu), gameMenus) || (row.m_gameOnly && !gameMenus))
            continue;
        QMenu* menu = menuFor(row.m_menu, menuFor);
        if (row.m_separatorBefore)
            menu->addSeparator();
        menu->addAction(m_router.Action(row.m_id));
    }
    if (gameMenus)
        m_windowMenu = built[Menu::Window];
    return topMenus;
}

void MainMenus::Show(bool gameMenus) {
    // m_shown lets a first Show(false) through, since m_showsGameMenus starts false.
    if (m_shown && gameMenus == m_showsGameMenus)
        return;
    m_shown = true;
    m_showsGameMenus = gameMenus;
    // One action serves both sets; its text is the item's text in the set now shown.
    for (const CommandRow& row : CommandTable())
        m_router.Action(row.m_id)->setText(MenuText(row, gameMenus));
    // Clearing takes the menus off the bar without deleting them, so a set can come back later.
    m_window.menuBar()->clear();
    for (QMenu* menu : gameMenus ? m_gameMenus : m_noGameMenus)
        m_window.menuBar()->addMenu(menu);
}

std::vector<QMenu*> MainMenus::TopMenus() const {
    std::vector<QMenu*> menus = m_noGameMenus;
    menus.insert(menus.end(), m_gameMenus.begin(), m_gameMenus.end());
    return menus;
}

QToolBar* BuildToolBar(QMainWindow& window, const platform::CommandRouter& router,
                       QObject& buttonFilter) {
    const std::vector<QIcon> icons = ToolbarIcons();
    // TOOLBAR indexes pictures 0 to 5, so another count gives no toolbar.
    if (icons.size() != 6)
        return nullptr;
    auto* bar = new QToolBar(&window);
    bar->setObjectName(QStringLiteral("toolbar"));
    bar->setMovable(false);
    bar->setFloatable(false);
    bar->setIconSize(QSize(16, 15));
    // Together with the line below, this keeps the player from hiding the bar through the window's
    // context menu.
    bar->toggleViewAction()->setEnabled(false);
    window.setContextMenuPolicy(Qt::NoContextMenu);
    window.addToolBar(Qt::TopToolBarArea, bar);
    for (const ToolbarEntry& entry : TOOLBAR) {
        if (entry.image < 0) {
            bar->addSeparator();
            continue;
        }
        QAction* action = router.Action(entry.id);
        action->setIcon(icons[static_cast<size_t>(entry.image)]);
        // The menu item is the same action and could otherwise show the picture too.
        action->setIconVisibleInMenu(false);
        bar->addAction(action);
        if (QWidget* button = bar->widgetForAction(action))
            button->installEventFilter(&buttonFilter);
    }
    return bar;
}
