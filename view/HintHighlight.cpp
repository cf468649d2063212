#include "view/HintHighlight.h"

QRegion HintHighlight::Show(platform::Surface& surface, const std::vector<QRect>& rects) {
    QRegion region = Restore(surface);
    const QRect bounds(0, 0, surface.Width(), surface.Height());
    for (const QRect& wanted : rects) {
        const QRect rect = wanted.intersected(bounds);
        if (rect.isEmpty())
            continue;
        platform::Surface pixels(rect.width(), rect.height(), surface.Ratio());
        pixels.BitBlt(0, 0, rect.width(), rect.height(), surface, rect.x(), rect.y());
        m_saved.push_back({rect, std::move(pixels)});
        surface.InvertRect(rect.x(), rect.y(), rect.width(), rect.height());
        region += rect;
    }
    return region;
}

QRegion HintHighlight::Restore(platform::Surface& surface) {
    QRegion region;
    // Last marked first, so where two rectangles overlap the oldest pixels come back.
    for (auto saved = m_saved.rbegin(); saved != m_saved.rend(); ++saved) {
        surface.BitBlt(saved->rect.x(), saved->rect.y(), saved->rect.width(), saved->rect.height(),
                       saved->pixels);
        region += saved->rect;
    }
    m_saved.clear();
    return region;
}
