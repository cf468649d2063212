#pragma once

#include <map>
#include <vector>

#include <QMainWindow>

#include "app/GameSentence.h"
#include "app/MenuTable.h"
#include "platform/CommandRouter.h"
#include "platform/core/WindowPlacement.h"

class CChildFrame;
class CCorvaneApp;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QToolBar;

// The main window: the MDI area with the game windows, menu 2 or menu 3, the toolbar and
// the one-pane status bar. Owns the command router (one action per command) and handles
// the commands of the main window: Clear Score History, the help commands while no game is
// active, and the window arrangements. Everything else it routes through the application.
class CMainFrame : public QMainWindow, public platform::CommandTarget {
    Q_OBJECT
  public:
    // Reads the stored placement.
    explicit CMainFrame(CCorvaneApp& app);
    ~CMainFrame() override;

    // Builds the MDI area, the actions, the toolbar and the status bar; false on failure.
    bool OnCreate();

    const platform::WindowPlacement& StoredPlacement() const { return m_placement; }

    platform::CommandRouter& Router() { return m_router; }
    QMdiArea& MdiArea() const { return *m_mdiArea; }
    QToolBar& ToolBar() const { return *m_toolBar; }

    // The game windows still open, in the order they were made.
    std::vector<CChildFrame*> GameWindows() const;
    // The active game window, or null.
    CChildFrame* ActiveGameWindow() const;
    void AddGameWindow(CChildFrame& frame);

    void SetStatusText(const QString& text);
    QString StatusText() const;
    // The status bar's sentence is about the active game's verdict as it stands: "Ready"
    // comes back once another game is active or that verdict has changed.
    void TieSentenceToVerdict();
    // The menus now on the menu bar: false for menu 2, true for menu 3.
    bool ShowsGameMenu() const { return m_showsGameMenu; }

    // Switches the menus, the title, the verdict pane and every command state to the
    // active game window.
    void OnActiveGameChanged();
    // While many game windows open at once (the games reopened at start-up), the switch is
    // made once, at the end, not for each window; the same while every game closes at exit.
    void BeginGameWindowBatch() { m_gameWindowBatch = true; }
    void EndGameWindowBatch();
    // Shows the active game's verdict in the pane at the right of the status bar, or hides
    // the pane when no game is active or the player has turned it off.
    void UpdateVerdictPane();

    // CommandTarget: Clear Score History, help, Cascade, Tile, Arrange Icons.
    bool HandlesCommand(int id) const override;
    void OnCommand(int id) override;
    void UpdateCommand(int id, platform::CommandState& state) override;

  protected:
    // OnClose: stores the placement, then closes every game without asking.
    void closeEvent(QCloseEvent* event) override;
    // Menu prompts go into the one pane; an empty one empties it.
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Keeps the title the program set: a maximised game window adds its own to it.
    void changeEvent(QEvent* event) override;

  private:
    void CreateActions();
    bool CreateToolBar();
    bool CreateStatusBar();
    std::vector<QMenu*> BuildMenus(const std::vector<MenuDef>& menus);
    void FillMenu(QMenu& menu, const std::vector<MenuItem>& items);
    void ShowMenus(bool gameMenu);
    void RebuildWindowList(QMenu& menu);
    // Activates a game window chosen from the Window list, if it is still open.
    void ActivateListed(CChildFrame* frame);
    void ChooseFromAllWindows();
    void Cascade();
    void Tile();
    void ArrangeIcons();
    void UpdateTitle();

    CCorvaneApp& m_app;
    platform::WindowPlacement m_placement;
    platform::CommandRouter m_router;
    QMdiArea* m_mdiArea = nullptr;
    QToolBar* m_toolBar = nullptr;
    QLabel* m_statusPane = nullptr;
    QLabel* m_verdictPane = nullptr;
    GameSentence m_gameSentence;
    std::vector<QMenu*> m_noGameMenus;
    std::vector<QMenu*> m_gameMenus;
    QMenu* m_windowMenu = nullptr;
    std::vector<QAction*> m_windowListActions;
    bool m_showsGameMenu = false;
    bool m_menusShown = false;
    bool m_gameWindowBatch = false;
    QString m_title;
};
