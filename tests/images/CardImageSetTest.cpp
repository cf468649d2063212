/*
 * Exercises the set of card pictures: loading a deck, finding the picture for a card code,
 * choosing a back, drawing on a surface and changing the pixel ratio. A fake source stamps every
 * picture with its number and logs each load, so the tests can tell which picture stands behind a
 * code and in what order the pictures came. The back setting outlives the pictures: it is kept
 * through a size change, a failed deck load and a release. A deck loads completely or leaves the
 * set empty, whereas a failed change of back or ratio keeps the pictures in use.
 */
#include "view/CardImageSet.h"

#include <gtest/gtest.h>

#include "FakeImageSource.h"
#include "platform/MessageBox.h"

namespace {

// Starts without a deck, unlike a running game, so each test chooses when the first load happens.
class CardImageSetTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Records every message box, so that tests can show that failures inside the image set
        // stay silent.
        platform::SetMessageBoxAnswerer([this](const platform::MessageBoxRequest& request) {
            messages.push_back(request);
            return platform::MessageResult::Ok;
        });
    }
    // The answerer refers to this fixture and must not outlast it.
    void TearDown() override { platform::SetMessageBoxAnswerer({}); }

    // Gives the number of the picture behind a code, or -1 when the set has none for it.
    int NumberAt(CardCode code) const {
        const platform::Surface* image = images.ImageForCode(code);
        return image ? FakeImageSource::NumberOf(*image) : -1;
    }

    FakeImageSource source;
    int hour = 12;
    // The hour is fetched through the function at each use, so changing the member moves the clock
    // of a set already built.
    CardImageSet images{source, [this] { return hour; }};
    std::vector<platform::MessageBoxRequest> messages;
};

// A deck size of -1 means that nothing is loaded; the back setting already has its default of 0,
// the time of day.
TEST_F(CardImageSetTest, StartsEmpty) {
    EXPECT_EQ(images.DeckSize(), -1);
    EXPECT_EQ(images.GetCardBack(), 0);
    EXPECT_EQ(images.CardWidth(), 0);
    EXPECT_EQ(images.CardHeight(), 0);
    EXPECT_EQ(images.ImageForCode(BACK_IMAGE_CODE), nullptr);
    EXPECT_EQ(images.ImageForCode(0x1001), nullptr);
}

TEST_F(CardImageSetTest, LoadDeckLoadsBackWorkspaceAndFacesInOrder) {
    for (int size : {0, 1}) {
        source.loads.clear();
        ASSERT_TRUE(images.LoadDeck(size));
        const int base = size == 0 ? 500 : 1000;
        // The back comes first and the empty workspace second. At hour 12 the default back
        // resolves to 1, hence base + 61.
        std::vector<int> expected = {base + 61, base + 60};
        // The pictures are numbered in a different suit order from the card codes: Hearts start at
        // 26, Diamonds at 13, Clubs at 39 and Spades at 0. Loading follows the order of the codes,
        // so the King of Spades, base + 12, comes last.
        for (int offset : {26, 13, 39, 0})
            for (int rank = 0; rank < 13; ++rank)
                expected.push_back(base + offset + rank);
        EXPECT_EQ(source.loads, expected) << "size " << size;
        EXPECT_EQ(images.DeckSize(), size);
        EXPECT_EQ(images.CardWidth(), size == 0 ? 47 : 71);
        EXPECT_EQ(images.CardHeight(), size == 0 ? 67 : 96);
    }
}

TEST_F(CardImageSetTest, ImageForCodeFindsTheFaceOfEachCode) {
    struct Case {
        CardCode code;
        int small;
        int large;
    };
    // The high digit of a code is the suit and the low part the rank. For 0x200C, Diamonds start
    // at 13 and the Queen is 11 further, which gives 24 and so pictures 524 and 1024. For 0x400D,
    // Spades start at 0 and the King adds 12, which gives 512 and 1012.
    const Case cases[] = {
        {0x1001, 526, 1026},  // Ace of Hearts, face 0
        {0x400D, 512, 1012},  // King of Spades, face 51
        {0x3001, 539, 1039},  // Ace of Clubs, face 26
        {0x200C, 524, 1024},  // Queen of Diamonds, face 24
        {0x100D, 538, 1038},
        {0x2001, 513, 1013},
        {0x300D, 551, 1051},
        {0x4001, 500, 1000},
        {EMPTY_WORKSPACE_CODE, 560, 1060},
        {BACK_IMAGE_CODE, 561, 1061},
    };
    for (int size : {0, 1}) {
        ASSERT_TRUE(images.LoadDeck(size));
        for (const Case& c : cases)
            EXPECT_EQ(NumberAt(c.code), size == 0 ? c.small : c.large)
                << std::hex << "code 0x" << c.code << " size " << size;
    }
}

