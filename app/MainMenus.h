#pragma once

#include <map>
#include <vector>

#include "app/CommandTable.h"

class QMainWindow;
class QMenu;
class QObject;
class QToolBar;

// The menu bar's two sets of menus, built from the command table: one while no game window
// is open, one while a game is. Every item is the router's action, so an item, its toolbar
// button and its keys show one state.
class MainMenus {
  public:
    MainMenus(QMainWindow& window, platform::CommandRouter& router);

    // Puts a set on the menu bar, each item with its text for that set.
    void Show(bool gameMenus);
    bool ShowsGameMenus() const { return m_showsGameMenus; }
    // Every menu of the menu bar, of both sets, top level first.
    std::vector<QMenu*> TopMenus() const;
    // The game set's Window menu, to which the list of games is added.
    QMenu* WindowMenu() const { return m_windowMenu; }

  private:
    std::vector<QMenu*> Build(bool gameMenus);

    QMainWindow& m_window;
    platform::CommandRouter& m_router;
    std::vector<QMenu*> m_noGameMenus;
    std::vector<QMenu*> m_gameMenus;
    QMenu* m_windowMenu = nullptr;
    bool m_showsGameMenus = false;
    bool m_shown = false;
};

// The toolbar of nine fixed entries, on the router's actions. Its buttons' events go
// through the filter first (which keeps them without tool tips and prompts). Null when its
// pictures are missing.
QToolBar* BuildToolBar(QMainWindow& window, const platform::CommandRouter& router,
                       QObject& buttonFilter);
