/*
 * Places the game windows of an MDI area for the cascade, tile and icon arrangements. Cascading
 * and tiling note the active window first and activate it again at the end, and tiling finishes by
 * lining up the icons.
 */
#include "app/ArrangeWindows.h"

#include <algorithm>
#include <vector>

#include <QMdiArea>
#include <QStyle>

#include "app/CChildFrame.h"
#include "app/TileWindows.h"

namespace {

constexpr int MINIMISED_WIDTH = 160;

}  // namespace

void CascadeGameWindows(QMdiArea& area) {
    std::vector<CChildFrame*> frames = GameWindowsIn(area, QMdiArea::CreationOrder);
    CChildFrame* active = ActiveGameWindowIn(area);
    // Moves the active window to the end and keeps the creation order of the others, so it is
    // raised last.
    std::stable_partition(frames.begin(), frames.end(),
                          [active](CChildFrame* f) { return f != active; });
    const int step = area.style()->pixelMetric(QStyle::PM_TitleBarHeight) + 4;
    int offset = 0;
    for (CChildFrame* frame : frames) {
        if (frame->isMinimized())
            continue;
        // A maximised window has to return to its normal size before it can take a place in the
        // cascade.
        if (frame->isMaximized())
            frame->showNormal();
        frame->move(offset, offset);
        frame->raise();
        offset += step;
    }
    if (active)
        area.setActiveSubWindow(active);
}

void TileGameWindows(QMdiArea& area) {
    CChildFrame* active = ActiveGameWindowIn(area);
    std::vector<QMdiSubWindow*> windows;
    // Inserting at the front reverses the stacking order.
    for (CChildFrame* frame : GameWindowsIn(area, QMdiArea::StackingOrder))
        windows.insert(windows.begin(), frame);
    TileHorizontally(area, windows);
    ArrangeIcons(area);
    if (active)
        area.setActiveSubWindow(active);
}

void ArrangeIcons(QMdiArea& area) {
    const QRect client = area.viewport()->rect();
    int x = 0;
    // QRect::bottom() is the last row inside, so 1 is added: a viewport 600 high starts at y =
    // 600, and the first icon, 30 high, goes to 570.
    int y = client.bottom() + 1;
    for (CChildFrame* frame : GameWindowsIn(area, QMdiArea::CreationOrder)) {
        if (!frame->isMinimized())
            continue;
        const QSize size = frame->size();
        if (x == 0)
            y -= size.height();
        // Starts a new row above when the icon would pass the right edge. In a width of 500, icons
        // of 160 stand at 0, 160 and 320; the fourth would reach 640 and wraps. A wider icon
        // counts as 160.
        if (x > 0 && x + std::min(size.width(), MINIMISED_WIDTH) > client.width()) {
            x = 0;
            y -= size.height();
        }
        frame->move(x, y);
        x += size.width();
    }
}
