#include "app/CChildFrame.h"

#include <QCloseEvent>

#include "app/AppIcons.h"
#include "game/CCorvaneDoc.h"
#include "platform/WindowPlacementQt.h"
#include "view/CCorvaneView.h"

CChildFrame::CChildFrame(std::unique_ptr<CCorvaneDoc> doc) : m_doc(std::move(doc)) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowIcon(GameIcon());
    platform::TrackNormalGeometry(*this);
}

CChildFrame::~CChildFrame() {
    // The view detaches from its document as it goes, so it must go first.
    delete m_view;
    m_view = nullptr;
    m_doc.reset();
}

void CChildFrame::SetView(CCorvaneView* view) {
    m_view = view;
    setWidget(view);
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
