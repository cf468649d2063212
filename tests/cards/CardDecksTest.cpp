#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QTemporaryDir>

#include <string>
#include <vector>

#include "ThemeFixture.h"
#include "app/CCardThemeDlg.h"
#include "app/CardDecks.h"
#include "view/ResourceImageSource.h"
#include "view/ThemePreviewCache.h"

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

// The fixture's folder as the only data folder while it lives.
class OnlyDataFolder {
  public:
    explicit OnlyDataFolder(const QString& folder)
        : m_home(qgetenv("XDG_DATA_HOME")), m_dirs(qgetenv("XDG_DATA_DIRS")) {
        qputenv("XDG_DATA_HOME", folder.toUtf8());
        qputenv("XDG_DATA_DIRS", "/nonexistent");
    }
    ~OnlyDataFolder() {
        qputenv("XDG_DATA_HOME", m_home);
        qputenv("XDG_DATA_DIRS", m_dirs);
    }

  private:
    QByteArray m_home;
    QByteArray m_dirs;
};

// The dialog lists the built-in cards first, then the themes as found, leaving out one Qt
// SVG cannot draw, and gives back the one chosen.
TEST(CardThemeDialogTest, ListsTheBuiltInCardsAndEveryDrawableTheme) {
    ThemeFixture fixture;
    fixture.AddKdeTheme("a", ThemeFixture::KdeDescription("Alpha", "a.svg"));
    fixture.AddKdeTheme("b", ThemeFixture::KdeDescription("Blank", "b.svg"), {}, {7});
    const QString gnome = fixture.AddGnomeTheme("gamma.svgz");
    const OnlyDataFolder folders(fixture.Folder());
    ThemePreviewCache kept;
    CCardThemeDlg dialog(gnome, kept, nullptr);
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

// The list as it stands: each row's name and its preview as shown.
struct Listed {
    std::vector<std::string> names;
    std::vector<QImage> previews;
};

Listed ListOf(const CCardThemeDlg& dialog) {
    Listed listed;
    for (int i = 0; i < dialog.List()->count(); ++i) {
        const QListWidgetItem* item = dialog.List()->item(i);
        listed.names.push_back(item->text().toStdString());
        listed.previews.push_back(item->icon().pixmap(dialog.List()->iconSize()).toImage());
    }
    return listed;
}

// A theme is checked and drawn once in a run: the dialog opened again lists every theme at
// once, before any worker could answer, with the same previews. One installed or rewritten
// since is checked and drawn again.
TEST(CardThemeDialogTest, OpenedAgainListsEveryPreviewAtOnce) {
    ThemeFixture fixture;
    const QString alpha = fixture.AddKdeTheme("a", ThemeFixture::KdeDescription("Alpha", "a.svg"));
    fixture.AddKdeTheme("b", ThemeFixture::KdeDescription("Blank", "b.svg"), {}, {7});
    const QString gnome = fixture.AddGnomeTheme("gamma.svgz");
    const OnlyDataFolder folders(fixture.Folder());
    ThemePreviewCache kept;
    Listed first;
    {
        CCardThemeDlg dialog(gnome, kept, nullptr);
        dialog.WaitForThemes();
        first = ListOf(dialog);
    }
    ASSERT_EQ(first.names, (std::vector<std::string>{"Corvane", "Alpha", "Gamma"}));
    {
        CCardThemeDlg dialog(gnome, kept, nullptr);
        const Listed again = ListOf(dialog);
        EXPECT_EQ(again.names, first.names);
        EXPECT_TRUE(again.previews == first.previews) << "previews drawn again, or others";
        EXPECT_TRUE(dialog.findChild<QLabel*>()->isHidden()) << "still looking for themes";
        EXPECT_EQ(dialog.Chosen(), (CardTheme{"Gamma", gnome, CardTheme::Layout::Gnome}));
    }

    fixture.AddKdeTheme("d", ThemeFixture::KdeDescription("Delta", "d.svg"));
    ThemeFixture::Write(alpha, "<svg");
    QFile rewritten(alpha);
    ASSERT_TRUE(rewritten.open(QIODevice::ReadWrite));
    ASSERT_TRUE(rewritten.setFileTime(QDateTime::currentDateTime().addSecs(60),
                                      QFileDevice::FileModificationTime));
    rewritten.close();
    {
        CCardThemeDlg dialog(gnome, kept, nullptr);
        EXPECT_EQ(ListOf(dialog).names, (std::vector<std::string>{"Corvane", "Gamma"}));
        EXPECT_FALSE(dialog.findChild<QLabel*>()->isHidden());
        dialog.WaitForThemes();
        EXPECT_EQ(ListOf(dialog).names, (std::vector<std::string>{"Corvane", "Delta", "Gamma"}));
        EXPECT_TRUE(dialog.findChild<QLabel*>()->isHidden());
    }
    // The rewritten theme's new verdict is kept in place of the old one.
    const CCardThemeDlg dialog(gnome, kept, nullptr);
    EXPECT_EQ(ListOf(dialog).names, (std::vector<std::string>{"Corvane", "Delta", "Gamma"}));
    EXPECT_TRUE(dialog.findChild<QLabel*>()->isHidden()) << "a theme checked again";
}

// Kept by device pixel ratio: a screen of another ratio draws its own.
TEST(CardThemeDialogTest, PreviewsAreKeptByRatio) {
    ThemeFixture fixture;
    const CardTheme alpha =
        ThemeOfFile(fixture.AddKdeTheme("a", ThemeFixture::KdeDescription("Alpha", "a.svg")));
    ThemePreviewCache kept;
    EXPECT_EQ(kept.Find(alpha, 1.0), nullptr);
    kept.Keep(MakeThemePreview(alpha, 2.0), 2.0);
    EXPECT_EQ(kept.Find(alpha, 1.0), nullptr);
    const ThemePreview* found = kept.Find(alpha, 2.0);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->theme, alpha);
    EXPECT_DOUBLE_EQ(found->strip.devicePixelRatio(), 2.0);
}

}  // namespace