TEST_F(CardImageSetTest, ImageForCodeRefusesEveryOtherCode) {
    ASSERT_TRUE(images.LoadDeck(1));
    // These include a rank below the Ace (0x1000), one above the King (0x100E), and suits below
    // Hearts (0x0001) and above Spades (0x5001).
    for (CardCode code : {0x0000, 0x0001, 0x1000, 0x100E, 0x1FFF, 0x5001, 0xF000, 0xF003, 0xF101})
        EXPECT_EQ(images.ImageForCode(code), nullptr) << std::hex << code;
}

TEST_F(CardImageSetTest, LoadDeckOfTheLoadedSizeTouchesNothing) {
    ASSERT_TRUE(images.LoadDeck(0));
    const platform::Surface* face = images.ImageForCode(0x1001);
    const size_t loads = source.loads.size();
    EXPECT_TRUE(images.LoadDeck(0));
    EXPECT_EQ(source.loads.size(), loads);
    // The same pointer proves that the face was not replaced by an equal copy, so pointers held by
    // a caller stay good.
    EXPECT_EQ(images.ImageForCode(0x1001), face);

    EXPECT_TRUE(images.LoadDeck(1));
    // A full deck takes 54 loads: 52 faces, the empty workspace and the one back in use.
    EXPECT_EQ(source.loads.size(), loads + 54);
}

TEST_F(CardImageSetTest, ResolveCardBackFollowsTheHour) {
    // Both sides of each change are tried: back 3 up to hour 5, back 2 for 6 and 7, back 1 from 8
    // to 17, back 2 for 18 and 19, and back 3 from 20 on.
    const std::pair<int, int> hours[] = {{0, 3},  {5, 3},  {6, 2},  {7, 2},  {8, 1},
                                         {17, 1}, {18, 2}, {19, 2}, {20, 3}, {23, 3}};
    for (auto [h, back] : hours) {
        hour = h;
        EXPECT_EQ(images.ResolveCardBack(0), back) << "hour " << h;
        // Backs 1 to 7 are named outright and ignore the hour.
        for (int named = 1; named <= 7; ++named)
            EXPECT_EQ(images.ResolveCardBack(named), named) << "hour " << h;
    }
}

TEST_F(CardImageSetTest, TimeOfDayBackIsResolvedAtEachLoad) {
    hour = 7;
    ASSERT_TRUE(images.LoadDeck(1));
    EXPECT_EQ(NumberAt(BACK_IMAGE_CODE), 1062);
    hour = 22;
    EXPECT_EQ(NumberAt(BACK_IMAGE_CODE), 1062);  // a running set keeps its back
    // Setting 0 again is not skipped as unchanged: it resolves the hour anew, and 22 gives back 3.
    // Loading a deck does the same, so hour 9 gives back 1 below.
    ASSERT_TRUE(images.SetCardBack(0));
    EXPECT_EQ(NumberAt(BACK_IMAGE_CODE), 1063);
    hour = 9;
    ASSERT_TRUE(images.LoadDeck(0));
    EXPECT_EQ(NumberAt(BACK_IMAGE_CODE), 561);
}

TEST_F(CardImageSetTest, SetCardBackLoadsFromTheDeckSizeAndSurvivesASizeChange) {
    ASSERT_TRUE(images.SetCardBack(6));  // no deck yet: the large backs
    EXPECT_EQ(source.loads, std::vector<int>{1066});
    ASSERT_TRUE(images.LoadDeck(0));
    // The setting made before any deck was loaded now picks the small deck's picture for back 6.
    EXPECT_EQ(NumberAt(BACK_IMAGE_CODE), 566);
    ASSERT_TRUE(images.SetCardBack(4));
    EXPECT_EQ(NumberAt(BACK_IMAGE_CODE), 564);
    ASSERT_TRUE(images.LoadDeck(1));
    EXPECT_EQ(NumberAt(BACK_IMAGE_CODE), 1064);
    EXPECT_EQ(images.GetCardBack(), 4);
    EXPECT_TRUE(messages.empty());
}

