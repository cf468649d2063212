/*
 * Pins the table's geometry in pixels for both deck sizes. The spacings come from a card's width
 * and height, pile positions build on those spacings, and glides run between two such positions.
 * The expected values are written out as plain numbers rather than computed, so a changed formula
 * shows up here even when the code stays consistent with itself.
 */
#include <gtest/gtest.h>

#include "view/DragImage.h"
#include "view/PilePosition.h"

namespace {

constexpr CardMetrics SMALL{47, 67};
constexpr CardMetrics LARGE{71, 96};

TEST(CardMetrics, DerivesTheDistancesOfBothDecks) {
    // The pitch is the card's width plus a gap of 5, or 8 on the large deck; columnTop is the top
    // row's y of 10 plus the height plus that same gap: 10 + 67 + 5 = 82.
    EXPECT_EQ(SMALL.columnPitch(), 52);
    EXPECT_EQ(SMALL.fanStep(), 22);
    EXPECT_EQ(SMALL.columnTop(), 82);
    EXPECT_EQ(LARGE.columnPitch(), 79);
    EXPECT_EQ(LARGE.fanStep(), 32);
    EXPECT_EQ(LARGE.columnTop(), 114);
}

struct Placed {
    PileId pile;
    int index;
    int x;
    int y;
};

void ExpectPositions(const CardMetrics& metrics, std::initializer_list<Placed> cases) {
    for (const Placed& c : cases) {
        // No expected coordinate is negative, so an output that PilePosition leaves unset fails.
        int x = -7;
        int y = -7;
        PilePosition(metrics, c.pile, c.index, x, y);
        EXPECT_EQ(x, c.x) << "pile " << c.pile << " index " << c.index;
        EXPECT_EQ(y, c.y) << "pile " << c.pile << " index " << c.index;
    }
}

TEST(PilePosition, SmallDeck) {
    // Homes 2 and 3 stand over the last two columns: 10 + 8 * 52 = 426. Index moves a card down
    // only in columns: pile 8 index 4 is at 82 + 4 * 22 = 170, while home 3 index 3 stays at 10.
    ExpectPositions(SMALL, {{0, 0, 10, 10},
                            {1, 0, 62, 10},
                            {2, 0, 426, 10},
                            {3, 3, 478, 10},
                            {4, 0, 166, 10},
                            {5, 0, 218, 10},
                            {6, 0, 270, 10},
                            {7, 0, 322, 10},
                            {8, 0, 10, 82},
                            {8, 4, 10, 170},
                            {9, 0, 62, 82},
                            {10, 0, 114, 82},
                            {11, 0, 166, 82},
                            {12, 0, 218, 82},
                            {13, 0, 270, 82},
                            {14, 0, 322, 82},
                            {15, 0, 374, 82},
                            {16, 0, 426, 82},
                            {17, 0, 478, 82}});
}

TEST(PilePosition, LargeDeck) {
    ExpectPositions(LARGE, {{0, 0, 10, 10},
                            {1, 0, 89, 10},
                            {2, 0, 642, 10},
                            {3, 0, 721, 10},
                            {4, 0, 247, 10},
                            {5, 0, 326, 10},
                            {6, 0, 405, 10},
                            {7, 0, 484, 10},
                            {8, 0, 10, 114},
                            {9, 0, 89, 114},
                            {10, 0, 168, 114},
                            {11, 0, 247, 114},
                            {12, 2, 326, 178},
                            {13, 0, 405, 114},
                            {14, 0, 484, 114},
                            {15, 0, 563, 114},
                            {16, 0, 642, 114},
                            {17, 12, 721, 498}});
}

TEST(GlidePoints, TenTruncatedStepsFallShortOfTheTarget) {
    // Column 8 index 4 to home 3 on the small deck: ddx 46, ddy -16.
    const std::vector<QPoint> points = GlidePoints({10, 170}, {478, 10}, 10);
    ASSERT_EQ(points.size(), 10u);
    EXPECT_EQ(points[0], QPoint(56, 154));
    // The truncated step is added each time and the remainder never made up: 10 + 10 * 46 = 470, 8
    // short of 478.
    EXPECT_EQ(points[9], QPoint(470, 10));
}

TEST(GlidePoints, TruncateTowardZeroWhenMovingLeft) {
    const std::vector<QPoint> points = GlidePoints({478, 10}, {10, 82}, 10);
    // Asserted, since the lines below index up to points[9].
    ASSERT_EQ(points.size(), 10u);
    // -468 / 10 is -46 (not -47) and 72 / 10 is 7: the landing covers 8 and 2 pixels.
    EXPECT_EQ(points[0], QPoint(432, 17));
    EXPECT_EQ(points[9], QPoint(18, 80));
}

TEST(GlidePoints, OneStepLandsExactly) {
    // The start is not among the points, and dividing by 1 loses nothing.
    EXPECT_EQ(GlidePoints({478, 10}, {10, 82}, 1), std::vector<QPoint>{QPoint(10, 82)});
}

}  // namespace
