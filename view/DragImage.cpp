#include "view/DragImage.h"

#include <utility>

#include "game/CCorvaneDoc.h"
#include "view/CardImageSet.h"
#include "view/TablePainter.h"

namespace {

platform::Surface TableColoured(int width, int height, double ratio) {
    platform::Surface surface(width, height, ratio);
    surface.FillRect(0, 0, width, height, TABLE_COLOUR);
    return surface;
}

// What is left of a when b is taken away, as up to four rectangles.
void AddDifference(TouchedArea& area, const QRect& a, const QRect& b) {
    const QRect common = a.intersected(b);
    if (common.isEmpty()) {
        area.Add(a);
        return;
    }
    area.Add(QRect(a.left(), a.top(), a.width(), common.top() - a.top()));
    area.Add(QRect(a.left(), common.bottom() + 1, a.width(), a.bottom() - common.bottom()));
    area.Add(QRect(a.left(), common.top(), common.left() - a.left(), common.height()));
    area.Add(QRect(common.right() + 1, common.top(), a.right() - common.right(), common.height()));
}

// The pixels that DrawCard left in the table colour on the image: the top corners of its
// first card and the bottom corners of its last. On screen they show what lies beneath.
constexpr std::array<std::pair<int, int>, 12> CornerPixels(int w, int h) {
    return {{{0, 0},
             {1, 0},
             {0, 1},
             {w - 1, 0},
             {w - 2, 0},
             {w - 1, 1},
             {w - 1, h - 1},
             {w - 2, h - 1},
             {w - 1, h - 2},
             {0, h - 1},
             {1, h - 1},
             {0, h - 2}}};
}

// Moves the image by (-dx, -dy) from where it lies now.
TouchedArea Composite(DragImage& drag, platform::Surface& screen, int dx, int dy) {
    const int w = drag.width;
    const int h = drag.height;
    const QRect oldRect(drag.x, drag.y, w, h);
    drag.x -= dx;
    drag.y -= dy;
    const QRect newRect(drag.x, drag.y, w, h);

    // The new background: the screen under the new rectangle, except where the old image
    // lay, which the old background describes. Each pixel is written once.
    platform::Surface& next = drag.spare;
    if (next.Width() != w || next.Height() != h || next.Ratio() != drag.image.Ratio())
        next = platform::Surface(w, h, drag.image.Ratio());
    TouchedArea fresh;
    AddDifference(fresh, newRect, oldRect);
    for (int i = 0; i < fresh.count; ++i) {
        const QRect& r = fresh.rects[i];
        next.BitBlt(r.x() - drag.x, r.y() - drag.y, r.width(), r.height(), screen, r.x(), r.y());
    }
    next.BitBlt(dx, dy, w, h, drag.background);

    // The uncovered part of the old rectangle shows the table again; the overlap is
    // covered by the image anyway.
    TouchedArea touched;
    touched.Add(newRect);
    AddDifference(touched, oldRect, newRect);
    for (int i = 1; i < touched.count; ++i) {
        const QRect& r = touched.rects[i];
        screen.BitBlt(r.x(), r.y(), r.width(), r.height(), drag.background, r.x() - oldRect.x(),
                      r.y() - oldRect.y());
    }
    screen.BitBlt(drag.x, drag.y, w, h, drag.image);
    for (const auto& [px, py] : CornerPixels(w, h)) {
        if (next.Contains(px, py))
            screen.BitBlt(drag.x + px, drag.y + py, 1, 1, next, px, py);
    }

    std::swap(drag.background, next);
    return touched;
}

}  // namespace

void TouchedArea::Add(const QRect& rect) {
    if (!rect.isEmpty())
        rects[count++] = rect;
}

bool BuildDragImage(const CCorvaneDoc& doc, const CardImageSet& images, const UndoStep& step,
                    DragImage& drag) {
    const CardMetrics metrics{images.CardWidth(), images.CardHeight()};
    if (metrics.W <= 0 || metrics.H <= 0)
        return false;
    const double ratio = images.DevicePixelRatio();
    const PileId source = step.m_fromPile;
    const int index = step.m_fromIndex;
    int x = 0;
    int y = 0;
    PilePosition(metrics, source, index, x, y);

    platform::Surface image;
    platform::Surface background;
    if (IsWorkspace(source)) {
        const CardCode card = doc.TopCard(source);
        if (card == 0)
            return false;
        image = TableColoured(metrics.W, metrics.H, ratio);
        background = TableColoured(metrics.W, metrics.H, ratio);
        images.DrawCard(image, card, 0, 0);
        images.DrawCard(background, EMPTY_WORKSPACE_CODE, 0, 0);
    } else if (IsHome(source)) {
        const CardCode card = doc.CardAt(source, index);
        if (index < 0 || card == 0)
            return false;
        image = TableColoured(metrics.W, metrics.H, ratio);
        background = TableColoured(metrics.W, metrics.H, ratio);
        images.DrawCard(image, card, 0, 0);
        images.DrawCard(background, index > 0 ? doc.CardAt(source, index - 1) : BACK_IMAGE_CODE, 0,
                        0);
    } else if (IsColumn(source)) {
        const int count = doc.PileCount(source);
        if (index < 0 || index >= count)
            return false;
        const int height = metrics.H + (count - index - 1) * metrics.fanStep();
        image = TableColoured(metrics.W, height, ratio);
        background = TableColoured(metrics.W, height, ratio);
        for (int k = index; k < count; ++k)
            images.DrawCard(image, doc.CardAt(source, k), 0, (k - index) * metrics.fanStep());
        // The card below the run shows its lower part, as the column's new top card.
        if (index > 0)
            images.DrawCard(background, doc.CardAt(source, index - 1), 0, -metrics.fanStep());
    } else {
        return false;
    }
    if (image.IsNull() || background.IsNull())
        return false;

    drag.x = drag.originX = x;
    drag.y = drag.originY = y;
    drag.width = image.Width();
    drag.height = image.Height();
    drag.image = std::move(image);
    drag.background = std::move(background);
    return true;
}

TouchedArea MoveDragImage(DragImage& drag, platform::Surface& screen, QPoint& lastPoint, QPoint q) {
    const QPoint delta = lastPoint - q;
    lastPoint = q;
    return Composite(drag, screen, delta.x(), delta.y());
}

TouchedArea EndDragImage(DragImage& drag, platform::Surface& screen, const QPoint& lastPoint,
                         QPoint q) {
    if (q == lastPoint)
        return {};
    const QPoint delta = lastPoint - q;
    return Composite(drag, screen, delta.x(), delta.y());
}

void FreeDragImage(DragImage& drag) {
    drag.image = platform::Surface();
    drag.background = platform::Surface();
    drag.spare = platform::Surface();
}

std::vector<QPoint> GlidePoints(QPoint s, QPoint t, int n) {
    const int ddx = (t.x() - s.x()) / n;
    const int ddy = (t.y() - s.y()) / n;
    std::vector<QPoint> points;
    QPoint c = s;
    for (int i = 0; i < n; ++i) {
        c += QPoint(ddx, ddy);
        points.push_back(c);
    }
    return points;
}
