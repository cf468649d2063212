#include <gtest/gtest.h>

#include <cmath>

#include "view/CardImageSet.h"
#include "view/ResourceImageSource.h"

namespace {

struct Size {
    int width;
    int height;
};

TEST(BuiltInPicturesTest, EveryPictureIsThereWithItsSize) {
    ResourceImageSource source;
    for (int base : {500, 1000}) {
        const bool large = base == 1000;
        for (int number = base; number <= base + 67; ++number) {
            const bool used = number < base + 52 || number >= base + 60;
            std::unique_ptr<platform::Surface> image = source.LoadImage(number, 1.0);
            if (!used) {
                EXPECT_EQ(image, nullptr) << number;
                continue;
            }
            ASSERT_NE(image, nullptr) << number;
            Size expected = large ? Size{71, 96} : Size{47, 67};
            if (large && number > base + 60)
                expected = number == 1065 || number == 1066 ? Size{70, 94} : Size{72, 96};
            EXPECT_EQ(image->Width(), expected.width) << number;
            EXPECT_EQ(image->Height(), expected.height) << number;
        }
    }
}

TEST(BuiltInPicturesTest, BothDecksLoadWithTheirCardSize) {
    ResourceImageSource source;
    CardImageSet images(source, [] { return 21; });
    ASSERT_TRUE(images.LoadDeck(0));
    EXPECT_EQ(images.CardWidth(), 47);
    EXPECT_EQ(images.CardHeight(), 67);
    ASSERT_TRUE(images.LoadDeck(1));
    EXPECT_EQ(images.CardWidth(), 71);
    EXPECT_EQ(images.CardHeight(), 96);
    for (int back = 0; back <= 7; ++back)
        EXPECT_TRUE(images.SetCardBack(back)) << back;
}

// Red suits in red, black suits in black: the pip under the rank in the top-left corner
// is found by its darkest pixel.
TEST(BuiltInPicturesTest, FacesShowTheirSuitColour) {
    ResourceImageSource source;
    CardImageSet images(source, [] { return 12; });
    for (int size : {0, 1}) {
        ASSERT_TRUE(images.LoadDeck(size));
        for (int suit = HEARTS; suit <= SPADES; ++suit) {
            for (int rank = ACE; rank <= KING; ++rank) {
                const platform::Surface& face = *images.ImageForCode(MakeCard(suit, rank));
                platform::Rgb darkest = 0xFFFFFF;
                int darkestSum = 3 * 255;
                for (int y = 2; y < face.Height() / 4; ++y)
                    for (int x = 2; x < 10; ++x) {
                        const platform::Rgb p = face.GetPixel(x, y);
                        const int sum = (p >> 16) + ((p >> 8) & 0xFF) + (p & 0xFF);
                        if (sum < darkestSum) {
                            darkestSum = sum;
                            darkest = p;
                        }
                    }
                const int red = darkest >> 16;
                const int green = (darkest >> 8) & 0xFF;
                const bool isRed = suit == HEARTS || suit == DIAMONDS;
                EXPECT_EQ(red > 150 && green < 80, isRed) << suit << " " << rank;
            }
        }
    }
}

}  // namespace

namespace {

// Each picture at each ratio has its logical size, in as many device pixels as the ratio
// gives, and the sharper pictures are drawn, not blown up: they have more distinct rows
// (but for the empty workspace, a plain outline at every ratio).
TEST(BuiltInPicturesTest, EveryPictureIsThereAtEveryRatio) {
    ResourceImageSource source;
    for (double ratio : CardImageSet::PICTURE_RATIOS) {
        for (int number :
             {500, 512, 551, 560, 561, 567, 1000, 1012, 1051, 1060, 1061, 1065, 1067}) {
            const std::unique_ptr<platform::Surface> plain = source.LoadImage(number, 1.0);
            const std::unique_ptr<platform::Surface> image = source.LoadImage(number, ratio);
            ASSERT_NE(image, nullptr) << number << " at " << ratio;
            EXPECT_EQ(image->Width(), plain->Width()) << number << " at " << ratio;
            EXPECT_EQ(image->Height(), plain->Height()) << number << " at " << ratio;
            EXPECT_EQ(image->Image().width(), std::lround(plain->Width() * ratio));
            EXPECT_EQ(image->Image().height(), std::lround(plain->Height() * ratio));
            EXPECT_EQ(image->Ratio(), ratio);
            if (ratio == 2.0 && number % 500 != 60) {
                // A blown-up picture would repeat every row pair exactly.
                const QImage& pixels = image->Image();
                int differing = 0;
                for (int y = 0; y + 1 < pixels.height(); y += 2)
                    differing += pixels.copy(0, y, pixels.width(), 1) !=
                                 pixels.copy(0, y + 1, pixels.width(), 1);
                EXPECT_GT(differing, 0) << number;
            }
        }
    }
}

}  // namespace
