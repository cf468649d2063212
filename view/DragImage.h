#pragma once

#include <array>
#include <vector>

#include <QPoint>
#include <QRect>

#include "game/UndoStep.h"
#include "platform/Surface.h"
#include "view/PilePosition.h"

class CCorvaneDoc;
class CardImageSet;

// The picked-up cards that follow the pointer, and what the window must show under them.
struct DragImage {
    int x = 0;  // current top-left corner, client coordinates
    int y = 0;
    int originX = 0;  // where the cards were taken from
    int originY = 0;
    int width = 0;
    int height = 0;
    platform::Surface image;
    // What the image covers on screen, wrapped around so that a move rewrites only the
    // strips it uncovers and covers (see Composite in DragImage.cpp).
    platform::Surface background;

    bool IsNull() const { return image.IsNull(); }
};

// The screen area one composited move changed: the new rectangle and what is left of
// the old one, at most five rectangles, none of them empty.
struct TouchedArea {
    std::array<QRect, 5> rects;
    int count = 0;
    void Add(const QRect& rect);
};

// Draws the cards a step takes from its source (image) and the source as it will look
// without them (background), and places the image over the source. False, with the
// image left empty, when the source holds no card there or no deck is loaded.
bool BuildDragImage(const CCorvaneDoc& doc, const CardImageSet& images, const UndoStep& step,
                    DragImage& drag);

// Moves the image on screen by the pointer's movement from lastPoint to q and sets
// lastPoint to q. Only the old and the new rectangle are touched; of the old one, only what
// the move uncovers is written.
TouchedArea MoveDragImage(DragImage& drag, platform::Surface& screen, QPoint& lastPoint, QPoint q);
// The same move without changing lastPoint; draws nothing when q equals lastPoint.
TouchedArea EndDragImage(DragImage& drag, platform::Surface& screen, const QPoint& lastPoint,
                         QPoint q);
void FreeDragImage(DragImage& drag);

// The n points an animation hands MoveDragImage on its way from s to t: equal steps of
// (t - s) / n, truncated toward zero, so the last one may fall short of t.
std::vector<QPoint> GlidePoints(QPoint s, QPoint t, int n);
