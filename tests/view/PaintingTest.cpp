#include "TableFixture.h"
#include "view/TablePainter.h"

#include <gtest/gtest.h>

namespace {

platform::Surface Crop(const platform::Surface& surface, int width, int height) {
    platform::Surface part(width, height);
    part.BitBlt(0, 0, width, height, surface);
    return part;
}

TEST(Painting, AnEmptyTableShowsBacksOnTheHomesAndEmptyWorkspaces) {
    ViewFixture f;
    f.Start();
    const platform::Surface& screen = f.view->WindowSurface();
    const platform::Surface* back = f.images.ImageForCode(BACK_IMAGE_CODE);
    const platform::Surface* empty = f.images.ImageForCode(EMPTY_WORKSPACE_CODE);
    for (PileId pile = 0; pile < FIRST_COLUMN; ++pile) {
        const QPoint at = f.Position(pile, 0) + QPoint(20, 30);
        EXPECT_EQ(screen.GetPixel(at.x(), at.y()), (IsHome(pile) ? back : empty)->GetPixel(20, 30))
            << "pile " << pile;
    }
    // Rounded corners, the empty top-row slots, the columns and the margins.
    for (const QPoint& p : {QPoint(10, 10), QPoint(56, 10), QPoint(120, 40), QPoint(380, 40),
                            QPoint(5, 5), QPoint(30, 300), QPoint(639, 479), QPoint(530, 20)})
        EXPECT_EQ(screen.GetPixel(p.x(), p.y()), TABLE_COLOUR) << p.x() << "," << p.y();
}

// Every card shows where PilePosition puts it: its top rows, or all of it when on top.
void ExpectCardsInPlace(const ViewFixture& f) {
    const platform::Surface& screen = f.view->WindowSurface();
    const CardMetrics m = f.Metrics();
    for (PileId pile = FIRST_COLUMN; pile < PILE_COUNT; ++pile) {
        const int count = f.doc->PileCount(pile);
        for (int i = 0; i < count; ++i) {
            const platform::Surface* image = f.images.ImageForCode(f.doc->CardAt(pile, i));
            const QPoint at = f.Position(pile, i);
            const int rows = i + 1 < count ? m.fanStep() : m.H;
            for (int row = 2; row < rows; row += 5)
                ASSERT_EQ(screen.GetPixel(at.x() + m.W / 2, at.y() + row),
                          image->GetPixel(m.W / 2, row))
                    << "pile " << pile << " card " << i << " row " << row;
        }
    }
}

TEST(Painting, ColumnsOfBothDecksStandAtTheirPositions) {
    for (int deck : {0, 1}) {
        ViewFixture f(deck, 800, 600);
        f.doc->Deal(1);
        f.Set(12, "2H 5D 3S AC 6C KS QS JS 10S 9S 8S 7S 6S");
        f.Start();
        ExpectCardsInPlace(f);
        EXPECT_EQ(f.view->WindowSurface(), f.FreshPaint());
        if (deck == 1) {
            // Column 12 card 2 at (326, 178): the 3 of Spades starts there, over the 5 of
            // Diamonds.
            const platform::Surface& screen = f.view->WindowSurface();
            EXPECT_EQ(screen.GetPixel(336, 178),
                      f.images.ImageForCode(Card("3S"))->GetPixel(10, 0));
            EXPECT_EQ(screen.GetPixel(336, 177),
                      f.images.ImageForCode(Card("5D"))->GetPixel(10, 31));
        }
    }
}

TEST(Painting, ASmallWindowCutsTheTableOffAtItsEdge) {
    ViewFixture whole(0, 640, 480);
    whole.doc->Deal(1);
    whole.Start();
    for (const QSize size : {QSize(300, 150), QSize(240, 80), QSize(1, 1)}) {
        ViewFixture part(0, size.width(), size.height());
        part.doc->Deal(1);
        part.Start();
        EXPECT_EQ(part.view->WindowSurface(),
                  Crop(whole.view->WindowSurface(), size.width(), size.height()))
            << size.width() << "x" << size.height();
    }
    // Column 13 is cut off by a 300-pixel window, not moved: its top card's pixel 29.
    ViewFixture part(0, 300, 480);
    part.doc->Deal(1);
    part.Start();
    const QPoint top = part.Position(13, part.doc->PileCount(13) - 1);
    EXPECT_EQ(part.view->WindowSurface().GetPixel(299, top.y() + 20),
              part.images.ImageForCode(part.doc->TopCard(13))->GetPixel(299 - top.x(), 20));
}

// A window under others paints only the strips it shows: the table drawn within a
// rectangle is, there, the table drawn whole, whatever the rectangle cuts through.
TEST(Painting, ATableDrawnWithinARectangleIsTheWholeTableThere) {
    for (int deck : {0, 1}) {
        ViewFixture f(deck, 560, 400);
        f.doc->Deal(11);
        f.Set(12, "2H 5D 3S AC 6C KS QS JS 10S 9S 8S 7S 6S");
        const platform::Surface whole = f.FreshPaint();
        for (const QRect& within :
             {QRect(0, 0, 560, 36), QRect(0, 36, 16, 364), QRect(3, 2, 40, 30),
              QRect(150, 120, 37, 90), QRect(300, 250, 9, 9), QRect(559, 399, 1, 1)}) {
            platform::Surface part(560, 400);
            part.FillRect(0, 0, 560, 400, platform::MakeRgb(255, 0, 255));
            DrawTable(part, within, *f.doc, f.images);
            for (int y = within.top(); y <= within.bottom(); ++y)
                for (int x = within.left(); x <= within.right(); ++x)
                    ASSERT_EQ(part.GetPixel(x, y), whole.GetPixel(x, y))
                        << "deck " << deck << " at " << x << "," << y;
        }
    }
}

TEST(Painting, ResizingKeepsEveryCardInItsPlace) {
    ViewFixture f(1, 800, 600);
    f.doc->Deal(2);
    f.Start();
    const platform::Surface before = f.view->WindowSurface();
    f.view->resize(333, 222);
    EXPECT_EQ(f.view->WindowSurface(), Crop(before, 333, 222));
    f.view->resize(800, 600);
    EXPECT_EQ(f.view->WindowSurface(), before);
}

TEST(Painting, WithoutAFrameTheFirstSetUpDoesNothing) {
    ViewFixture f;
    f.record.m_autoPlay = 1;
    f.doc->Deal(1);
    f.view->setParent(nullptr);
    f.view->OnInitialUpdate();
    EXPECT_EQ(f.doc->UndoCount(), 0);
    f.view->setParent(f.frame.get());
}

TEST(Painting, TheFirstSetUpPlaysTheAcesHome) {
    ViewFixture f;
    f.record.m_autoPlay = 1;
    f.doc->Deal(1);
    f.Start();
    EXPECT_EQ(f.doc->UndoCount(), 2);  // the Aces of Hearts and Spades, not animated
    EXPECT_EQ(f.view->WindowSurface(), f.FreshPaint());
}

}  // namespace

namespace {

// A game reopened at start-up is set up, filled and resized while its window is hidden; the
// table is drawn once it shows, and what the window shows is the table as it is then.
TEST(Painting, AViewChangedWhileHiddenShowsTheTableWhenShown) {
    ViewFixture f;
    f.view->OnInitialUpdate();
    f.doc->Deal(1);
    f.view->OnUpdate(nullptr);
    f.frame->resize(700, 520);
    f.frame->show();
    const QImage shown = f.view->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(shown, f.FreshPaint().Image());
}

}  // namespace
