#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTemporaryDir>

#include "ThemeFixture.h"
#include "view/DeckCache.h"
#include "view/DeckRenderer.h"
#include "view/ResourceImageSource.h"
#include "view/WindowDeck.h"

namespace {

class WindowDeckTest : public ::testing::Test {
  protected:
    WindowDeckTest() : shared(source, [] { return 12; }) { shared.LoadDeck(1); }

    QImage Face(const CardImageSet& images, int suit, int rank) const {
        return images.ImageForCode(MakeCard(suit, rank))->Image();
    }

    ResourceImageSource source;
    CardImageSet shared;
    QTemporaryDir cacheDir;
    DeckCache cache{cacheDir.path()};
    int changes = 0;
    std::vector<std::string> statuses;
    WindowDeck deck{[this] { ++changes; },
                    [this](const std::string& text) { statuses.push_back(text); }};
};

TEST_F(WindowDeckTest, WithoutFitOrThemeTheWindowShowsTheSharedDeck) {
    deck.Follow(CardLook{}, &cache, shared, QSize(1920, 1080));
    EXPECT_FALSE(deck.IsActive());
    // Fitted, but the window holds no more than the chosen deck: the shared pictures.
    deck.Follow(CardLook{true, {}}, &cache, shared, QSize(700, 500));
    EXPECT_FALSE(deck.IsActive());
}

// A fitted window shows the shared deck scaled at once and the sharp deck of its size once
// a worker has drawn it, and is told to draw its table again then.
TEST_F(WindowDeckTest, AFittedWindowShowsAScaledDeckUntilItsOwnIsDrawn) {
    deck.Follow(CardLook{true, {}}, &cache, shared, QSize(1920, 1080));
    ASSERT_TRUE(deck.IsActive());
    EXPECT_EQ(deck.Images().CardWidth(), 129);
    EXPECT_EQ(deck.Images().CardHeight(), 174);
    const std::shared_ptr<DeckPictures> sharp = DrawBuiltInDeck(deck.Wanted());
    EXPECT_NE(Face(deck.Images(), HEARTS, KING), sharp->faces[12]) << "scaled at first";
    EXPECT_EQ(changes, 0);
    cache.WaitForDrawing();
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(statuses.empty()) << "the built-in pictures come quickly: nothing to say";
    for (int i = 0; i < 52; ++i)
        EXPECT_EQ(Face(deck.Images(), i / 13 + 1, i % 13 + 1), sharp->faces[i]) << i;
    EXPECT_EQ(deck.Images().ImageForCode(BACK_IMAGE_CODE)->Image(), sharp->back);
}

// While a window is being resized, the sizes passed on the way are shown scaled (those not
// yet begun are not drawn at all), and the window ends with the sharp deck of its last size,
// told once, whichever decks came in between.
TEST_F(WindowDeckTest, AResizedWindowEndsWithTheSharpDeckOfItsLastSize) {
    QSignalSpy ready(&cache, &DeckCache::DeckReady);
    for (int width = 1100; width <= 1900; width += 100)
        deck.Follow(CardLook{true, {}}, &cache, shared, QSize(width, 2000));
    cache.WaitForDrawing();
    ASSERT_GE(ready.size(), 1);
    EXPECT_EQ(ready.back().at(0).value<DeckKey>(), deck.Wanted());
    EXPECT_EQ(deck.Wanted().size, QSize(169, 229));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Face(deck.Images(), CLUBS, 7), DrawBuiltInDeck(deck.Wanted())->faces[32]);
}

// The built-in deck's back and inks follow the shared set; a theme takes its own.
TEST_F(WindowDeckTest, TheBuiltInDeckFollowsTheSharedBackAndInks) {
    shared.SetCardBack(5);
    shared.SetFourColour(true);
    EXPECT_EQ(WantedDeck({true, {}}, shared, QSize(1920, 1080)),
              (DeckKey{{}, QSize(129, 174), 1.0, true, 5}));
    const CardTheme theme{"T", "/nowhere/t.svgz", CardTheme::Layout::Gnome};
    EXPECT_EQ(WantedDeck({false, theme}, shared, QSize(1920, 1080)),
              (DeckKey{theme, QSize(71, 96), 1.0, false, 1}));
}

// A theme drawn for the first time: the window says so until the deck is there.
TEST_F(WindowDeckTest, AThemesFirstDrawingIsMarkedUntilItArrives) {
    ThemeFixture fixture;
    const CardTheme theme{"W", fixture.AddKdeTheme("w", ThemeFixture::KdeDescription("W", "w.svg")),
                          CardTheme::Layout::Kde};
    deck.Follow(CardLook{false, theme}, &cache, shared, QSize(800, 600));
    ASSERT_TRUE(deck.IsActive());
    EXPECT_TRUE(deck.IsDrawingTheme());
    EXPECT_EQ(deck.Images().CardWidth(), 71);
    EXPECT_EQ(statuses, std::vector<std::string>{"Drawing the cards\u2026"});
    cache.WaitForDrawing();
    EXPECT_FALSE(deck.IsDrawingTheme());
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(statuses, (std::vector<std::string>{"Drawing the cards\u2026", "Ready"}));
    // Fitted to a larger window, the theme's deck at the old size stands in: nothing to say.
    deck.Follow(CardLook{true, theme}, &cache, shared, QSize(1920, 1080));
    EXPECT_FALSE(deck.IsDrawingTheme());
    cache.WaitForDrawing();
    EXPECT_EQ(statuses.size(), 2u);
}

}  // namespace
