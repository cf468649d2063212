#include <gtest/gtest.h>

#include <algorithm>

#include <QCoreApplication>
#include <QTest>
#include <QTranslator>

#include "TableFixture.h"
#include "view/TablePainter.h"

namespace {

const QPoint GRAB(5, 5);  // where on a card the pointer takes it

class DragDrop : public ::testing::Test {
  protected:
    ViewFixture f;
    QPoint At(PileId pile, int index) const { return f.Position(pile, index) + GRAB; }
    platform::Rgb ImagePixel(const char* card, int x, int y) const {
        return f.images.ImageForCode(Card(card))->GetPixel(x, y);
    }
    const UndoStep& LastStep() const { return f.doc->UndoList().back(); }
};

TEST_F(DragDrop, PressesThatPickNothingUp) {
    f.SetHome(0, HEARTS, 2);
    f.Set(8, "5C");
    f.Start();
    const struct {
        const char* what;
        QPoint point;
    } cases[] = {
        {"a home with cards", At(0, 0)},
        {"an empty home", At(1, 0)},
        {"an empty workspace", At(4, 0)},
        {"an empty column", At(9, 0)},
        {"the table between piles", QPoint(112, 40)},
        {"the gap between two columns", QPoint(59, 90)},
        {"below a column's cards", At(8, 0) + QPoint(0, 80)},
    };
    for (const auto& c : cases) {
        QTest::mousePress(f.view, Qt::LeftButton, Qt::NoModifier, c.point);
        EXPECT_FALSE(f.view->IsDragging()) << c.what;
        QTest::mouseRelease(f.view, Qt::LeftButton, Qt::NoModifier, c.point);
    }
    EXPECT_TRUE(f.viewHost.sounds.empty());
    EXPECT_EQ(f.doc->UndoCount(), 0);
    EXPECT_EQ(f.view->WindowSurface(), f.FreshPaint());
}

TEST_F(DragDrop, PickUpPlaysItsSoundOnlyWhenSoundIsOn) {
    f.Set(8, "5C");
    f.Start();
    QTest::mousePress(f.view, Qt::LeftButton, Qt::NoModifier, At(8, 0));
    EXPECT_TRUE(f.view->IsDragging());
    EXPECT_EQ(f.viewHost.sounds, std::vector<SoundId>{SoundId::PickUp});
    QTest::mouseRelease(f.view, Qt::LeftButton, Qt::NoModifier, At(8, 0));
    EXPECT_FALSE(f.view->IsDragging());

    f.record.m_sound = 0;
    f.viewHost.sounds.clear();
    f.Drag(At(8, 0), At(4, 0));
    EXPECT_EQ(f.doc->TopCard(4), Card("5C"));
    EXPECT_TRUE(f.viewHost.sounds.empty());
}

TEST_F(DragDrop, PickingTheThirdOfFiveCardsTakesThreeOverTheSecondsLowerPart) {
    f.Set(8, "9C 8D 7S 6S 5S");
    f.Start();
    const CardMetrics m = f.Metrics();
    const QPoint source = f.Position(8, 2);
    const QPoint moved = source + QPoint(3 * m.columnPitch(), 0);  // over empty column 11
    QTest::mousePress(f.view, Qt::LeftButton, Qt::NoModifier, source + GRAB);
    QTest::mouseMove(f.view, moved + GRAB);
    const platform::Surface& screen = f.view->WindowSurface();

    // The image is H + 2 x fanStep high: its last row is the 5 of Spades' last row.
    const int height = m.H + 2 * m.fanStep();
    EXPECT_EQ(screen.GetPixel(moved.x() + 10, moved.y()), ImagePixel("7S", 10, 0));
    EXPECT_EQ(screen.GetPixel(moved.x() + 10, moved.y() + height - 1),
              ImagePixel("5S", 10, m.H - 1));
    EXPECT_EQ(screen.GetPixel(moved.x() + 10, moved.y() + height), TABLE_COLOUR);

    // Where the cards were, the second card now shows whole, the table below it.
    for (int row = 0; row < m.H - m.fanStep(); ++row)
        ASSERT_EQ(screen.GetPixel(source.x() + 10, source.y() + row),
                  ImagePixel("8D", 10, row + m.fanStep()))
            << "row " << row;
    for (int row = m.H - m.fanStep(); row < height; ++row)
        ASSERT_EQ(screen.GetPixel(source.x() + 10, source.y() + row), TABLE_COLOUR) << row;

    QTest::mouseRelease(f.view, Qt::LeftButton, Qt::NoModifier, moved + GRAB);
    // Refused, and the cards glide back.
    EXPECT_EQ(f.viewHost.status, "Can only move a King into an empty play area.");
    EXPECT_EQ(f.doc->PileCount(8), 5);
    EXPECT_EQ(screen, f.FreshPaint());
}

TEST_F(DragDrop, TheTopRightCornerAloneFindsTheDestination) {
    f.Set(4, "5H");
    f.Set(10, "6H");
    f.Start();
    // Top-left corner and pointer in the gap left of column 10; the top-right corner
    // lies on the 6 of Hearts.
    const QPoint grab(0, 5);
    const QPoint corner(111, 90);
    f.Drag(f.Position(4, 0) + grab, corner + grab);
    EXPECT_EQ(LastStep(), UndoStep(4, 0, 10, 1));
    EXPECT_EQ(f.doc->PileCount(10), 2);
    EXPECT_EQ(f.viewHost.status, "Ready");
    EXPECT_EQ(f.view->WindowSurface(), f.FreshPaint());
}

TEST_F(DragDrop, BelowAColumnsLastCardCountsAsTheColumn) {
    f.Set(4, "5H");
    f.Set(10, "7H 6H");
    f.Start();
    f.Drag(At(4, 0), QPoint(120, 300) + GRAB);
    EXPECT_EQ(LastStep(), UndoStep(4, 0, 10, 2));
    EXPECT_EQ(f.doc->TopCard(10), Card("5H"));
    EXPECT_EQ(f.view->WindowSurface(), f.FreshPaint());
}

TEST_F(DragDrop, FailedDropsTellWhyAndPutTheCardsBack) {
    f.Set(4, "KC");
    f.Set(8, "5H");
    f.Set(10, "8H");
    f.Set(12, "4S");
    f.Set(13, "5C");
    f.Start();
    const struct {
        const char* what;
        QPoint from;
        QPoint corner;
        const char* status;
    } cases[] = {
        {"released over its source", At(8, 0), f.Position(8, 0) + QPoint(3, 6), "Ready"},
        {"onto a wrong card", At(8, 0), f.Position(10, 0),
         "The destination card must be the 6 of Hearts."},
        {"onto another suit", At(8, 0), f.Position(12, 0),
         "The destination card is not in the same suit."},
        {"onto the empty top row", At(8, 0), QPoint(114, 10),
         "No destination for cards was found."},
        {"one corner on an occupied workspace", At(8, 0), QPoint(130, 10),
         "No destination for cards was found."},
        {"a King onto a card of its suit", At(4, 0), f.Position(13, 0),
         "Can only put a King into an empty area."},
    };
    for (const auto& c : cases) {
        f.viewHost.status.clear();
        f.Drag(c.from, c.corner + GRAB);
        EXPECT_EQ(f.viewHost.status, c.status) << c.what;
        EXPECT_EQ(f.doc->UndoCount(), 0) << c.what;
        EXPECT_EQ(f.view->WindowSurface(), f.FreshPaint()) << c.what;
    }
    EXPECT_EQ(std::count(f.viewHost.sounds.begin(), f.viewHost.sounds.end(), SoundId::Drop), 0);
}

// Marks every text it is asked for, as a translation would change it.
class MarkingTranslator : public QTranslator {
  public:
    QString translate(const char* context, const char* source, const char*, int) const override {
        return QStringLiteral("<%1:%2>").arg(QString::fromLatin1(context),
                                             QString::fromUtf8(source));
    }
    bool isEmpty() const override { return false; }
};

// A refused drop's sentence and the card and the count it names each come through the
// translations, so that the player reads them in the language installed.
TEST_F(DragDrop, RefusalsAreWordedThroughTheTranslations) {
    f.Set(4, "2C");
    f.Set(5, "3C");
    f.Set(6, "4C");
    f.Set(7, "5C");
    f.Set(8, "5H");
    f.Set(9, "7S 6S");
    f.Set(10, "8H");
    f.Start();
    MarkingTranslator marking;
    QCoreApplication::installTranslator(&marking);
    f.Drag(At(8, 0), f.Position(10, 0) + GRAB);
    EXPECT_EQ(f.viewHost.status,
              "<Rules:The destination card must be <Cards:the 6 of <Cards:Hearts>>.>");
    f.Drag(At(9, 0), f.Position(14, 0) + GRAB);
    EXPECT_EQ(f.viewHost.status,
              "<Rules:You can only move 1 cards right now (see \"How to Play\").>");
    QCoreApplication::removeTranslator(&marking);
    EXPECT_EQ(f.doc->UndoCount(), 0);
}

TEST_F(DragDrop, RecordsTheDestinationIndex) {
    f.SetHome(1, HEARTS, 5);
    f.Set(8, "6H");
    f.Set(9, "9C");
    f.Start();
    f.Drag(At(9, 0), At(7, 0));
    EXPECT_EQ(LastStep(), UndoStep(9, 0, 7, 0));
    f.Drag(At(8, 0), At(1, 0));
    EXPECT_EQ(LastStep(), UndoStep(8, 0, 1, 5));
    EXPECT_EQ(f.doc->PileCount(1), 6);
    EXPECT_EQ(f.viewHost.sounds.back(), SoundId::Drop);
    EXPECT_EQ(f.view->WindowSurface(), f.FreshPaint());
}

TEST_F(DragDrop, ADropOntoACardLeavesTheTableAsAFreshPaintShowsIt) {
    // The dropped card's rounded corners show the card it now lies on.
    f.Set(8, "10S 9S 8S");
    f.Set(9, "KD QD JD QS");
    f.Set(11, "JS");
    f.Start();
    f.Drag(At(11, 0), At(9, 4), 7);
    EXPECT_EQ(f.doc->PileCount(9), 5);
    EXPECT_EQ(f.view->WindowSurface(), f.FreshPaint());
    f.Drag(At(8, 0), At(9, 5), 9);  // a run of three onto the Jack of Spades
    EXPECT_EQ(f.doc->PileCount(9), 8);
    EXPECT_EQ(f.view->WindowSurface(), f.FreshPaint());
}

TEST_F(DragDrop, AutoPlayFollowsADropWithSoundsAndGlides) {
    f.record.m_autoPlay = 1;
    f.SetHome(0, SPADES, 4);
    f.Set(8, "6S 5S 8H");
    f.Start();
    ASSERT_EQ(f.doc->UndoCount(), 0);
    // Moving the 8 of Hearts away frees the 5 and then the 6 of Spades for their home.
    f.Drag(At(8, 2), At(4, 0));
    EXPECT_EQ(f.doc->PileCount(0), 6);
    EXPECT_EQ(f.doc->UndoCount(), 3);
    EXPECT_EQ(f.viewHost.sounds, (std::vector<SoundId>{SoundId::PickUp, SoundId::Drop}));
    EXPECT_EQ(f.gameHost.SoundCount(SoundId::AutoPlayMove), 2);
    EXPECT_EQ(f.view->WindowSurface(), f.FreshPaint());
    EXPECT_EQ(f.viewHost.status, "Ready");
}

class WonGame : public DragDrop {
  protected:
    void SetUp() override {
        f.SetHome(0, HEARTS, 13);
        f.SetHome(1, DIAMONDS, 13);
        f.SetHome(2, CLUBS, 13);
        f.SetHome(3, SPADES, 12);
        f.Set(5, "KS");
        f.Start();
    }
};

// What becomes of the won game's window is the application's: the view says "We have a
// winner!", reports the win once and goes on showing the table, even when won games close.
TEST_F(WonGame, TheViewReportsTheWinAndLeavesTheWindowAlone) {
    f.record.m_autoCloseAction = 1;
    f.Drag(At(5, 0), At(3, 0));
    EXPECT_EQ(f.viewHost.status, "We have a winner!");
    EXPECT_TRUE(f.doc->IsWon());
    EXPECT_EQ(f.viewHost.wonGames, 1);
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(f.view->WindowSurface(), f.FreshPaint());
}

}  // namespace
