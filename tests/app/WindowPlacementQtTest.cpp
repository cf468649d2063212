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
    for (int32_t state : {3, 2}) {
        platform::SetWindowPlacement(*sub, Placement(state, 40, 50, 440, 350));
        ASSERT_TRUE(platform::GetWindowPlacement(*sub, read));
        EXPECT_EQ(read.showCmd, state);
        EXPECT_EQ(read.rcNormalPosition, (platform::PlacementRect{40, 50, 440, 350})) << state;
    }
    sub->showNormal();
    EXPECT_EQ(sub->geometry(), QRect(40, 50, 400, 300));

    sub->showMaximized();
    sub->move(0, 0);
    sub->showNormal();
    ASSERT_TRUE(platform::GetWindowPlacement(*sub, read));
    EXPECT_EQ(read.showCmd, 1);
    EXPECT_EQ(read.rcNormalPosition, (platform::PlacementRect{40, 50, 440, 350}));
}

TEST(WindowPlacementQtTest, UnknownShowStatesShowTheWindowNormally) {
    QMainWindow window;
    for (int32_t state : {0, 5, 99, -1}) {
        platform::SetWindowPlacement(window, Placement(state, 10, 10, 630, 470));
        EXPECT_TRUE(window.isVisible()) << state;
        EXPECT_FALSE(window.isMinimized() || window.isMaximized()) << state;
    }
}

}  // namespace
