/*
 * Checks that a window placement, made of a show state and a normal rectangle, survives being
 * given to a Qt window and read back. Each placement test sets one on a QMainWindow or
 * QMdiSubWindow, looks at what Qt then shows, and mostly reads the placement back to see which
 * numbers were kept. What is shown and what is kept may differ: the shown rectangle is cut to the
 * screen, while the kept one stays as given until the window is moved or resized. Placements hold
 * four edges but QRect holds a corner and a size, so the expected values switch between the two
 * forms.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "platform/WindowPlacementQt.h"

namespace {

platform::WindowPlacement Placement(int32_t showCmd, int left, int top, int right, int bottom) {
    platform::WindowPlacement placement;
    placement.showCmd = showCmd;
    placement.rcNormalPosition = {left, top, right, bottom};
    return placement;
}

TEST(WindowPlacementQtTest, MainWindowTakesAndReportsItsPlacement) {
    QMainWindow window;
    platform::SetWindowPlacement(window, Placement(1, 20, 30, 520, 430));
    platform::WindowPlacement read;
    ASSERT_TRUE(platform::GetWindowPlacement(window, read));
    EXPECT_EQ(read.showCmd, 1);
    EXPECT_EQ(read.rcNormalPosition, (platform::PlacementRect{20, 30, 520, 430}));

    // The same rectangle under another state: the read must still give the normal rectangle, not
    // the area the window covers now.
    platform::SetWindowPlacement(window, Placement(3, 20, 30, 520, 430));
    ASSERT_TRUE(platform::GetWindowPlacement(window, read));
    EXPECT_EQ(read.showCmd, 3);
    EXPECT_EQ(read.rcNormalPosition, (platform::PlacementRect{20, 30, 520, 430}));
}

TEST(WindowPlacementQtTest, ClientSizeIsAsLargeAsFitsTheAvailableArea) {
    QMainWindow window;
    platform::SetWindowPlacement(window, Placement(1, 10, 10, 630, 470));
    platform::SetClientSize(window, QSize(900, 700), QRect(0, 0, 1024, 768));
    EXPECT_EQ(window.frameGeometry(), QRect(10, 10, 900, 700));
    // The corner stays and the size gives way: 640 - 10 = 630 and 480 - 10 = 470. The larger area
    // above had room for all of 900 x 700, as 10 + 900 is below 1024 and 10 + 700 below 768.
    platform::SetClientSize(window, QSize(900, 700), QRect(0, 0, 640, 480));
    EXPECT_EQ(window.frameGeometry(), QRect(10, 10, 630, 470));
    platform::WindowPlacement read;
    ASSERT_TRUE(platform::GetWindowPlacement(window, read));
    EXPECT_EQ(read.rcNormalPosition, (platform::PlacementRect{10, 10, 640, 480}));
}

TEST(WindowPlacementQtTest, SubWindowKeepsItsNormalRectangleWhileMaximisedOrMinimised) {
    QMainWindow window;
    auto* area = new QMdiArea;
    window.setCentralWidget(area);
    window.setGeometry(0, 0, 900, 700);
    window.show();
    auto* sub = area->addSubWindow(new QLabel(QStringLiteral("game")));
    platform::TrackNormalGeometry(*sub);
    platform::SetWindowPlacement(*sub, Placement(1, 10, 20, 310, 220));
    EXPECT_EQ(sub->geometry(), QRect(10, 20, 300, 200));

    platform::WindowPlacement read;
    // The rectangle differs from the one set before, so reading back a leftover 10, 20, 310, 220
    // would fail here.
    for (int32_t state : {3, 2}) {
        platform::SetWindowPlacement(*sub, Placement(state, 40, 50, 440, 350));
        ASSERT_TRUE(platform::GetWindowPlacement(*sub, read));
        EXPECT_EQ(read.showCmd, state);
        EXPECT_EQ(read.rcNormalPosition, (platform::PlacementRect{40, 50, 440, 350})) << state;
    }
    // The rectangle given while the window was not normal is the one it returns to: 440 - 40 = 400
    // wide, 350 - 50 = 300 high.
    sub->showNormal();
    EXPECT_EQ(sub->geometry(), QRect(40, 50, 400, 300));

    sub->showMaximized();
    // A move made while maximised must not replace the normal corner 40, 50.
    sub->move(0, 0);
    sub->showNormal();
    ASSERT_TRUE(platform::GetWindowPlacement(*sub, read));
    EXPECT_EQ(read.showCmd, 1);
    EXPECT_EQ(read.rcNormalPosition, (platform::PlacementRect{40, 50, 440, 350}));
}

// The screen is 1024 x 768 (see CMakeLists.txt). Stored numbers beyond it give windows
// within it, and the stored numbers are kept until the window is moved.
TEST(WindowPlacementQtTest, PlacementsBeyondTheScreensAreClippedButKeptUntilMoved) {
    const struct {
        const char* name;
        platform::PlacementRect stored;
        QRect given;
    } cases[] = {
        {"within", {20, 30, 520, 430}, QRect(20, 30, 500, 400)},
        {"far edges far out", {10, 10, 20000, 20000}, QRect(10, 10, 1014, 758)},
        {"the whole 32-bit range",
         {INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX},
         QRect(0, 0, 1024, 768)},
        {"wholly beyond the right edge", {5000, 100, 5300, 300}, QRect(724, 100, 300, 200)},
        {"wholly above, larger than the screen", {0, -9000, 3000, -4000}, QRect(0, 0, 1024, 768)},
    };
    // A new window for each case, so that no kept placement carries over from the case before.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QMainWindow window;
        const auto& r = c.stored;
        platform::SetWindowPlacement(window, Placement(1, r.left, r.top, r.right, r.bottom));
        EXPECT_EQ(window.frameGeometry(), c.given);
        platform::WindowPlacement read;
        ASSERT_TRUE(platform::GetWindowPlacement(window, read));
        EXPECT_EQ(read.rcNormalPosition, c.stored);
    }

    QMainWindow window;
    platform::SetWindowPlacement(window, Placement(1, 10, 10, 20000, 20000));
    // The window was cut to 1014 x 758 at 10, 10. Moving it drops the stored 20000s, so the read
    // gives its real edges: 50 + 1014 = 1064 and 60 + 758 = 818.
    window.move(50, 60);
    platform::WindowPlacement read;
    ASSERT_TRUE(platform::GetWindowPlacement(window, read));
    EXPECT_EQ(read.rcNormalPosition, (platform::PlacementRect{50, 60, 1064, 818}));
}

TEST(WindowPlacementQtTest, GameWindowsBeyondTheScreensAreClippedButKeptUntilMoved) {
    QMainWindow window;
    auto* area = new QMdiArea;
    window.setCentralWidget(area);
    window.setGeometry(0, 0, 900, 700);
    window.show();
    // Sub-window positions count from the viewport's corner, so the room left on the screen
    // depends on where that corner lies. It is taken after show(), once the window has been laid
    // out.
    const QPoint origin = area->viewport()->mapToGlobal(QPoint(0, 0));
    auto* sub = area->addSubWindow(new QLabel(QStringLiteral("game")));
    platform::SetWindowPlacement(*sub, Placement(1, 10, 20, 20000, 20000));
    EXPECT_EQ(sub->geometry(), QRect(10, 20, 1024 - origin.x() - 10, 768 - origin.y() - 20));
    platform::WindowPlacement read;
    ASSERT_TRUE(platform::GetWindowPlacement(*sub, read));
    EXPECT_EQ(read.rcNormalPosition, (platform::PlacementRect{10, 20, 20000, 20000}));

    // Resizing ends the keeping as moving does: the edges become 10 + 300 and 20 + 200.
    sub->resize(300, 200);
    ASSERT_TRUE(platform::GetWindowPlacement(*sub, read));
    EXPECT_EQ(read.rcNormalPosition, (platform::PlacementRect{10, 20, 310, 220}));
}

TEST(WindowPlacementQtTest, UnknownShowStatesShowTheWindowNormally) {
    QMainWindow window;
    // A new QMainWindow is hidden, so the first value, 0, has to make it visible by itself.
    for (int32_t state : {0, 5, 99, -1}) {
        platform::SetWindowPlacement(window, Placement(state, 10, 10, 630, 470));
        EXPECT_TRUE(window.isVisible()) << state;
        EXPECT_FALSE(window.isMinimized() || window.isMaximized()) << state;
    }
}

}  // namespace
