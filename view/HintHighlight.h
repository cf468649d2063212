#pragma once

#include <vector>

#include <QRect>
#include <QRegion>

#include "platform/Surface.h"

// Marks a few rectangles of a window surface by inverting their colours, and later puts
// back exactly the pixels they covered. Nothing else may draw on those rectangles between
// the two; a surface drawn anew in the meantime is let go with Discard.
class HintHighlight {
  public:
    // Marks the rectangles (clipped to the surface) and returns the area to repaint. A
    // highlight still shown is put back first.
    QRegion Show(platform::Surface& surface, const std::vector<QRect>& rects);
    // Puts the covered pixels back; the area to repaint, empty when nothing was shown.
    QRegion Restore(platform::Surface& surface);
    // Forgets the highlight without touching the surface.
    void Discard() { m_saved.clear(); }
    bool IsShown() const { return !m_saved.empty(); }

  private:
    struct Saved {
        QRect rect;
        platform::Surface pixels;
    };
    std::vector<Saved> m_saved;  // in the order marked
};
