#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "OutlineCheck.h"
#include "view/CardImageSet.h"
#include "view/ResourceImageSource.h"

namespace {

struct Size {
    int width;
    int height;
};

Size CardSize(int base) {
    return base == 1000 ? Size{71, 96} : Size{47, 67};
}

// Every picture of one deck: the faces, the empty workspace, the backs and the
// four-colour deck's Diamonds and Clubs.
std::vector<int> PictureNumbers(int base) {
    std::vector<int> numbers;
    for (int n = 0; n < 52; ++n)
        numbers.push_back(base + n);
    for (int n = 60; n <= 67; ++n)
        numbers.push_back(base + n);
    for (int first : {113, 139})
        for (int n = first; n < first + 13; ++n)
            numbers.push_back(base + n);
    return numbers;
}

int Brightness(platform::Rgb p) {
    return (p >> 16) + ((p >> 8) & 0xFF) + (p & 0xFF);
}

// The ink of the index: the darkest pixel of the top-left corner.
platform::Rgb DarkestIndexPixel(const platform::Surface& face) {
    platform::Rgb darkest = 0xFFFFFF;
    for (int y = 2; y < face.Height() / 4; ++y)
        for (int x = 2; x < 10; ++x)
            if (Brightness(face.GetPixel(x, y)) < Brightness(darkest))
                darkest = face.GetPixel(x, y);
    return darkest;
}

TEST(BuiltInPicturesTest, EveryPictureIsThereWithTheCardSize) {
    ResourceImageSource source;
    for (int base : {500, 1000}) {
        for (int number = base; number <= base + 160; ++number) {
            const std::vector<int> used = PictureNumbers(base);
            std::unique_ptr<platform::Surface> image = source.LoadImage(number, 1.0);
            if (std::find(used.begin(), used.end(), number) == used.end()) {
                EXPECT_EQ(image, nullptr) << number;
                continue;
            }
            ASSERT_NE(image, nullptr) << number;
            EXPECT_EQ(image->Width(), CardSize(base).width) << number;
            EXPECT_EQ(image->Height(), CardSize(base).height) << number;
        }
    }
}

// The dark outline runs round every picture, closed, and inside it a line of white keeps
// it apart from the index, the pips and the backs' pictures; the pixel inside each corner
// belongs to the outline.
TEST(BuiltInPicturesTest, EveryOutlineIsClosedWithWhiteInsideIt) {
    ResourceImageSource source;
    for (int base : {500, 1000}) {
        for (int number : PictureNumbers(base)) {
            std::unique_ptr<platform::Surface> image = source.LoadImage(number, 1.0);
            ASSERT_NE(image, nullptr) << number;
            const OutlineFaults faults = CheckOutline(image->Image());
            EXPECT_EQ(faults.openings, 0) << number << ": outline pixels that are not dark";
            EXPECT_EQ(faults.touches, 0)
                << number << ": pixels next to the outline that are not white";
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
                const platform::Rgb darkest =
                    DarkestIndexPixel(*images.ImageForCode(MakeCard(suit, rank)));
                const int red = darkest >> 16;
                const int green = (darkest >> 8) & 0xFF;
                const bool isRed = suit == HEARTS || suit == DIAMONDS;
                EXPECT_EQ(red > 150 && green < 80, isRed) << suit << " " << rank;
            }
        }
    }
}

// The four-colour deck: Diamonds blue, Clubs green, Hearts and Spades as in the classic
// deck, judged by the darkest pixel of the index pip as above.
TEST(BuiltInPicturesTest, TheFourColourDeckDrawsDiamondsBlueAndClubsGreen) {
    ResourceImageSource source;
    CardImageSet classic(source, [] { return 12; });
    CardImageSet fourColour(source, [] { return 12; });
    ASSERT_TRUE(fourColour.SetFourColour(true));
    for (int size : {0, 1}) {
        ASSERT_TRUE(classic.LoadDeck(size));
        ASSERT_TRUE(fourColour.LoadDeck(size));
        for (int suit = HEARTS; suit <= SPADES; ++suit) {
            for (int rank = ACE; rank <= KING; ++rank) {
                const CardCode card = MakeCard(suit, rank);
                const platform::Surface& face = *fourColour.ImageForCode(card);
                const platform::Rgb ink = DarkestIndexPixel(face);
                const int red = ink >> 16;
                const int green = (ink >> 8) & 0xFF;
                const int blue = ink & 0xFF;
                if (suit == DIAMONDS)
                    EXPECT_TRUE(blue > 150 && red < 80) << rank << " of Diamonds";
                else if (suit == CLUBS)
                    EXPECT_TRUE(green > 100 && red < 60 && blue < 80) << rank << " of Clubs";
                else
                    EXPECT_EQ(face, *classic.ImageForCode(card)) << suit << " " << rank;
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
