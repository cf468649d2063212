#include "app/CChildFrame.h"

#include <QAction>
#include <QCloseEvent>
#include <QKeySequence>
#include <QMenu>

#include "game/CCorvaneDoc.h"
#include "platform/WindowPlacementQt.h"
#include "view/CCorvaneView.h"
#include "view/SolverService.h"

CChildFrame::CChildFrame(std::unique_ptr<CCorvaneDoc> doc, const QIcon& icon)
    : m_doc(std::move(doc)) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowIcon(icon);
    platform::TrackNormalGeometry(*this);
    // The window's own menu closes it with Ctrl+W as well on some desktops; that key
    // belongs to Abort This Game, and two owners would leave it doing nothing.
    if (QMenu* menu = systemMenu()) {
        const QKeySequence abortKey(Qt::CTRL | Qt::Key_W);
        for (QAction* action : menu->actions()) {
            QList<QKeySequence> keys = action->shortcuts();
            if (keys.removeAll(abortKey) > 0)
                action->setShortcuts(keys);
        }
    }
}

CChildFrame::~CChildFrame() {
    // The view and the solver detach from their document as they go, so they must go first.
    delete m_view;
    m_view = nullptr;
    m_solver.reset();
    m_doc.reset();
}

void CChildFrame::SetView(CCorvaneView* view) {
    m_view = view;
    setWidget(view);
}

void CChildFrame::SetSolver(std::unique_ptr<SolverService> solver) {
    m_solver = std::move(solver);
}

void CChildFrame::Destroy() {
    m_destroyed = true;
    hide();
    close();
}

void CChildFrame::closeEvent(QCloseEvent* event) {
    if (m_destroyed) {
        QMdiSubWindow::closeEvent(event);
        return;
    }
    if (!m_doc->CanCloseFrame()) {
        event->ignore();
        return;
    }
    // Counts the loss or saves the game, then comes back through Destroy.
    m_doc->OnCloseDocument();
    QMdiSubWindow::closeEvent(event);
}
