// Dragging cards with the left button, and where every drop of the player is played or
// refused.
#include "view/CCorvaneView.h"

#include <QMouseEvent>

#include "game/CCorvaneDoc.h"
#include "view/HitTest.h"
#include "view/RefusalSentence.h"
#include "view/ViewHost.h"

namespace {

constexpr const char* NO_DESTINATION = "No destination for cards was found.";
constexpr const char* WINNER = "We have a winner!";

}  // namespace

void CCorvaneView::mousePressEvent(QMouseEvent* event) {
    m_cursor.Hide();
    FollowCursor();
    if (event->button() == Qt::LeftButton)
        OnLButtonDown(event->position().toPoint());
}

void CCorvaneView::mouseMoveEvent(QMouseEvent* event) {
    if (m_dragging)
        MoveImage(event->position().toPoint());
}

void CCorvaneView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        OnLButtonUp(event->position().toPoint());
}

void CCorvaneView::OnLButtonDown(QPoint p) {
    if (m_dragging)
        return;
    // The drag image lifts its background from the surface.
    EndHint();
    int pile = -1;
    int index = -1;
    if (!HitTest(m_doc, Metrics(), p.x(), p.y(), pile, index))
        return;
    // Cards never come back from a home by hand.
    if (IsHome(pile) || m_doc.TopCard(pile) == 0)
        return;
    m_pendingStep = UndoStep(pile, index, -1, -1);
    if (!BuildDragImage(m_doc, Images(), m_pendingStep, m_dragImage))
        return;
    HoldSurface();
    DrawIfStale();
    if (m_host.Record().m_sound != 0)
        m_host.PlayGameSound(SoundId::PickUp);
    // The press itself holds the pointer for this widget until the release.
    m_lastPoint = p;
    SetDragging(true);
}

void CCorvaneView::OnLButtonUp(QPoint p) {
    if (!m_dragging)
        return;
    SetDragging(false);
    EndImage(p);

    Drop(FindDestination(p));
}

void CCorvaneView::Drop(bool found) {
    MoveRefusal refusal;
    bool allowed = found && m_doc.IsValidMove(m_pendingStep, refusal);
    std::string message = allowed ? std::string() : RefusalSentence(refusal).toStdString();
    if (allowed) {
        message = m_host.RefuseLosingMove(m_doc, m_pendingStep);
        allowed = message.empty();
    }
    if (allowed)
        DropSucceeded();
    else
        DropFailed(found, message);
    m_lastPoint = QPoint(0, 0);
}

bool CCorvaneView::FindDestination(QPoint p) {
    const CardMetrics metrics = Metrics();
    const int x = m_dragImage.x;
    const int y = m_dragImage.y;
    // The corners of one card, whatever the image holds; the first allowed one wins, and
    // otherwise the last pile hit stays the destination.
    const QPoint corners[] = {
        {x, y}, {x + metrics.W, y}, {x + metrics.W, y + metrics.H}, {x, y + metrics.H}};
    bool found = false;
    for (const QPoint& corner : corners) {
        HitTest(m_doc, metrics, corner.x(), corner.y(), m_pendingStep.m_toPile,
                m_pendingStep.m_toIndex);
        if (m_doc.IsValidMove(m_pendingStep)) {
            found = true;
            break;
        }
    }
    if (!found)
        found =
            HitTest(m_doc, metrics, p.x(), p.y(), m_pendingStep.m_toPile, m_pendingStep.m_toIndex);
    // Cards land on top of a column or home, wherever over it they were let go.
    if (IsColumn(m_pendingStep.m_toPile) || IsHome(m_pendingStep.m_toPile)) {
        m_pendingStep.m_toIndex = m_doc.PileCount(m_pendingStep.m_toPile);
        found = true;
    }
    return found;
}

void CCorvaneView::DropSucceeded() {
    // This view is told of the move like every other one, and lands its image then.
    m_landing = true;
    m_doc.PlayMove(m_pendingStep);
    m_landing = false;
    if (m_host.Record().m_sound != 0)
        m_host.PlayGameSound(SoundId::Drop);
    m_doc.AutoPlay();
    if (m_doc.IsWon()) {
        SetStatus(WINNER);
        m_host.GameWon(m_doc);
    } else {
        SetStatus(READY);
    }
}

void CCorvaneView::DropFailed(bool found, const std::string& message) {
    if (!found)
        SetStatus(NO_DESTINATION);
    else if (m_pendingStep.m_toPile == m_pendingStep.m_fromPile)
        SetStatus(READY);
    else
        SetStatus(message);
    m_lastPoint = QPoint(m_dragImage.x, m_dragImage.y);
    MoveImage(QPoint(m_dragImage.originX, m_dragImage.originY));
    FreeDragImage(m_dragImage);
    RedrawAfterFractionalGlide();
}
