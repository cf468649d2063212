#include "app/CChildFrame.h"

#include <QCloseEvent>
#include <QCoreApplication>

#include "app/MdiConventions.h"
#include "game/CCorvaneDoc.h"
#include "platform/WindowPlacementQt.h"
#include "verdict/SolverService.h"
#include "view/CCorvaneView.h"

CChildFrame::CChildFrame(std::unique_ptr<CCorvaneDoc> doc, const QIcon& icon)
    : m_doc(std::move(doc)) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowIcon(icon);
    platform::TrackNormalGeometry(*this);
    // Its own menu owns no keys: Ctrl+W belongs to Abort This Game, Ctrl+F4 to the main
    // window, and two owners would leave a key doing nothing.
    PrepareSystemMenu(*this);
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

bool CChildFrame::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window() && watched != this && event->type() == QEvent::WindowTitleChange)
        return false;
    return QMdiSubWindow::eventFilter(watched, event);
}

void CChildFrame::closeEvent(QCloseEvent* event) {
    if (m_destroyed) {
        QMdiSubWindow::closeEvent(event);
        return;
    }
    // An ended game has come back through Destroy already.
    if (!m_closeRequest || !m_closeRequest()) {
        event->ignore();
        return;
    }
    QMdiSubWindow::closeEvent(event);
}

std::vector<CChildFrame*> GameWindowsIn(const QMdiArea& area, QMdiArea::WindowOrder order) {
    std::vector<CChildFrame*> frames;
    for (QMdiSubWindow* window : area.subWindowList(order)) {
        auto* frame = qobject_cast<CChildFrame*>(window);
        if (frame && !frame->IsDestroyed())
            frames.push_back(frame);
    }
    return frames;
}

QString GameTitle(const CCorvaneDoc& doc) {
    return QCoreApplication::translate("Windows", "Game #%1").arg(doc.GameNumber());
}

CChildFrame* ActiveGameWindowIn(const QMdiArea& area) {
    auto* frame = qobject_cast<CChildFrame*>(area.currentSubWindow());
    return frame && !frame->IsDestroyed() && frame->isVisible() ? frame : nullptr;
}
