#include <gtest/gtest.h>

#include <QListWidget>
#include <QTemporaryDir>

#include "ThemeFixture.h"
#include "app/CCardThemeDlg.h"
#include "app/CardDecks.h"
#include "view/ResourceImageSource.h"

namespace {

struct Decks {
    explicit Decks(persistence::ExtraSettings start) : extras(std::move(start)) {}
    persistence::ExtraSettings extras;
    std::vector<std::string> statuses;
    int repaints = 0;
    QTemporaryDir cacheDir;
    CardDecks decks{extras, [this](const std::string& text) { statuses.push_back(text); },
                    [this] { ++repaints; }, cacheDir.path()};
};

TEST(CardDecksTest, NeitherChosenMeansNoCacheAndTheFixedDecks) {
    Decks d{{}};
    d.decks.Start();
    EXPECT_TRUE(d.decks.Choice().IsPlain());
    EXPECT_EQ(d.decks.Cache(), nullptr);
    EXPECT_TRUE(d.statuses.empty());
}

TEST(CardDecksTest, FitAndThemeAreKeptInTheExtrasAndRepaintEveryGame) {
    ThemeFixture fixture;
    const QString file = fixture.AddKdeTheme("w", ThemeFixture::KdeDescription("Wide", "w.svg"));
    Decks d{{}};
    d.decks.ToggleFit();
    EXPECT_EQ(d.extras.m_fitCards, 1);
    EXPECT_NE(d.decks.Cache(), nullptr);
    d.decks.SetTheme(ThemeOfFile(file));
    EXPECT_EQ(d.extras.m_cardTheme, file.toStdString());
    EXPECT_EQ(d.repaints, 2);
    d.decks.ToggleFit();
    d.decks.SetTheme({});
    EXPECT_EQ(d.extras.m_fitCards, 0);
    EXPECT_EQ(d.extras.m_cardTheme, "");
    EXPECT_EQ(d.decks.Cache(), nullptr);

    // The next run finds the same choice in the extras.
    persistence::ExtraSettings stored;
    stored.m_fitCards = 1;
    stored.m_cardTheme = file.toStdString();
    Decks next{stored};
    next.decks.Start();
    EXPECT_TRUE(next.decks.FitOn());
    EXPECT_EQ(next.decks.Choice().theme, (CardTheme{"Wide", file, CardTheme::Layout::Kde}));
    EXPECT_TRUE(next.statuses.empty());
}

// A stored theme that has gone is not shown: the built-in pictures are, with one sentence.
TEST(CardDecksTest, AStoredThemeThatHasGoneFallsBackToTheBuiltInCards) {
    persistence::ExtraSettings stored;
    stored.m_cardTheme = "/nowhere/carddecks/svg-gone/gone.svgz";
    Decks d{stored};
    d.decks.Start();
    EXPECT_TRUE(d.decks.BuiltInTheme());
    EXPECT_EQ(d.extras.m_cardTheme, "");
    EXPECT_EQ(d.statuses, std::vector<std::string>{
                              "The card theme Gone cannot be drawn any more; the built-in cards "
                              "are shown."});
}

// A theme whose file is there but cannot be drawn falls back once a window asks for it.
TEST(CardDecksTest, AThemeThatCannotBeDrawnFallsBackWhenAWindowAsks) {
    ThemeFixture fixture;
    const QString file = fixture.AddKdeTheme("b", ThemeFixture::KdeDescription("Broken", "b.svg"));
    ThemeFixture::Write(file, "<svg");
    persistence::ExtraSettings stored;
    stored.m_cardTheme = file.toStdString();
    Decks d{stored};
    d.decks.Start();
    EXPECT_FALSE(d.decks.BuiltInTheme()) << "not read until it is drawn";
    ResourceImageSource source;
    CardImageSet shared(source, [] { return 12; });
    shared.LoadDeck(1);
    WindowDeck window([] {}, [&d](const std::string& text) { d.statuses.push_back(text); });
    window.Follow(d.decks.Choice(), d.decks.Cache(), shared, QSize(800, 600));
    d.decks.Cache()->WaitForDrawing();
    EXPECT_TRUE(d.decks.BuiltInTheme());
    ASSERT_EQ(d.statuses.size(), 2u);
    EXPECT_EQ(d.statuses[0], "Drawing the cards\u2026");
    EXPECT_EQ(d.statuses[1], CardDecks::GoneSentence(ThemeOfFile(file)));
}

// The dialog lists the built-in cards first, then the themes as found, leaving out one Qt
// SVG cannot draw, and gives back the one chosen.
TEST(CardThemeDialogTest, ListsTheBuiltInCardsAndEveryDrawableTheme) {
    ThemeFixture fixture;
    fixture.AddKdeTheme("a", ThemeFixture::KdeDescription("Alpha", "a.svg"));
    fixture.AddKdeTheme("b", ThemeFixture::KdeDescription("Blank", "b.svg"), {}, {7});
    const QString gnome = fixture.AddGnomeTheme("gamma.svgz");
    const QByteArray savedHome = qgetenv("XDG_DATA_HOME");
    const QByteArray savedDirs = qgetenv("XDG_DATA_DIRS");
    qputenv("XDG_DATA_HOME", fixture.Folder().toUtf8());
    qputenv("XDG_DATA_DIRS", "/nonexistent");
    {
        CCardThemeDlg dialog(gnome, nullptr);
        dialog.WaitForThemes();
        QStringList names;
        for (int i = 0; i < dialog.List()->count(); ++i)
            names << dialog.List()->item(i)->text();
        EXPECT_EQ(names, (QStringList{"Corvane", "Alpha", "Gamma"}));
        EXPECT_EQ(dialog.Chosen(), (CardTheme{"Gamma", gnome, CardTheme::Layout::Gnome}));
        dialog.List()->setCurrentRow(0);
        EXPECT_EQ(dialog.Chosen(), CardTheme{});
        EXPECT_FALSE(dialog.List()->item(1)->icon().isNull()) << "a preview";
    }
    qputenv("XDG_DATA_HOME", savedHome);
    qputenv("XDG_DATA_DIRS", savedDirs);
}

}  // namespace
