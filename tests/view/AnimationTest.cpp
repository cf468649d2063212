/*
 * Checks that moving cards on the screen leaves the same pixels as painting the whole table anew.
 * Tests set up a game through ViewFixture, move cards by mouse, history command or a direct
 * AnimateStep, and then compare WindowSurface, what the view shows now, with FreshPaint. A second
 * view on the same document shows that changes made in one window reach the other, and its paint
 * counter shows that dragging gets by without full paints.
 */
#include "TableFixture.h"

#include <gtest/gtest.h>

#include <QTest>

namespace {

// Added to a card's top-left corner, so that the pointer lands inside the card.
const QPoint GRAB(5, 5);

// A view that counts its full paints.
class CountingView : public CCorvaneView {
  public:
    using CCorvaneView::CCorvaneView;
    void OnDraw(platform::Surface& target) override {
        ++draws;
        CCorvaneView::OnDraw(target);
    }
    int draws = 0;
};

// A second window on the same game, as the framework would open one.
struct SecondView {
    // frame is declared before view, so it already exists when its address is passed here. The
    // view gets the same size as the fixture's, since its surface is compared with f.FreshPaint().
    explicit SecondView(ViewFixture& f) : view(new CountingView(*f.doc, f.viewHost, &frame)) {
        frame.resize(f.view->size());
        view->setGeometry(f.view->rect());
        frame.show();
        view->OnInitialUpdate();
    }
    QWidget frame;
    CountingView* view;
};

TEST(Animation, AGlideLandsExactlyWhereTheCardsWillBeDrawn) {
    for (int anim : {1, 0}) {
        ViewFixture f;
        f.record.m_autoPlayAnim = anim;
        f.Set(8, "9C 8C 7C 6C 2H");
        f.SetHome(3, HEARTS, 1);
        f.Start();
        // Column 8 index 4 at (10, 170) to home 3 at (478, 10).
        const UndoStep step(8, 4, 3, 1, 1);
        // The glide comes first, while the document still has the 2 of Hearts in column 8;
        // MakeMove then puts it at index 1 of the home, above the ace, which is the table
        // FreshPaint shows.
        EXPECT_TRUE(f.view->AnimateStep(step));
        f.doc->MakeMove(step);
        EXPECT_EQ(f.view->WindowSurface(), f.FreshPaint()) << "AUTOPLAYANIM " << anim;
    }
}

TEST(Animation, AStepFromAnEmptySourceDrawsNothing) {
    ViewFixture f;
    f.Start();
    // Held by value: a reference would compare the surface with itself.
    const platform::Surface before = f.view->WindowSurface();
    EXPECT_FALSE(f.view->AnimateStep(UndoStep(4, 0, 0, 0)));
    EXPECT_FALSE(f.view->AnimateStep(UndoStep(9, 0, 0, 0)));
    EXPECT_EQ(f.view->WindowSurface(), before);
}

TEST(Animation, UndoAndRedoGlideARunBackAndForth) {
    ViewFixture f;
    f.Set(9, "KC QD JD 9D 7S 6S 5S");
    f.Set(12, "10H 8S");
    f.Set(4, "2D");
    f.Start();
    // Three cards with three empty workspaces: from index 4 of column 9 onto column 12.
    f.Drag(f.Position(9, 4) + GRAB, f.Position(12, 2) + GRAB);
    // The two cards already there plus the 7, 6 and 5 of Spades.
    ASSERT_EQ(f.doc->PileCount(12), 5);

    f.view->OnEditUndo();
    EXPECT_EQ(f.doc->PileCount(9), 7);
    EXPECT_EQ(f.view->WindowSurface(), f.FreshPaint());
    EXPECT_EQ(f.gameHost.sounds.back().sound, SoundId::UndoMove);

    f.view->OnEditRedo();
    EXPECT_EQ(f.doc->PileCount(12), 5);
    EXPECT_EQ(f.view->WindowSurface(), f.FreshPaint());

    f.view->OnStartOver();
    EXPECT_EQ(f.doc->UndoIndex(), 0);
    EXPECT_EQ(f.view->WindowSurface(), f.FreshPaint());
}

TEST(Animation, HistoryCommandsWaitForTheDragToEnd) {
    ViewFixture f;
    f.Set(8, "5H");
    f.Set(10, "6H");
    f.Set(11, "9C");
    f.Start();
    f.Drag(f.Position(8, 0) + GRAB, f.Position(10, 1) + GRAB);
    ASSERT_EQ(f.doc->UndoIndex(), 1);

    // The press alone starts a drag. Undo and start over must do nothing until the release, or the
    // history would change under the cards in hand.
    QTest::mousePress(f.view, Qt::LeftButton, Qt::NoModifier, f.Position(11, 0) + GRAB);
    QTest::mouseMove(f.view, QPoint(300, 300));
    ASSERT_TRUE(f.view->IsDragging());
    f.view->OnEditUndo();
    f.view->OnStartOver();
    EXPECT_EQ(f.doc->UndoIndex(), 1);
    EXPECT_EQ(f.doc->PileCount(10), 2);
    QTest::mouseRelease(f.view, Qt::LeftButton, Qt::NoModifier, QPoint(300, 300));
    EXPECT_EQ(f.view->WindowSurface(), f.FreshPaint());

    f.view->OnEditUndo();
    // Also proves that the release at (300, 300) recorded no step: with one more in the history,
    // this undo would have stopped at 1.
    ASSERT_EQ(f.doc->UndoIndex(), 0);
    QTest::mousePress(f.view, Qt::LeftButton, Qt::NoModifier, f.Position(11, 0) + GRAB);
    f.view->OnEditRedo();
    EXPECT_EQ(f.doc->UndoIndex(), 0);
    QTest::mouseRelease(f.view, Qt::LeftButton, Qt::NoModifier, f.Position(11, 0) + GRAB);
    // The same command now works, so putting a card back on its source did not discard the steps
    // waiting to be redone.
    f.view->OnEditRedo();
    EXPECT_EQ(f.doc->UndoIndex(), 1);
    EXPECT_EQ(f.view->WindowSurface(), f.FreshPaint());
}

TEST(Animation, AnotherViewOfTheGameGlidesEveryStep) {
    ViewFixture f;
    f.record.m_autoPlay = 1;
    f.SetHome(0, SPADES, 4);
    f.Set(8, "6S 5S 8H");
    f.Set(9, "9H");
    f.Start();
    SecondView other(f);
    // The drop is glided there; the automatic steps arrive once carried out and are
    // painted whole.
    f.Drag(f.Position(8, 2) + GRAB, f.Position(9, 1) + GRAB);
    // The 8 of Hearts goes onto the 9, then the 5 and the 6 of Spades follow onto the four spades
    // at home: 1 + 2 = 3 steps.
    EXPECT_EQ(f.doc->UndoCount(), 3);
    EXPECT_EQ(other.view->WindowSurface(), f.FreshPaint());
    f.view->OnEditUndo();
    EXPECT_EQ(other.view->WindowSurface(), f.FreshPaint());
    EXPECT_EQ(f.view->WindowSurface(), f.FreshPaint());
}

TEST(Animation, GamesOpenAtOnceDoNotTouchEachOther) {
    ViewFixture one;
    ViewFixture two;
    one.Set(8, "5H");
    one.Set(10, "6H");
    // Gives the second table a card of its own, so its surface has something to lose if the first
    // game draws on it.
    two.Set(8, "KS");
    one.Start();
    two.Start();
    const platform::Surface twoBefore = two.view->WindowSurface();
    one.Drag(one.Position(8, 0) + GRAB, one.Position(10, 1) + GRAB);
    EXPECT_EQ(one.view->WindowSurface(), one.FreshPaint());
    EXPECT_EQ(two.view->WindowSurface(), twoBefore);
}

TEST(Animation, ALongDragNeverRepaintsTheTable) {
    ViewFixture f(1, 800, 600);
    f.doc->Deal(7);
    f.Start();
    SecondView counted(f);
    // Paints made while the window opened do not count, only those from the press on.
    counted.view->draws = 0;
    const QPoint from = f.Position(12, f.doc->PileCount(12) - 1) + GRAB;
    QTest::mousePress(counted.view, Qt::LeftButton, Qt::NoModifier, from);
    // The pointer drifts 300 pixels to the right while its height swings between 0 and 16 * 9 =
    // 144 pixels below the start, so the card keeps covering and uncovering different parts of the
    // table.
    for (int i = 1; i <= 100; ++i)
        QTest::mouseMove(counted.view, from + QPoint(3 * i, (i % 17) * 9));
    QTest::mouseRelease(counted.view, Qt::LeftButton, Qt::NoModifier, QPoint(790, 590));
    EXPECT_EQ(counted.view->draws, 0);
    EXPECT_EQ(counted.view->WindowSurface(), f.FreshPaint());
}

}  // namespace