TEST_F(CardImageSetTest, FailedBackLoadKeepsTheOldBack) {
    ASSERT_TRUE(images.LoadDeck(1));
    ASSERT_TRUE(images.SetCardBack(5));
    // Kept to show that the old picture itself remains, which requires the new one to be loaded
    // before the old one is let go.
    const platform::Surface* back = images.ImageForCode(BACK_IMAGE_CODE);
    source.failing = {1067};
    EXPECT_FALSE(images.SetCardBack(7));
    EXPECT_EQ(images.GetCardBack(), 5);
    EXPECT_EQ(images.ImageForCode(BACK_IMAGE_CODE), back);
    EXPECT_EQ(NumberAt(BACK_IMAGE_CODE), 1065);
    EXPECT_TRUE(messages.empty());
}

TEST_F(CardImageSetTest, OutOfMemoryForTheBackSaysSoAndChangesNothing) {
    ASSERT_TRUE(images.LoadDeck(0));
    int outOfMemory = 0;
    // Running out of memory is reported through this handler, while a picture that fails to load
    // is reported only by the return value.
    images.SetOutOfMemoryHandler([&outOfMemory] { ++outOfMemory; });
    source.outOfMemory = true;
    source.loads.clear();
    EXPECT_FALSE(images.SetCardBack(7));
    EXPECT_EQ(outOfMemory, 1);
    EXPECT_TRUE(messages.empty());
    // The shortage shows up before the source is asked for a picture, so the load log stays empty.
    EXPECT_TRUE(source.loads.empty());
    EXPECT_EQ(images.GetCardBack(), 0);
    EXPECT_EQ(NumberAt(BACK_IMAGE_CODE), 561);
}

TEST_F(CardImageSetTest, FailedDeckLoadLeavesTheSetEmpty) {
    // The first load, the last one, and one in between.
    for (int failing : {1066, 1012, 1040}) {
        // Every round begins with a complete small deck, so the empty set afterwards shows that
        // its pictures were dropped as well.
        ASSERT_TRUE(images.LoadDeck(0));
        ASSERT_TRUE(images.SetCardBack(6));
        source.failing = {failing};
        EXPECT_FALSE(images.LoadDeck(1)) << failing;
        source.failing.clear();
        EXPECT_EQ(images.DeckSize(), -1);
        EXPECT_EQ(images.CardWidth(), 0);
        EXPECT_EQ(images.CardHeight(), 0);
        // The choice of back is a setting and not a picture, so it survives for the next load.
        EXPECT_EQ(images.GetCardBack(), 6);
        for (CardCode code :
             {CardCode{0x1001}, CardCode{0x400D}, BACK_IMAGE_CODE, EMPTY_WORKSPACE_CODE})
            EXPECT_EQ(images.ImageForCode(code), nullptr) << failing;
    }
    EXPECT_TRUE(messages.empty());
}

TEST_F(CardImageSetTest, NoMemoryForTheWrappersFailsTheDeckLoadQuietly) {
    source.outOfMemory = true;
    EXPECT_FALSE(images.LoadDeck(1));
    EXPECT_TRUE(source.loads.empty());
    EXPECT_EQ(images.DeckSize(), -1);
    EXPECT_TRUE(messages.empty());
    source.outOfMemory = false;
    // The failed attempt leaves nothing behind that blocks a later load of the same size.
    EXPECT_TRUE(images.LoadDeck(1));
}

TEST_F(CardImageSetTest, ReleaseImagesEmptiesTheSetButKeepsTheBackSetting) {
    ASSERT_TRUE(images.LoadDeck(1));
    ASSERT_TRUE(images.SetCardBack(7));
    images.ReleaseImages();
    EXPECT_EQ(images.DeckSize(), -1);
    EXPECT_EQ(images.CardWidth(), 0);
    EXPECT_EQ(images.GetCardBack(), 7);
    EXPECT_EQ(images.ImageForCode(0x1001), nullptr);
    EXPECT_EQ(images.ImageForCode(BACK_IMAGE_CODE), nullptr);
    source.loads.clear();
    ASSERT_TRUE(images.LoadDeck(1));  // released, so the same size loads again
    // The back is loaded first, so the first number shows that back 7 was remembered through the
    // release.
    EXPECT_EQ(source.loads.front(), 1067);
}

