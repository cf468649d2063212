/*
 * Inverts rectangles of a surface and later undoes it from saved copies. Show restores any earlier
 * highlight before it saves and inverts anew, so a copy never holds pixels of the previous
 * highlight.
 */
#include "view/HintHighlight.h"

namespace {

// The XOR flips the three colour bytes and keeps the top one: 0x204060 becomes 0xDFBF9F.
void Invert(platform::Surface& surface, const QRect& rect) {
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x)
            surface.SetPixel(x, y, surface.GetPixel(x, y) ^ 0xFFFFFF);
    }
}

}  // namespace

QRegion HintHighlight::Show(platform::Surface& surface, const std::vector<QRect>& rects) {
    // The region starts with what was just restored, so the caller repaints that too.
    QRegion region = Restore(surface);
    const QRect bounds(0, 0, surface.Width(), surface.Height());
    for (const QRect& wanted : rects) {
        const QRect rect = wanted.intersected(bounds);
        if (rect.isEmpty())
            continue;
        platform::Surface pixels(rect.width(), rect.height());
        // Must come before Invert, or the inverted pixels would be saved.
        pixels.BitBlt(0, 0, rect.width(), rect.height(), surface, rect.x(), rect.y());
        m_saved.push_back({rect, std::move(pixels)});
        Invert(surface, rect);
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
