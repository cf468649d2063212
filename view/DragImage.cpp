#include "view/DragImage.h"

#include <algorithm>
#include <utility>

#include "game/CCorvaneDoc.h"
#include "view/CardImageSet.h"
#include "view/TablePainter.h"

namespace {

platform::Surface TableColoured(int width, int height) {
    platform::Surface surface(width, height);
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

// The background is kept wrapped around: the pixel under screen point (X, Y) of the
// image's rectangle lives at ((X - originX) mod width, (Y - originY) mod height), wherever
// the rectangle is now. A pixel that stays covered during a move keeps its place, so a
// move writes only the strips it uncovers and covers, never the whole rectangle.
int Wrap(int value, int size) {
    const int rest = value % size;
    return rest < 0 ? rest + size : rest;
}

// Calls copy(part, slotX, slotY) for each part of a screen rectangle, no larger than the
// image, with the place where the part starts in the wrapped background.
template <typename Copy>
void ForEachWrappedPart(const DragImage& drag, const QRect& r, Copy copy) {
    const int slotX = Wrap(r.x() - drag.originX, drag.width);
    const int slotY = Wrap(r.y() - drag.originY, drag.height);
    const int w = std::min(r.width(), drag.width - slotX);
    const int h = std::min(r.height(), drag.height - slotY);
    copy(QRect(r.x(), r.y(), w, h), slotX, slotY);
    if (w < r.width())
        copy(QRect(r.x() + w, r.y(), r.width() - w, h), 0, slotY);
    if (h < r.height())
        copy(QRect(r.x(), r.y() + h, w, r.height() - h), slotX, 0);
    if (w < r.width() && h < r.height())
        copy(QRect(r.x() + w, r.y() + h, r.width() - w, r.height() - h), 0, 0);
}

// Moves the image by (-dx, -dy) from where it lies now.
TouchedArea Composite(DragImage& drag, platform::Surface& screen, int dx, int dy) {
    const int w = drag.width;
    const int h = drag.height;
    const QRect oldRect(drag.x, drag.y, w, h);
    drag.x -= dx;
    drag.y -= dy;
    const QRect newRect(drag.x, drag.y, w, h);

    // The uncovered part of the old rectangle shows what lay beneath again; only then
    // does the newly covered part take over the places those pixels held in the
    // background, which are the same places.
    TouchedArea touched;
    touched.Add(newRect);
    AddDifference(touched, oldRect, newRect);
    for (int i = 1; i < touched.count; ++i) {
        ForEachWrappedPart(drag, touched.rects[i], [&](const QRect& part, int sx, int sy) {
            screen.BitBlt(part.x(), part.y(), part.width(), part.height(), drag.background, sx, sy);
        });
    }
    TouchedArea covered;
    AddDifference(covered, newRect, oldRect);
    for (int i = 0; i < covered.count; ++i) {
        ForEachWrappedPart(drag, covered.rects[i], [&](const QRect& part, int sx, int sy) {
            drag.background.BitBlt(sx, sy, part.width(), part.height(), screen, part.x(), part.y());
        });
    }

    screen.BitBlt(drag.x, drag.y, w, h, drag.image);
    for (const auto& [px, py] : CornerPixels(w, h)) {
        const int x = drag.x + px;
        const int y = drag.y + py;
        screen.SetPixel(
            x, y, drag.background.GetPixel(Wrap(x - drag.originX, w), Wrap(y - drag.originY, h)));
    }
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
        image = TableColoured(metrics.W, metrics.H);
        background = TableColoured(metrics.W, metrics.H);
        images.DrawCard(image, card, 0, 0);
        images.DrawCard(background, EMPTY_WORKSPACE_CODE, 0, 0);
    } else if (IsHome(source)) {
        const CardCode card = doc.CardAt(source, index);
        if (index < 0 || card == 0)
            return false;
        image = TableColoured(metrics.W, metrics.H);
        background = TableColoured(metrics.W, metrics.H);
        images.DrawCard(image, card, 0, 0);
        images.DrawCard(background, index > 0 ? doc.CardAt(source, index - 1) : BACK_IMAGE_CODE, 0,
                        0);
    } else if (IsColumn(source)) {
        const int count = doc.PileCount(source);
        if (index < 0 || index >= count)
            return false;
        const int height = metrics.H + (count - index - 1) * metrics.fanStep();
        image = TableColoured(metrics.W, height);
        background = TableColoured(metrics.W, height);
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
