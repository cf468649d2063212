#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include <QPoint>

#include "game/CCorvaneDoc.h"
#include "support/FakeGameHost.h"
#include "support/TableNotation.h"
#include "view/FitCards.h"
#include "view/HitTest.h"

namespace {

constexpr CardMetrics SMALL{47, 67};
constexpr CardMetrics LARGE{71, 96};

// The table at a fitted size reaches the window's right margin or its 13-card column's
// bottom, whichever binds, and one pixel of card more would not fit.
TEST(FitCardsTest, TheLargestSizeOfTheLargeDecksAspectThatFitsIsChosen) {
    struct Row {
        QSize client;
        CardMetrics floor;
        CardMetrics fitted;
    };
    // Width: 20 + 9 (W + W / 8) + W; height: 20 + W / 8 + H + 12 (H / 3) + H. At 1920 x 1080:
    // 129 x 174 reaches 1454 x 1080 exactly; 130 x 176 would need 1084 rows.
    const Row rows[] = {
        {{640, 480}, SMALL, {55, 74}},     {{1366, 768}, SMALL, {90, 122}},
        {{1920, 1080}, SMALL, {129, 174}}, {{3840, 2160}, SMALL, {260, 352}},
        {{1920, 1000}, SMALL, {119, 161}}, {{1100, 2000}, SMALL, {97, 131}},
        {{400, 300}, SMALL, {47, 67}},     {{640, 480}, LARGE, {71, 96}},
        {{1920, 1080}, LARGE, {129, 174}},
    };
    for (const Row& row : rows) {
        const CardMetrics fitted = FitCardMetrics(row.client, row.floor);
        const QSize label = row.client;
        EXPECT_EQ(fitted.W, row.fitted.W) << label.width() << "x" << label.height();
        EXPECT_EQ(fitted.H, row.fitted.H) << label.width() << "x" << label.height();
        const QSize extent = TableExtent(fitted);
        if (fitted.W == row.floor.W && fitted.H == row.floor.H)
            continue;
        EXPECT_LE(extent.width(), row.client.width());
        EXPECT_LE(extent.height(), row.client.height());
        EXPECT_EQ(fitted.H, std::lround(fitted.W * 96.0 / 71.0)) << "the large deck's aspect";
        const CardMetrics next{fitted.W + 1, int(std::lround((fitted.W + 1) * 96.0 / 71.0))};
        const QSize beyond = TableExtent(next);
        EXPECT_TRUE(beyond.width() > row.client.width() || beyond.height() > row.client.height())
            << label.width() << "x" << label.height() << ": a larger size would fit too";
    }
}

TEST(FitCardsTest, TheTableExtentIsTheTopRowWithItsMarginsAndAThirteenCardColumn) {
    // Slot 9 ends at 10 + 9 x 79 + 71 = 792; a 13th card's bottom at 10 + 96 + 8 + 12 x 32 + 96.
    EXPECT_EQ(TableExtent(LARGE), QSize(802, 604));
    EXPECT_EQ(TableExtent(SMALL), QSize(10 + 9 * 52 + 47 + 10, 10 + 67 + 5 + 12 * 22 + 67 + 10));
}

// What lies under a point of the table is the same at every fitted size for the point
// scaled with the cards: cards in the top row, the visible strips of a column's cards,
// the last card whole, and the table between and below them.
TEST(FitCardsTest, HitTestAndDropProbeFindTheSamePilesAtAFittedSize) {
    FakeGameHost host;
    CCorvaneDoc doc(host);
    table_notation::RestoreTable(
        doc, "8: KS QH JC 10D 9S 8H 7C 6D 5S 4H 3C 2D AS; 11: 5H 4C; 5: 9D; 2: AC 2C");
    // What the hit test says of a point: "found 8/3", "none 8/0" (a column's empty strip).
    const auto hit = [&](const CardMetrics& metrics, QPoint p) {
        int pile = -1;
        int index = -1;
        const bool found = HitTest(doc, metrics, p.x(), p.y(), pile, index);
        return (found ? "found " : "none ") + std::to_string(pile) + "/" + std::to_string(index);
    };
    // Points as a place of the layout and a fraction of a card from it, so that a point
    // maps with the cards: (pile, index, x and y in card widths and heights).
    struct Place {
        PileId pile;
        int index;
        double fx;
        double fy;
    };
    const Place places[] = {
        {0, 0, 0.5, 0.5},  {2, 0, 0.3, 0.6},   {3, 0, 0.9, 0.2},   {4, 0, 0.5, 0.5},
        {5, 0, 0.3, 0.7},  {7, 0, 0.95, 0.05}, {0, 0, 1.06, 0.5},  {1, 0, 1.5, 0.5},
        {6, 0, 1.6, 0.4},  {0, 0, 0.5, 1.03},  {8, 0, 0.5, 0.15},  {8, 5, 0.2, 0.17},
        {8, 11, 0.8, 0.1}, {8, 12, 0.5, 0.5},  {8, 12, 0.5, 1.2},  {8, 3, 1.06, 0.1},
        {11, 0, 0.5, 0.1}, {11, 1, 0.5, 0.9},  {11, 1, 0.5, 1.5},  {12, 0, 0.5, 0.5},
        {17, 0, 0.9, 2.0}, {17, 0, 1.3, 0.5},  {9, 0, 0.02, 0.02}, {15, 4, 0.5, 0.5},
    };
    for (QSize client : {QSize(640, 480), QSize(1366, 768), QSize(1920, 1080), QSize(3840, 2160)}) {
        const CardMetrics fitted = FitCardMetrics(client, SMALL);
        const auto at = [](const CardMetrics& metrics, const Place& place) {
            int x = 0;
            int y = 0;
            PilePosition(metrics, place.pile, place.index, x, y);
            return QPoint(x + int(std::lround(place.fx * metrics.W)),
                          y + int(std::lround(place.fy * metrics.H)));
        };
        for (const Place& place : places) {
            const QPoint p = at(LARGE, place);
            const QPoint q = at(fitted, place);
            EXPECT_EQ(hit(fitted, q), hit(LARGE, p))
                << place.pile << "/" << place.index << " " << place.fx << "," << place.fy << " at "
                << fitted.W;
            // The drop probe tries the corners of a card dragged with its top-left there.
            for (QPoint c : {QPoint(0, 0), QPoint(1, 0), QPoint(1, 1), QPoint(0, 1)}) {
                EXPECT_EQ(hit(fitted, q + QPoint(fitted.W * c.x(), fitted.H * c.y())),
                          hit(LARGE, p + QPoint(LARGE.W * c.x(), LARGE.H * c.y())))
                    << "a card at " << place.pile << "/" << place.index << " " << place.fx << ","
                    << place.fy << ", corner " << c.x() << c.y() << " at " << fitted.W;
            }
        }
    }
}

}  // namespace
