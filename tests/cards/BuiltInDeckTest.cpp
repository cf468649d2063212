#include <gtest/gtest.h>

#include <QApplication>
#include <QRawFont>

#include <cmath>

#include "CardArt.h"
#include "game/CardCode.h"
#include "images/OutlineCheck.h"
#include "view/DeckRenderer.h"

namespace {

// The faces' numbers of the pictures kept in resources/cards: Spades, Diamonds, Hearts,
// Clubs from the base, indexed by card-code suit - 1.
constexpr int SUIT_OFFSETS[] = {26, 13, 39, 0};

QString KeptPicture(int number, double ratio) {
    const QString suffix = ratio == 1.0 ? QString() : QStringLiteral("@%1x").arg(ratio);
    return QStringLiteral(CORVANE_SOURCE_DIR "/resources/cards/%1%2.png").arg(number).arg(suffix);
}

int KeptNumber(int base, int picture, bool fourColour, int back) {
    if (picture == 52)
        return base + 60 + back;
    if (picture == 53)
        return base + 60;
    const int suit = picture / 13;
    const bool changes = fourColour && (suit == 1 || suit == 2);  // Diamonds, Clubs
    return base + SUIT_OFFSETS[suit] + picture % 13 + (changes ? 100 : 0);
}

class Application : public ::testing::Environment {
  public:
    void SetUp() override {
        static int argc = 1;
        static char name[] = "corvane_cards_tests";
        static char* argv[] = {name, nullptr};
        m_app = std::make_unique<QApplication>(argc, argv);
    }
    void TearDown() override { m_app.reset(); }

  private:
    std::unique_ptr<QApplication> m_app;
};
const auto* const APPLICATION = ::testing::AddGlobalTestEnvironment(new Application);

// The program draws the two kept deck sizes exactly as they are kept, at every ratio, in
// both inks and with every back: the kept PNGs stay what the program shows.
TEST(BuiltInDeckTest, TheKeptSizesAreDrawnPixelForPixelAsKept) {
    for (bool large : {false, true}) {
        const int base = large ? 1000 : 500;
        for (double ratio : {1.0, 1.5, 2.0, 3.0}) {
            for (int back = 1; back <= 7; ++back) {
                const bool fourColour = back % 2 == 0;
                const DeckKey key{CardTheme{}, FaceSize(large), ratio, fourColour, back};
                const std::shared_ptr<DeckPictures> deck = DrawBuiltInDeck(key);
                ASSERT_TRUE(deck->IsComplete());
                // Every face once per size and ratio in each ink, every back once.
                for (int i = back <= 2 ? 0 : 52; i < DECK_PICTURES; ++i) {
                    const int number = KeptNumber(base, i, fourColour, back);
                    const QImage kept(KeptPicture(number, ratio));
                    ASSERT_FALSE(kept.isNull()) << number;
                    EXPECT_EQ(PictureAt(*deck, i).convertToFormat(QImage::Format_RGB888),
                              kept.convertToFormat(QImage::Format_RGB888))
                        << number << " at ratio " << ratio;
                }
            }
        }
    }
}

// At sizes between and beyond the kept ones the outline stays closed round every picture,
// with a line of white inside it: no index, pip, figure or back picture runs into it.
TEST(BuiltInDeckTest, EveryFittedPictureKeepsItsOutlineClosedWithWhiteInside) {
    for (QSize size :
         {QSize(50, 68), QSize(60, 81), QSize(83, 112), QSize(150, 203), QSize(287, 388)}) {
        for (int back : {1, 4, 5, 7}) {
            const DeckKey key{CardTheme{}, size, 1.0, back == 4, back};
            const std::shared_ptr<DeckPictures> deck = DrawBuiltInDeck(key);
            ASSERT_TRUE(deck->IsComplete()) << size.width();
            for (int i = back == 1 || back == 4 ? 0 : 52; i < DECK_PICTURES; ++i) {
                const OutlineFaults faults = CheckOutline(PictureAt(*deck, i));
                EXPECT_EQ(faults.openings, 0) << size.width() << " picture " << i;
                EXPECT_EQ(faults.touches, 0) << size.width() << " picture " << i;
            }
        }
    }
}

// A fitted size is drawn at its size, not a kept deck blown up: at twice the large deck, and
// at ratio 2 in device pixels, no face repeats its rows in pairs as a doubled picture does.
TEST(BuiltInDeckTest, AFittedSizeIsDrawnNotBlownUp) {
    for (const DeckKey& key : {DeckKey{CardTheme{}, QSize(142, 192), 1.0, false, 1},
                               DeckKey{CardTheme{}, QSize(100, 135), 2.0, false, 1}}) {
        const std::shared_ptr<DeckPictures> deck = DrawBuiltInDeck(key);
        for (int i : {0, 12, 25, 38, 51, 52}) {
            const QImage& pixels = PictureAt(*deck, i);
            EXPECT_EQ(pixels.height(), std::lround(key.size.height() * key.ratio));
            int differing = 0;
            for (int y = 0; y + 1 < pixels.height(); y += 2)
                differing += pixels.copy(0, y, pixels.width(), 1) !=
                             pixels.copy(0, y + 1, pixels.width(), 1);
            EXPECT_GT(differing, pixels.height() / 8) << i << " at ratio " << key.ratio;
        }
    }
}

// The four-colour deck at a fitted size: Diamonds and Clubs in their own inks, Hearts and
// Spades as in the classic deck.
TEST(BuiltInDeckTest, TheFourColourDeckComesAtEverySize) {
    const QSize size(113, 153);
    const std::shared_ptr<DeckPictures> classic =
        DrawBuiltInDeck({CardTheme{}, size, 1.0, false, 1});
    const std::shared_ptr<DeckPictures> four = DrawBuiltInDeck({CardTheme{}, size, 1.0, true, 1});
    for (int i = 0; i < 52; ++i) {
        const int suit = i / 13 + 1;
        const bool changes = suit == DIAMONDS || suit == CLUBS;
        EXPECT_EQ(four->faces[i] != classic->faces[i], changes) << i;
    }
    // The Ace of Diamonds' middle is blue, the Ace of Clubs' green.
    const QColor diamond = four->faces[13].pixelColor(size.width() / 2, size.height() / 2);
    const QColor club = four->faces[26].pixelColor(size.width() / 2, size.height() / 2);
    EXPECT_TRUE(diamond.blue() > 150 && diamond.red() < 80) << diamond.name().toStdString();
    EXPECT_TRUE(club.green() > 100 && club.red() < 60) << club.name().toStdString();
}

// The index letters come from the one font file every machine with the program has, so
// the pictures are the same everywhere.
TEST(BuiltInDeckTest, TheIndexIsSetInDejaVuSerifCondensedBold) {
    const QRawFont font = QRawFont::fromFont(IndexFont());
    EXPECT_EQ(font.familyName(), "DejaVu Serif");
    EXPECT_EQ(font.styleName(), "Condensed Bold");
}

}  // namespace
