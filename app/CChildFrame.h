#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <QIcon>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "platform/core/WindowPlacement.h"

class CCorvaneDoc;
class CCorvaneView;
class SolverService;

// The window of one game. Owns the game's document, its one view and its solver service,
// and destroys both before the document. The player's close goes through the close request
// (which may ask the player); the application's own close of a game (Abort, a won game,
// the exit) destroys the window without asking.
class CChildFrame : public QMdiSubWindow {
    Q_OBJECT
  public:
    // icon is shared by every game window, so that it is read once.
    CChildFrame(std::unique_ptr<CCorvaneDoc> doc, const QIcon& icon);
    ~CChildFrame() override;

    CCorvaneDoc& Document() const { return *m_doc; }
    CCorvaneView* View() const { return m_view; }
    // Puts the view into the window; call once.
    void SetView(CCorvaneView* view);
    // The live verdict of this game; null until set.
    SolverService* Solver() const { return m_solver.get(); }
    void SetSolver(std::unique_ptr<SolverService> solver);

    // The placement the window takes when it is shown.
    void SetPlacement(const platform::WindowPlacement& placement) { m_placement = placement; }
    const platform::WindowPlacement& Placement() const { return m_placement; }

    // What the player's close of this window asks: true when the game has ended and the
    // window may go.
    void SetCloseRequest(std::function<bool()> request) { m_closeRequest = std::move(request); }

    // The game has ended: the window goes, without asking. Takes effect at once; the
    // memory goes when control returns to the event loop.
    void Destroy();
    bool IsDestroyed() const { return m_destroyed; }

  protected:
    void closeEvent(QCloseEvent* event) override;
    // While maximised, the sub-window would append " - [title]" to the main window's title at
    // every change of it; the main window's title is the program's own.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    std::unique_ptr<CCorvaneDoc> m_doc;
    CCorvaneView* m_view = nullptr;
    std::unique_ptr<SolverService> m_solver;
    platform::WindowPlacement m_placement;
    std::function<bool()> m_closeRequest;
    bool m_destroyed = false;
};

// The game windows of an area that are still open, in the given order.
std::vector<CChildFrame*> GameWindowsIn(const QMdiArea& area,
                                        QMdiArea::WindowOrder order = QMdiArea::CreationOrder);
// The area's active game window, or null when none is shown.
CChildFrame* ActiveGameWindowIn(const QMdiArea& area);

// A game's window title, "Game #12345", in the language installed.
QString GameTitle(const CCorvaneDoc& doc);
