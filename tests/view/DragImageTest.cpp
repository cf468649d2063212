#include <gtest/gtest.h>

#include <vector>

#include <QTest>

#include "TableFixture.h"
#include "view/DragImage.h"

namespace {

// What the screen must show with the image at its current place: the table as it is
// without the lifted cards, and the image over it, whose twelve corner pixels show what
// lies beneath, as on a card drawn there.
platform::Surface Composed(const platform::Surface& lifted, const DragImage& drag) {
    platform::Surface screen = lifted;
    screen.BitBlt(drag.x, drag.y, drag.width, drag.height, drag.image);
    const int r = drag.width - 1;
    const int b = drag.height - 1;
    const QPoint corners[] = {{0, 0}, {1, 0},     {0, 1},     {r, 0}, {r - 1, 0}, {r, 1},
                              {r, b}, {r - 1, b}, {r, b - 1}, {0, b}, {1, b},     {0, b - 1}};
    for (const QPoint& c : corners)
        screen.SetPixel(drag.x + c.x(), drag.y + c.y(),
                        lifted.GetPixel(drag.x + c.x(), drag.y + c.y()));
    return screen;
}

// A full table of both kinds of pile, so that what lies under the image changes from
// pixel to pixel in both directions.
class DragImageSteps : public ::testing::TestWithParam<int> {
  protected:
    DragImageSteps() : f(GetParam(), 640, 480) {
        f.SetHome(0, HEARTS, 3);
        f.Set(4, "KC");
        f.Set(8, "10S 9D 8S 7D 6S 5D");
        f.Set(9, "KD JH");
        f.Set(10, "4C 3H 2C");
        f.Set(11, "JC 10H 9H 8H");
        f.Start();
    }
    ViewFixture f;
};

TEST_P(DragImageSteps, EveryStepShowsTheImageOverTheTableWithoutIt) {
    DragImage drag;
    ASSERT_TRUE(BuildDragImage(*f.doc, f.images, UndoStep(8, 2, -1, -1), drag));
    platform::Surface screen = f.view->WindowSurface();
    const platform::Surface before = screen;
    platform::Surface lifted = screen;
    lifted.BitBlt(drag.originX, drag.originY, drag.width, drag.height, drag.background);

    const int w = drag.width;
    const int h = drag.height;
    const QPoint origin(drag.originX, drag.originY);
    QPoint last = origin;
    const struct {
        const char* what;
        QPoint to;  // the image's next top-left corner
    } steps[] = {
        {"right and down, overlapping", origin + QPoint(3, 2)},
        {"left and up", origin + QPoint(-2, -5)},
        {"right and up", origin + QPoint(4, -7)},
        {"left and down", origin + QPoint(-6, 9)},
        {"straight down", origin + QPoint(-6, 40)},
        {"straight left", origin + QPoint(-60, 40)},
        {"straight up", origin + QPoint(-60, 1)},
        {"straight right", origin + QPoint(10, 1)},
        {"standing still", origin + QPoint(10, 1)},
        {"next to itself, not overlapping", origin + QPoint(10 + w, 1)},
        {"far away, not overlapping", origin + QPoint(-200, 2 * h)},
        {"over the left and top edges", QPoint(-w / 2, -h / 3)},
        {"along the top edge", QPoint(w / 3, -h / 2)},
        {"wholly outside, above", QPoint(w / 3, -3 * h)},
        {"back, over the right and bottom edges", QPoint(640 - w / 3, 480 - h / 4)},
        {"wholly outside, right", QPoint(640 + 5, 480 - h / 4)},
        {"over the bottom edge", QPoint(200, 480 - h / 2)},
        {"a step of more than its size, diagonally", QPoint(200 - w - 3, 480 - h / 2 - h - 5)},
        {"home again", origin},
    };
    for (const auto& step : steps) {
        const platform::Surface previous = screen;
        const TouchedArea touched = MoveDragImage(drag, screen, last, step.to);
        ASSERT_EQ(last, step.to) << step.what;
        ASSERT_EQ(QPoint(drag.x, drag.y), step.to) << step.what;
        ASSERT_TRUE(screen == Composed(lifted, drag)) << step.what;
        // The window repaints only the rectangles reported: nothing else may change.
        platform::Surface outside = screen;
        for (int i = 0; i < touched.count; ++i) {
            const QRect& r = touched.rects[i];
            outside.BitBlt(r.x(), r.y(), r.width(), r.height(), previous, r.x(), r.y());
        }
        ASSERT_TRUE(outside == previous) << step.what;
    }
    EXPECT_TRUE(screen == before);

    const QPoint end(150, 170);
    EndDragImage(drag, screen, last, end);
    EXPECT_EQ(QPoint(drag.x, drag.y), end);
    EXPECT_TRUE(screen == Composed(lifted, drag));
}

TEST_P(DragImageSteps, ADropAfterAWanderingDragLeavesAFreshPaint) {
    const QPoint grab = f.Position(11, 1) + QPoint(5, 5);
    QTest::mousePress(f.view, Qt::LeftButton, Qt::NoModifier, grab);
    ASSERT_TRUE(f.view->IsDragging());
    const QPoint path[] = {grab + QPoint(3, 2),   grab + QPoint(-4, 6),
                           QPoint(-20, -15),      QPoint(630, 470),
                           QPoint(700, 200),      QPoint(300, -90),
                           grab + QPoint(-9, -3), f.Position(9, 2) + QPoint(5, 5)};
    for (const QPoint& p : path)
        QTest::mouseMove(f.view, p);
    QTest::mouseRelease(f.view, Qt::LeftButton, Qt::NoModifier, path[7]);
    ASSERT_EQ(f.doc->PileCount(9), 5);  // 10H 9H 8H on the Jack of Hearts
    EXPECT_TRUE(f.view->WindowSurface() == f.FreshPaint());

    // And a drop that fails puts the cards back where they came from.
    const QPoint again = f.Position(10, 0) + QPoint(5, 5);
    QTest::mousePress(f.view, Qt::LeftButton, Qt::NoModifier, again);
    for (const QPoint& p : path)
        QTest::mouseMove(f.view, p - QPoint(0, 200));
    QTest::mouseRelease(f.view, Qt::LeftButton, Qt::NoModifier, QPoint(600, 470));
    EXPECT_EQ(f.doc->PileCount(10), 3);
    EXPECT_TRUE(f.view->WindowSurface() == f.FreshPaint());
}

INSTANTIATE_TEST_SUITE_P(BothDecks, DragImageSteps, ::testing::Values(0, 1),
                         [](const auto& info) { return info.param == 0 ? "Small" : "Large"; });

}  // namespace