// DrawCard onto a table that already shows something under the card.
class DrawCardTest : public CardImageSetTest {
  protected:
    static constexpr platform::Rgb TABLE = 0x008000;

    void SetUp() override {
        // The base fixture installs the message box answerer, so it has to run before anything is
        // loaded.
        CardImageSetTest::SetUp();
        ASSERT_TRUE(images.LoadDeck(1));
        surface.FillRect(0, 0, surface.Width(), surface.Height(), TABLE);
        // The Ten of Clubs covers x 20 to 90 and y 30 to 125, giving later cards both a card and
        // bare table beneath them.
        ASSERT_TRUE(images.DrawCard(surface, 0x300A, 20, 30));  // something beneath
    }

    // Measures the distance to the nearest side edge and the nearest top or bottom edge. A sum of
    // at most 1 holds for (0, 0), (1, 0) and (0, 1) at each corner, which makes 12 pixels in all;
    // (1, 1) sums to 2 and is drawn.
    static bool IsCorner(int dx, int dy, int w, int h) {
        const int fromRight = w - 1 - dx;
        const int fromBottom = h - 1 - dy;
        const int nearX = std::min(dx, fromRight);
        const int nearY = std::min(dy, fromBottom);
        return nearX + nearY <= 1;
    }

    // Every pixel of the W x H rectangle at (x, y) inside the surface is the image's,
    // except the 12 corner pixels, which keep what lay beneath; nothing else changed.
    void ExpectDrawn(const platform::Surface& before, const platform::Surface& image, int x,
                     int y) const {
        // The card size comes from the set and not from the image, because a back may be larger or
        // smaller than the faces.
        const int w = images.CardWidth();
        const int h = images.CardHeight();
        int wrong = 0;
        for (int py = 0; py < surface.Height(); ++py) {
            for (int px = 0; px < surface.Width(); ++px) {
                const int dx = px - x;
                const int dy = py - y;
                const bool inside = dx >= 0 && dy >= 0 && dx < w && dy < h;
                // Three limits must all hold: within the card's rectangle, off the corners, and
                // within the image itself. A larger image is therefore cut at the card size, and a
                // smaller one leaves the rest of the rectangle unchanged.
                const bool fromImage =
                    inside && !IsCorner(dx, dy, w, h) && dx < image.Width() && dy < image.Height();
                const platform::Rgb expected =
                    fromImage ? image.GetPixel(dx, dy) : before.GetPixel(px, py);
                // Every wrong pixel is counted, but only the first five are listed, so a misplaced
                // card does not flood the output.
                if (surface.GetPixel(px, py) != expected && ++wrong <= 5)
                    ADD_FAILURE() << "pixel (" << px << ", " << py << ")";
            }
        }
        EXPECT_EQ(wrong, 0);
    }

    platform::Surface surface{200, 160};
};

TEST_F(DrawCardTest, CopiesTheCardAndKeepsTheTwelveCornerPixels) {
    struct Case {
        CardCode code;
        int x;
        int y;
    };
    const Case cases[] = {
        {0x1001, 40, 45},              // overlapping the card beneath
        {0x400D, 5, -30},              // above the top edge
        {0x200C, -10, -10},            // off the top-left corner
        {0x3005, 150, 100},            // off the bottom-right corner
        {EMPTY_WORKSPACE_CODE, 0, 0},  // at the origin
        {BACK_IMAGE_CODE, 100, 10},    // a back wider than W
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << std::hex << "code 0x" << c.code);
        // Taken anew for each case, because the cards pile up on one surface and each is compared
        // with what lay there just before.
        const platform::Surface before = surface;
        ASSERT_TRUE(images.DrawCard(surface, c.code, c.x, c.y));
        ExpectDrawn(before, *images.ImageForCode(c.code), c.x, c.y);
    }
}

