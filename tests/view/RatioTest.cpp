// The table at device pixel ratio 2 (this program runs with QT_SCALE_FACTOR=2): every
// picture is the ratio-2 one, placed at twice its logical position, in every frame.

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <vector>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include "TableFixture.h"
#include "view/TablePainter.h"

// Images are compared whole; a failure names the sizes, not the bytes of a handle.
void PrintTo(const QImage& image, std::ostream* out) {
    *out << image.width() << "x" << image.height() << " image at ratio "
         << image.devicePixelRatio();
}

namespace {

const QPoint GRAB(5, 5);

struct Placed {
    CardCode code;
    QPoint at;  // logical
};

// Every picture the table shows, in the order it lies from the bottom up.
std::vector<Placed> TableCards(const ViewFixture& f) {
    std::vector<Placed> cards;
    for (PileId pile = FIRST_HOME; pile < FIRST_COLUMN; ++pile) {
        const CardCode top = f.doc->TopCard(pile);
        const CardCode placeholder = IsHome(pile) ? BACK_IMAGE_CODE : EMPTY_WORKSPACE_CODE;
        cards.push_back({top != 0 ? top : placeholder, f.Position(pile, 0)});
    }
    for (PileId pile = FIRST_COLUMN; pile < PILE_COUNT; ++pile)
        for (int i = 0; i < f.doc->PileCount(pile); ++i)
            cards.push_back({f.doc->CardAt(pile, i), f.Position(pile, i)});
    return cards;
}

bool IsCorner(int x, int y, int w, int h) {
    const int fromLeft = x;
    const int fromRight = w - 1 - x;
    const int fromTop = y;
    const int fromBottom = h - 1 - y;
    const int across = std::min(fromLeft, fromRight);
    const int down = std::min(fromTop, fromBottom);
    return across + down <= 1;
}

// What the window must show: the table colour, then each picture's device pixels at
// ratio times its position, but for the three pixels at each corner.
QImage Expected(const ViewFixture& f, const std::vector<Placed>& cards, int ratio) {
    const CardMetrics m = f.Metrics();
    QImage out(f.view->width() * ratio, f.view->height() * ratio, QImage::Format_RGB32);
    out.fill(0xFF000000u | TABLE_COLOUR);
    for (const Placed& card : cards) {
        const QImage& picture = f.images.ImageForCode(card.code)->Image();
        EXPECT_EQ(picture.devicePixelRatio(), ratio);
        for (int y = 0; y < std::min(picture.height(), m.H * ratio); ++y)
            for (int x = 0; x < std::min(picture.width(), m.W * ratio); ++x) {
                const QPoint at = card.at * ratio + QPoint(x, y);
                if (!IsCorner(x / ratio, y / ratio, m.W, m.H) && out.rect().contains(at))
                    out.setPixel(at, picture.pixel(x, y));
            }
    }
    return out;
}

QImage Shown(CCorvaneView& view) {
    return view.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

TEST(RatioTwo, TheTableShowsTheRatioTwoPicturesAtTwiceTheirPositions) {
    for (int deck : {0, 1}) {
        ViewFixture f(deck, 640, 480);
        f.doc->Deal(1);
        f.SetHome(0, HEARTS, 3);
        f.Set(5, "KD");
        f.Start();
        ASSERT_EQ(f.view->devicePixelRatioF(), 2.0);
        EXPECT_EQ(f.images.DevicePixelRatio(), 2.0);
        const QImage expected = Expected(f, TableCards(f), 2);
        EXPECT_EQ(f.view->WindowSurface().Image(), expected) << "deck " << deck;
        EXPECT_EQ(Shown(*f.view), expected) << "deck " << deck;
    }
}

TEST(RatioTwo, ADragStepShowsThePickedCardsSharpOverTheTableWithoutThem) {
    ViewFixture f(1, 640, 480);
    f.Set(8, "9C 8D 7S 6S 5S");
    f.Start();
    const QPoint shift(3 * f.Metrics().columnPitch(), 7);
    QTest::mousePress(f.view, Qt::LeftButton, Qt::NoModifier, f.Position(8, 2) + GRAB);
    for (int step = 1; step <= 3; ++step) {
        const QPoint offset = shift * step / 3;
        QTest::mouseMove(f.view, f.Position(8, 2) + GRAB + offset);
        std::vector<Placed> cards = TableCards(f);
        for (Placed& card : cards)
            if (card.code == Card("7S") || card.code == Card("6S") || card.code == Card("5S"))
                card.at += offset;
        const QImage expected = Expected(f, cards, 2);
        EXPECT_EQ(f.view->WindowSurface().Image(), expected) << "step " << step;
        EXPECT_EQ(Shown(*f.view), expected) << "step " << step;
    }
    // Over an empty column the run is refused and glides back.
    QTest::mouseRelease(f.view, Qt::LeftButton, Qt::NoModifier, f.Position(8, 2) + GRAB + shift);
    EXPECT_EQ(f.doc->PileCount(8), 5);
    EXPECT_EQ(f.view->WindowSurface(), f.FreshPaint());
    EXPECT_EQ(Shown(*f.view), Expected(f, TableCards(f), 2));
}

TEST(RatioTwo, ADropLeavesThePixelsOfAFreshPaint) {
    ViewFixture f(0, 640, 480);
    f.Set(8, "9D 6C");
    f.Set(9, "KS 5C");
    f.Set(4, "QS");
    f.Start();
    // The 5 of Clubs onto the 6, then the Queen from its workspace onto the King.
    f.Drag(f.Position(9, 1) + GRAB, f.Position(8, 2) + GRAB);
    EXPECT_EQ(f.doc->PileCount(8), 3);
    EXPECT_EQ(f.view->WindowSurface(), f.FreshPaint());
    f.Drag(f.Position(4, 0) + GRAB, f.Position(9, 1) + QPoint(20, 30));
    EXPECT_EQ(f.doc->PileCount(9), 2);
    EXPECT_EQ(f.view->WindowSurface(), f.FreshPaint());
    EXPECT_EQ(Shown(*f.view), Expected(f, TableCards(f), 2));
}

// The hint's highlight inverts every device pixel of the cards and puts each one back.
TEST(RatioTwo, AHintHighlightsTheDevicePixelsAndPutsThemBack) {
    ViewFixture f(1, 640, 480);
    f.Set(8, "KC 9H 8H 7H");
    f.Set(9, "10H");
    f.Start();
    const CardMetrics m = f.Metrics();
    const QImage before = Expected(f, TableCards(f), 2);
    ASSERT_TRUE(f.view->ShowHint(UndoStep(8, 1, 9, 1)));
    QImage marked = before;
    for (const QRect& r : {QRect(f.Position(8, 1), QSize(m.W, m.H + 2 * m.fanStep())),
                           QRect(f.Position(9, 0), QSize(m.W, m.H))})
        for (int y = r.top() * 2; y < (r.bottom() + 1) * 2; ++y)
            for (int x = r.left() * 2; x < (r.right() + 1) * 2; ++x)
                marked.setPixel(x, y, marked.pixel(x, y) ^ 0xFFFFFFu);
    EXPECT_EQ(f.view->WindowSurface().Image(), marked);
    EXPECT_TRUE(QTest::qWaitFor([&] { return f.view->WindowSurface().Image() == before; }, 3000));
    EXPECT_EQ(Shown(*f.view), before);
}

// The second screen of this program's screen list has ratio 1.5, times the scale of 2.
TEST(RatioTwo, AWindowMovedToAScreenOfAnotherRatioRedrawsAtIt) {
    const QList<QScreen*> screens = QGuiApplication::screens();
    ASSERT_EQ(screens.size(), 2);
    ViewFixture f(1, 640, 480);
    f.doc->Deal(1);
    f.Start();
    ASSERT_EQ(Shown(*f.view), Expected(f, TableCards(f), 2));
    f.frame->windowHandle()->setScreen(screens[1]);
    QCoreApplication::processEvents();
    ASSERT_EQ(f.view->devicePixelRatioF(), 3.0);
    // The move itself repaints the window, and the paint takes the new pictures.
    EXPECT_EQ(f.images.DevicePixelRatio(), 3.0);
    EXPECT_EQ(f.view->WindowSurface().Ratio(), 3.0);
    EXPECT_EQ(Shown(*f.view), Expected(f, TableCards(f), 3));
}

}  // namespace
