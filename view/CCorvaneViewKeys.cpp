// Keyboard play and the double-click: both take their cards where they lie and drop them
// the way a drag does.
#include "view/CCorvaneView.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include "game/CCorvaneDoc.h"
#include "view/HitTest.h"
#include "view/SendHome.h"
#include "view/ViewHost.h"

void CCorvaneView::keyPressEvent(QKeyEvent* event) {
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (m_dragging || modifiers != Qt::NoModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    const KeyboardCursor::Result result = m_cursor.OnKey(event->key(), m_doc, Metrics());
    switch (result.action) {
        case KeyboardCursor::Action::None:
            QWidget::keyPressEvent(event);
            return;
        case KeyboardCursor::Action::Moved:
            break;
        case KeyboardCursor::Action::PickedUp:
            if (m_host.Record().m_sound != 0)
                m_host.PlayGameSound(SoundId::PickUp);
            break;
        case KeyboardCursor::Action::PutBack:
            m_announcer.Say(QCoreApplication::translate("Table", "Put back").toStdString());
            break;
        case KeyboardCursor::Action::Drop:
            DropFromSource(result.step);
            break;
        case KeyboardCursor::Action::SendHome:
            SendHome(m_cursor.Pile());
            break;
    }
    FollowCursor();
}

void CCorvaneView::mouseDoubleClickEvent(QMouseEvent* event) {
    // The press before it has picked the card up and its release put it back; this one
    // starts no drag of its own.
    if (event->button() != Qt::LeftButton || m_dragging)
        return;
    int pile = -1;
    int index = -1;
    const QPoint p = event->position().toPoint();
    if (HitTest(m_doc, Metrics(), p.x(), p.y(), pile, index))
        SendHome(pile);
}

void CCorvaneView::SendHome(PileId pile) {
    UndoStep step;
    if (FindSendHomeStep(m_doc, pile, step))
        DropFromSource(step);
}

void CCorvaneView::DropFromSource(const UndoStep& step) {
    // The drag image lifts its background from the surface.
    EndHint();
    m_pendingStep = step;
    if (!BuildDragImage(m_doc, Images(), m_pendingStep, m_dragImage))
        return;
    HoldSurface();
    DrawIfStale();
    Drop(true);
}

void CCorvaneView::FollowCursor() {
    // Drags and glides call this at every step; with the cursor hidden there is nothing to do.
    if (!m_cursor.IsShown() && m_cursorFrames.isEmpty())
        return;
    const QRegion frames = m_cursor.Frames(m_doc, Metrics());
    if (frames != m_cursorFrames) {
        update(frames | m_cursorFrames);
        m_cursorFrames = frames;
    }
    m_announcer.FollowCursor(m_cursor);
}
