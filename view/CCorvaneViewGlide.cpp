// Moving pictures: the glide of a step, the landing of the view's own drop, and the hint's
// highlight.
#include "view/CCorvaneView.h"

#include <QRegion>

#include <algorithm>

#include "game/CCorvaneDoc.h"
#include "view/CardImageSet.h"
#include "view/CardsRect.h"
#include "view/ViewHost.h"

namespace {

QPoint PointOf(const CardMetrics& metrics, PileId pile, int index) {
    int x = 0;
    int y = 0;
    PilePosition(metrics, pile, index, x, y);
    return {x, y};
}

}  // namespace

bool CCorvaneView::AnimateStep(const UndoStep& step) {
    const int steps = m_host.Record().m_autoPlayAnim != 0 ? 10 : 1;
    FollowDevicePixelRatio();
    if (!BuildDragImage(m_doc, Images(), step, m_dragImage))
        return false;
    // The glide lifts its background from the surface.
    EndHint();
    HoldSurface();
    DrawIfStale();
    const CardMetrics metrics = Metrics();
    const QPoint s = PointOf(metrics, step.m_fromPile, step.m_fromIndex);
    const QPoint t = PointOf(metrics, step.m_toPile, step.m_toIndex);
    m_lastPoint = s;
    for (const QPoint& c : GlidePoints(s, t, steps))
        MoveImage(c);
    // The truncated steps may fall short; this lands the image exactly.
    EndImage(t);
    FreeDragImage(m_dragImage);
    RedrawAfterFractionalGlide();
    return true;
}

void CCorvaneView::LandDrop(const UndoStep& step) {
    m_lastPoint = QPoint(m_dragImage.x, m_dragImage.y);
    MoveImage(PointOf(Metrics(), step.m_toPile, step.m_toIndex));
    FreeDragImage(m_dragImage);
    RedrawAfterFractionalGlide();
}

void CCorvaneView::RedrawAfterFractionalGlide() {
    // At a ratio such as 1.5 the device pixels of a moved picture may fall one pixel off
    // those of the table beneath; a fresh draw puts every seam right once the step is done.
    const double ratio = m_surface.Ratio();
    if (ratio != static_cast<int>(ratio))
        MarkStale();
}

void CCorvaneView::Show(const TouchedArea& area) {
    if (area.count == 0)
        return;
    QRegion region;
    for (int i = 0; i < area.count; ++i)
        region += area.rects[i];
    // At once: an animation runs inside one event and must be seen step by step.
    repaint(region);
    FollowCursor();
}

void CCorvaneView::MoveImage(QPoint q) {
    Show(MoveDragImage(m_dragImage, m_surface, m_lastPoint, q));
}

void CCorvaneView::EndImage(QPoint q) {
    Show(EndDragImage(m_dragImage, m_surface, m_lastPoint, q));
}

bool CCorvaneView::ShowHint(const UndoStep& step) {
    if (m_dragging)
        return false;
    HoldSurface();
    DrawIfStale();
    const CardMetrics metrics = Metrics();
    const int toIndex = IsColumn(step.m_toPile) ? std::max(step.m_toIndex - 1, 0) : 0;
    const QRegion region =
        m_hint.Show(m_surface, {CardsRect(metrics, m_doc, step.m_fromPile, step.m_fromIndex),
                                CardsRect(metrics, m_doc, step.m_toPile, toIndex)});
    repaint(region);
    m_hintTimer.start();
    return true;
}

void CCorvaneView::SetHintDuration(std::chrono::milliseconds duration) {
    m_hintTimer.setInterval(duration);
}

void CCorvaneView::EndHint() {
    m_hintTimer.stop();
    const QRegion region = m_hint.Restore(m_surface);
    if (!region.isEmpty())
        repaint(region);
}
