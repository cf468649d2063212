// The view's window surface: which views keep one between paints, drawing the table into
// it, painting it on screen, and following the window's size and device pixel ratio.
#include "view/CCorvaneView.h"

#include <QPaintEvent>
#include <QPainter>
#include <QRegion>

#include <algorithm>
#include <vector>

#include "view/CardImageSet.h"
#include "view/OffscreenBuffer.h"
#include "view/TablePainter.h"
#include "view/ViewHost.h"

namespace {

// A paint of more rectangles than this draws the table once, in the box around them.
constexpr int MOST_STRIPS_DRAWN_APART = 4;

// The views that keep their surface between paints, the one drawn or dragged in last
// first. Two: a drag in one view glides its moves in another view of the same game.
constexpr size_t KEPT_SURFACES = 2;
std::vector<CCorvaneView*>& ViewsWithSurface() {
    static std::vector<CCorvaneView*> views;
    return views;
}

}  // namespace

// The view draws into a surface of its own from now on, and the view that drew or dragged
// least recently lets its surface go, unless its cards are moving or it shows a hint.
void CCorvaneView::HoldSurface() {
    std::vector<CCorvaneView*>& views = ViewsWithSurface();
    std::erase(views, this);
    views.insert(views.begin(), this);
    for (size_t i = views.size(); i-- > KEPT_SURFACES;) {
        if (views[i]->m_dragImage.IsNull() && !views[i]->m_hint.IsShown())
            views[i]->ReleaseSurface();
    }
    if (m_surface.Width() != width() || m_surface.Height() != height() ||
        m_surface.Ratio() != m_host.Images().DevicePixelRatio()) {
        m_surface = platform::Surface(width(), height(), m_host.Images().DevicePixelRatio());
        m_stale = true;
    }
}

void CCorvaneView::ReleaseSurface() {
    std::erase(ViewsWithSurface(), this);
    m_surface = platform::Surface();
}

void CCorvaneView::Invalidate() {
    // The table is drawn anew, highlight and all.
    m_hint.Discard();
    m_stale = true;
    if (!isVisible())
        return;
    HoldSurface();
    DrawIfStale();
    update();
    FollowCursor();
}

void CCorvaneView::MarkStale() {
    m_hint.Discard();
    m_stale = true;
    update();
}

void CCorvaneView::DrawIfStale() {
    FollowDevicePixelRatio();
    FollowDeck();
    if (!m_stale || m_surface.IsNull())
        return;
    m_stale = false;
    OnDraw(m_surface);
}

const platform::Surface& CCorvaneView::WindowSurface() {
    HoldSurface();
    DrawIfStale();
    return m_surface;
}

void CCorvaneView::OnDraw(platform::Surface& target) {
    OffscreenBuffer buffer(target, rect(), m_host.PaintSpare());
    platform::Surface* surface = buffer.GetSurface();
    if (surface == nullptr)
        return;
    DrawTable(*surface, rect(), m_doc, Images());
    buffer.Finish();
}

void CCorvaneView::paintEvent(QPaintEvent* event) {
    // A window moved to a screen of another ratio is painted whole, at the new ratio.
    DrawIfStale();
    // A view without a surface of its own draws the table into the shared spare.
    const platform::Surface* shown = &m_surface;
    if (m_surface.IsNull()) {
        platform::Surface& spare = m_host.PaintSpare();
        if (spare.Width() != width() || spare.Height() != height() ||
            spare.Ratio() != m_host.Images().DevicePixelRatio())
            spare = platform::Surface(width(), height(), m_host.Images().DevicePixelRatio());
        // Only what is shown is drawn: a window under others shows a few strips of its table.
        const QRegion& region = event->region();
        if (region.rectCount() <= MOST_STRIPS_DRAWN_APART) {
            for (const QRect& r : region)
                DrawTable(spare, r, m_doc, Images());
        } else {
            DrawTable(spare, region.boundingRect(), m_doc, Images());
        }
        shown = &spare;
    }
    QPainter painter(this);
    // Between the built-in ratios (1.25, say) the next sharper surface is scaled down.
    if (devicePixelRatioF() != shown->Ratio())
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (const QRect& r : event->region())
        painter.drawImage(r, shown->Image(), shown->DeviceRect(r));
    if (m_cursor.IsShown())
        m_cursor.Paint(painter, m_doc, Metrics());
}

void CCorvaneView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // A surface always matches the client area; the table keeps its place.
    m_hint.Discard();
    m_stale = true;
    if (m_surface.IsNull())
        return;
    m_surface = platform::Surface(width(), height(), m_host.Images().DevicePixelRatio());
    if (isVisible())
        DrawIfStale();
}

void CCorvaneView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    DrawIfStale();
}

void CCorvaneView::FollowDevicePixelRatio() {
    // A drag or a glide ends at the ratio it began with; the next paint catches up.
    if (!m_dragImage.IsNull())
        return;
    m_host.UseDevicePixelRatio(devicePixelRatioF());
    const double ratio = m_host.Images().DevicePixelRatio();
    // A view without a surface of its own takes the ratio when it holds one again.
    if (m_surface.IsNull() || m_surface.Ratio() == ratio)
        return;
    m_surface = platform::Surface(width(), height(), ratio);
    m_hint.Discard();
    m_stale = true;
}

const CardImageSet& CCorvaneView::Images() const {
    return m_deck.IsActive() ? m_deck.Images() : m_host.Images();
}

void CCorvaneView::FollowDeck() {
    // A drag or a glide ends with the pictures it began with; the next paint catches up.
    if (!m_dragImage.IsNull())
        return;
    if (m_deck.Follow(m_host.CardsLook(), m_host.Decks(), m_host.Images(), size())) {
        m_hint.Discard();
        m_stale = true;
    }
}
