#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QTest>

#include "TestHosts.h"
#include "support/FakeGameHost.h"
#include "support/TableNotation.h"
#include "view/CCorvaneView.h"
#include "view/DeckCache.h"
#include "view/FitCards.h"
#include "view/ResourceImageSource.h"
#include "view/TablePainter.h"

namespace {

// A view host whose player has chosen Fit Cards to Window.
class FitHost : public TestViewHost {
  public:
    using TestViewHost::TestViewHost;
    CardLook CardsLook() const override { return choice; }
    DeckCache* Decks() override { return &cache; }

    CardLook choice{true, {}};
    QTemporaryDir cacheDir;
    DeckCache cache{cacheDir.path()};
};

// One game in one view of the built-in pictures, at a client size.
struct FittedView {
    FittedView(int deckSize, QSize client, bool fit)
        : images(source, [] { return 12; }), host(gameHost.record, images), doc(gameHost) {
        gameHost.record.m_autoPlay = 0;
        host.choice.fit = fit;
        images.LoadDeck(deckSize);
        table_notation::RestoreTable(doc,
                                     "8: KS QH JC 10D 9S 8H 7C 6D 5S 4H 3C 2D AS; 9: 9S; 10: 5H "
                                     "8S; 4: 7D; 0: AH; 12: 2C KH");
        frame.resize(client);
        view = new CCorvaneView(doc, host, &frame);
        view->setGeometry(QRect(QPoint(0, 0), client));
        frame.show();
        view->OnInitialUpdate();
        host.cache.WaitForDrawing();
        QCoreApplication::processEvents();
    }
    ~FittedView() { delete view; }

    QPoint At(PileId pile, int index, double fx, double fy) const {
        const CardMetrics metrics = view->Metrics();
        int x = 0;
        int y = 0;
        PilePosition(metrics, pile, index, x, y);
        return QPoint(x + int(fx * metrics.W), y + int(fy * metrics.H));
    }

    ResourceImageSource source;
    CardImageSet images;
    FakeGameHost gameHost;
    FitHost host;
    CCorvaneDoc doc;
    QWidget frame;
    CCorvaneView* view = nullptr;
};

// With Fit on, the table at each client size has the fitted card size, its right margin and
// a 13-card column inside the window, and is painted with the sharp deck of that size.
TEST(FittedViewTest, TheTableFitsTheWindowAtEverySize) {
    struct Row {
        QSize client;
        int deckSize;
        CardMetrics expected;
    };
    const Row rows[] = {
        {{640, 480}, 0, {55, 74}},     {{1366, 768}, 0, {90, 122}}, {{1920, 1080}, 0, {129, 174}},
        {{3840, 2160}, 0, {260, 352}}, {{500, 400}, 0, {47, 67}},   {{640, 480}, 1, {71, 96}},
    };
    for (const Row& row : rows) {
        FittedView f(row.deckSize, row.client, true);
        const CardMetrics metrics = f.view->Metrics();
        EXPECT_EQ(metrics.W, row.expected.W) << row.client.width();
        EXPECT_EQ(metrics.H, row.expected.H) << row.client.width();
        // What the window shows is the table drawn with the deck drawn at its size.
        const platform::Surface& shown = f.view->WindowSurface();
        DeckKey key{{}, QSize(metrics.W, metrics.H), 1.0, false, f.images.ResolveCardBack(0)};
        const bool fixed = key.size == QSize(f.images.CardWidth(), f.images.CardHeight());
        // At the floor a small window shows part of the table, as without Fit.
        const QSize extent = TableExtent(metrics);
        EXPECT_TRUE(fixed || extent.width() <= row.client.width()) << row.client.width();
        EXPECT_TRUE(fixed || extent.height() <= row.client.height()) << row.client.width();
        if (fixed) {
            platform::Surface fresh(row.client.width(), row.client.height());
            DrawTable(fresh, f.view->rect(), f.doc, f.images);
            EXPECT_EQ(shown, fresh) << "the fixed deck, as without Fit";
            continue;
        }
        const std::shared_ptr<const DeckPictures> sharp = f.host.cache.Find(key);
        ASSERT_TRUE(sharp) << row.client.width();
        const platform::Surface king(sharp->faces[(SPADES - 1) * 13 + KING - 1]);
        const QPoint at = f.At(FIRST_COLUMN, 0, 0, 0);
        for (int y = 0; y < metrics.H / 3; ++y)
            for (int x = 3; x < metrics.W - 3; ++x)
                ASSERT_EQ(shown.GetPixel(at.x() + x, at.y() + y), king.GetPixel(x, y))
                    << row.client.width() << ": " << x << "," << y;
    }
}

std::string TableText(const CCorvaneDoc& doc) {
    std::string table;
    for (PileId pile = 0; pile < PILE_COUNT; ++pile)
        table += std::to_string(pile) + ": " + table_notation::PileText(doc, pile) + "; ";
    return table;
}

// A drag at a fitted size makes the same move as the same drag at 71 x 96, and one dropped
// where no pile takes it makes none.
TEST(FittedViewTest, ADragAtAFittedSizeMakesTheSameMoveAsAtTheLargeDeck) {
    struct Drag {
        PileId from;
        int index;
        PileId to;
        int toIndex;
        double fx;
        double fy;
        bool moves;
    };
    const Drag drags[] = {
        {10, 1, 9, 0, 0.4, 0.6, true},    // 8S onto 9S
        {4, 0, 8, 12, 0.5, 0.2, false},   // 7D onto AS: refused
        {8, 12, 5, 0, 0.7, 0.7, true},    // AS into an empty workspace
        {12, 1, 13, 0, 0.5, 0.3, true},   // KH into an empty column
        {10, 1, 13, 0, 0.5, 0.3, false},  // 8S into an empty column: refused
    };
    for (const Drag& drag : drags) {
        std::string expected;
        for (bool fit : {false, true}) {
            FittedView f(1, QSize(1920, 1080), fit);
            const std::string before = TableText(f.doc);
            const QPoint from = f.At(drag.from, drag.index, 0.5, 0.15);
            const QPoint to = f.At(drag.to, drag.toIndex, drag.fx, drag.fy);
            QTest::mousePress(f.view, Qt::LeftButton, Qt::NoModifier, from);
            for (int i = 1; i <= 4; ++i)
                QTest::mouseMove(f.view, from + (to - from) * i / 4);
            QTest::mouseRelease(f.view, Qt::LeftButton, Qt::NoModifier, to);
            const std::string table = TableText(f.doc);
            EXPECT_EQ(table != before, drag.moves) << drag.from << " to " << drag.to;
            if (!fit)
                expected = table;
            else
                EXPECT_EQ(table, expected) << drag.from << " to " << drag.to;
            EXPECT_EQ(f.view->Metrics().W, fit ? 129 : 71);
        }
    }
}

}  // namespace
