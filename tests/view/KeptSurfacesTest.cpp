#include <gtest/gtest.h>

#include <array>
#include <memory>

#include <QTest>

#include "TableFixture.h"

namespace {

const QPoint GRAB(5, 5);

QImage Shown(CCorvaneView& view) {
    return view.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Only the views drawn or dragged in last keep a surface of their own; every other one
// draws its table when it is painted. Either way the window shows the same pixels.
TEST(KeptSurfaces, ManyGamesOpenAtOnceEachShowTheirTable) {
    std::array<std::unique_ptr<ViewFixture>, 4> games;
    for (size_t i = 0; i < games.size(); ++i) {
        games[i] = std::make_unique<ViewFixture>(int(i % 2), 500 + int(i) * 30, 400);
        games[i]->doc->Deal(int(i) + 3);
        games[i]->Start();
    }
    for (auto& game : games)
        EXPECT_EQ(Shown(*game->view), game->FreshPaint().Image());

    // A drag in the game drawn first, which has let its surface go by now.
    ViewFixture& first = *games[0];
    first.Set(4, "");
    const int top = first.doc->PileCount(8) - 1;
    first.Drag(first.Position(8, top) + GRAB, first.Position(4, 0) + GRAB);
    ASSERT_EQ(first.doc->PileCount(4), 1);
    EXPECT_EQ(Shown(*first.view), first.FreshPaint().Image());
    EXPECT_EQ(first.view->WindowSurface(), first.FreshPaint());
    for (auto& game : games)
        EXPECT_EQ(Shown(*game->view), game->FreshPaint().Image());

    // Resized while keeping no surface, a view paints the table at its new size.
    ViewFixture& second = *games[1];
    second.view->resize(420, 333);
    EXPECT_EQ(Shown(*second.view), second.FreshPaint().Image());
}

// A move by keys in a game that has let its surface go: the cards land as a drag's do.
TEST(KeptSurfaces, AKeyMoveInAGameWithoutASurfaceShowsItsTable) {
    std::array<std::unique_ptr<ViewFixture>, 4> games;
    for (size_t i = 0; i < games.size(); ++i) {
        games[i] = std::make_unique<ViewFixture>(1, 600, 500);
        games[i]->doc->Deal(int(i) + 3);
        games[i]->Start();
    }
    ViewFixture& first = *games[0];
    first.Set(4, "");
    QTest::keyClick(first.view, Qt::Key_1);
    QTest::keyClick(first.view, Qt::Key_Home);
    ASSERT_EQ(first.doc->UndoCount(), 1);
    // The mouse takes the frame away, so that the window shows the table alone.
    QTest::mouseClick(first.view, Qt::LeftButton, Qt::NoModifier, QPoint(590, 490));
    EXPECT_EQ(Shown(*first.view), first.FreshPaint().Image());
    for (auto& game : games)
        EXPECT_EQ(Shown(*game->view), game->FreshPaint().Image());
}

}  // namespace
