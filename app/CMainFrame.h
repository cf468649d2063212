#pragma once

#include <memory>
#include <vector>

#include <QMainWindow>

#include "app/GameSentence.h"

#include "platform/CommandRouter.h"

class CChildFrame;
class MainFrameHost;
class MainMenus;
class QLabel;
class QMdiArea;
class QToolBar;

// The main window: the MDI area with the game windows, the menus for no game or for a
// game, the toolbar and the status bar with its prompt pane and verdict pane. Owns the
// command router, whose actions its menus, toolbar and keys hold.
class CMainFrame : public QMainWindow {
    Q_OBJECT
  public:
    explicit CMainFrame(MainFrameHost& host);
    ~CMainFrame() override;

    // Builds the MDI area, the menus, the toolbar and the status bar over the commands
    // already in the router; false on failure.
    bool OnCreate();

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
    // The status bar's sentence is about the game's verdict as it stands: "Ready" comes back
    // once another game is active or that verdict has changed.
    void TieSentenceToVerdict(CChildFrame& game);
    // Whether the menus for a game are on the menu bar.
    bool ShowsGameMenu() const;

    // Switches the menus, the title, the verdict pane and the commands that follow the
    // active game to the active game window.
    void OnActiveGameChanged();
    // While many game windows open at once (the games reopened at start-up), the switch is
    // made once, at the end, not for each window; the same while every game closes at exit.
    void BeginGameWindowBatch() { m_gameWindowBatch = true; }
    void EndGameWindowBatch();
    // Shows the active game's verdict in the pane at the right of the status bar, or hides
    // the pane when no game is active or the player has turned it off.
    void UpdateVerdictPane();
    // The pane while New Game waits for a winnable deal: "Thinking…" (when it is shown).
    void ShowVerdictThinking();

  protected:
    void closeEvent(QCloseEvent* event) override;
    // Menu prompts go into the one pane; an empty one empties it.
    bool event(QEvent* event) override;
    // Keeps the toolbar's buttons without tool tips and prompts.
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Keeps the title the program set: a maximised game window adds its own to it.
    void changeEvent(QEvent* event) override;

  private:
    void CreateStatusBar();
    void UpdateTitle();

    MainFrameHost& m_host;
    platform::CommandRouter m_router;
    QMdiArea* m_mdiArea = nullptr;
    QToolBar* m_toolBar = nullptr;
    QLabel* m_statusPane = nullptr;
    QLabel* m_verdictPane = nullptr;
    GameSentence m_gameSentence;
    std::unique_ptr<MainMenus> m_menus;
    bool m_gameWindowBatch = false;
    QString m_title;
};