TEST_F(DrawCardTest, TheCornersShowTheTableAndTheCardBeneath) {
    ASSERT_TRUE(images.DrawCard(surface, 0x1001, 40, 45));
    // The card beneath was drawn at (20, 30), so the corner at (40, 45) shows its pixel (20, 15).
    EXPECT_EQ(surface.GetPixel(40, 45), images.ImageForCode(0x300A)->GetPixel(20, 15));
    // The opposite corner is at (110, 140), past the right and bottom edges of the card beneath,
    // so the table shows there.
    EXPECT_EQ(surface.GetPixel(40 + 70, 45 + 95), TABLE);
    EXPECT_EQ(surface.GetPixel(41, 46), images.ImageForCode(0x1001)->GetPixel(1, 1));
}

TEST_F(DrawCardTest, ASmallerBackLeavesItsStripAlone) {
    ASSERT_TRUE(images.SetCardBack(5));  // 70 x 94 under W x H 71 x 96
    const platform::Surface before = surface;
    ASSERT_TRUE(images.DrawCard(surface, BACK_IMAGE_CODE, 100, 10));
    ExpectDrawn(before, *images.ImageForCode(BACK_IMAGE_CODE), 100, 10);
    // A back 70 wide drawn at x 100 ends at 169, so column 170 lies within the card's 71 but keeps
    // the table colour.
    EXPECT_EQ(surface.GetPixel(170, 50), TABLE);
}

TEST_F(DrawCardTest, ACodeWithoutImageDrawsNothing) {
    const platform::Surface before = surface;
    EXPECT_FALSE(images.DrawCard(surface, 0x100E, 10, 10));
    EXPECT_FALSE(images.DrawCard(surface, 0, 10, 10));
    // After the release even a valid code has no picture, so drawing fails and leaves the surface
    // as it was.
    images.ReleaseImages();
    EXPECT_FALSE(images.DrawCard(surface, 0x1001, 10, 10));
    EXPECT_EQ(surface, before);
}

}  // namespace

namespace {

TEST_F(CardImageSetTest, TakesThePicturesOfTheNearestRatioAtOrAboveTheScreens) {
    ASSERT_TRUE(images.LoadDeck(1));
    // A screen between two picture ratios takes the higher one, 1.25 going to 1.5. Above the
    // highest, 4.0 falls back to 3.0, and 0.5 takes the lowest, 1.0. The order moves up and down,
    // so switching is tried in both directions.
    const struct {
        double screen;
        double pictures;
    } cases[] = {{2.0, 2.0},  {1.0, 1.0}, {1.25, 1.5}, {1.5, 1.5},
                 {1.75, 2.0}, {2.5, 3.0}, {4.0, 3.0},  {0.5, 1.0}};
    for (const auto& c : cases) {
        EXPECT_TRUE(images.SetDevicePixelRatio(c.screen)) << c.screen;
        EXPECT_EQ(images.DevicePixelRatio(), c.pictures) << c.screen;
        // The same deck, in logical pixels, with every picture at the new ratio.
        EXPECT_EQ(images.DeckSize(), 1);
        // The size stays in logical pixels, so a change of ratio does not move the layout of the
        // table.
        EXPECT_EQ(images.CardWidth(), 71);
        EXPECT_EQ(images.CardHeight(), 96);
        for (CardCode code : {CardCode(0x400D), BACK_IMAGE_CODE, EMPTY_WORKSPACE_CODE})
            EXPECT_EQ(images.ImageForCode(code)->Ratio(), c.pictures) << c.screen;
    }
}

TEST_F(CardImageSetTest, ADeckMissingAtTheNewRatioStaysAtTheOld) {
    ASSERT_TRUE(images.LoadDeck(0));
    ASSERT_TRUE(images.SetCardBack(4));
    // Every load at 2.0 now fails, so the new deck cannot be completed and the set must go on with
    // the old pictures, including back 4 as 564.
    source.failingRatios = {2.0};
    EXPECT_FALSE(images.SetDevicePixelRatio(2.0));
    EXPECT_EQ(images.DevicePixelRatio(), 1.0);
    EXPECT_EQ(images.DeckSize(), 0);
    EXPECT_EQ(NumberAt(BACK_IMAGE_CODE), 564);
    EXPECT_EQ(images.ImageForCode(0x4001)->Ratio(), 1.0);
}

}  // namespace
