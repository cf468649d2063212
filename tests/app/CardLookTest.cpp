#include <QAction>

#include "AppFixture.h"
#include "app/CMainFrame.h"
#include "app/CommandIds.h"
#include "cards/ThemeFixture.h"

namespace {

// The decks a run draws are kept in the test's own folder, never the player's.
class CardLookTest : public AppFixture {
  protected:
    void SetUp() override {
        AppFixture::SetUp();
        m_savedCache = qgetenv("XDG_CACHE_HOME");
        qputenv("XDG_CACHE_HOME", dir.filePath("cache").toUtf8());
    }
    void TearDown() override {
        AppFixture::TearDown();
        qputenv("XDG_CACHE_HOME", m_savedCache);
    }
    QString FourColourPrompt() const {
        return app->MainFrame()->Router().Action(cmd::FourColourDeck)->statusTip();
    }

    ThemeFixture themes;

  private:
    QByteArray m_savedCache;
};

// A stored theme and fit come back: Fit Cards to Window is checked, and the Four-Colour Deck
// is greyed with a prompt that says why, until the built-in cards are chosen again.
TEST_F(CardLookTest, AStoredThemeGreysTheFourColourDeckAndSaysWhy) {
    const QString file = themes.AddKdeTheme("w", ThemeFixture::KdeDescription("Wide", "w.svg"));
    WriteProfile("[EXTRAS]\nFIT_CARDS=1\nCARD_THEME=" + file.toStdString() + "\n");
    ASSERT_TRUE(Start());
    Run(cmd::NewGame);
    EXPECT_TRUE(Checked(cmd::FitCards));
    EXPECT_FALSE(Enabled(cmd::FourColourDeck));
    EXPECT_EQ(FourColourPrompt(), CardDecks::FOUR_COLOUR_GREYED);
    EXPECT_TRUE(Enabled(cmd::CardTheme));

    app->DeckChoices().SetTheme({});
    EXPECT_TRUE(Enabled(cmd::FourColourDeck));
    EXPECT_EQ(FourColourPrompt(), "Draw Diamonds in blue and Clubs in green");
    ASSERT_TRUE(Run(cmd::FitCards));
    EXPECT_FALSE(Checked(cmd::FitCards));
    Finish();
    EXPECT_EQ(ProfileValue("EXTRAS", "FIT_CARDS"), "0");
    EXPECT_EQ(ProfileValue("EXTRAS", "CARD_THEME"), "");
}

// Without either, the profile stays as the classic game writes it and the prompt is today's.
TEST_F(CardLookTest, WithNeitherNothingChanges) {
    ASSERT_TRUE(Start());
    Run(cmd::NewGame);
    EXPECT_FALSE(Checked(cmd::FitCards));
    EXPECT_TRUE(Enabled(cmd::FourColourDeck));
    EXPECT_EQ(FourColourPrompt(), "Draw Diamonds in blue and Clubs in green");
    Finish();
    EXPECT_EQ(ReadProfile().find("[EXTRAS]"), std::string::npos);
}

// A stored theme that has gone: the built-in cards, and one sentence in the status bar.
TEST_F(CardLookTest, AStoredThemeThatHasGoneFallsBackWithOneSentence) {
    WriteProfile("[EXTRAS]\nCARD_THEME=/nowhere/carddecks/svg-gone/gone.svgz\n");
    ASSERT_TRUE(Start());
    EXPECT_EQ(app->MainFrame()->StatusText(),
              "The card theme Gone cannot be drawn any more; the built-in cards are shown.");
    EXPECT_TRUE(app->DeckChoices().BuiltInTheme());
    Finish();
    EXPECT_EQ(ProfileValue("EXTRAS", "CARD_THEME"), "");
}

}  // namespace
