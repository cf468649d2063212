#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDirIterator>
#include <QPainter>
#include <QSvgRenderer>
#include <QTranslator>

#include <iostream>

#include "ThemeFixture.h"
#include "view/ThemeRenderer.h"

namespace {

TEST(CardThemesTest, ElementIdsFollowEachLayout) {
    struct Row {
        int picture;
        const char* kde;
        const char* gnome;
    };
    // Card-code order: Hearts, Diamonds, Clubs, Spades from 0, 13, 26, 39.
    const Row rows[] = {
        {0, "1_heart", "heart_1"},
        {9, "10_heart", "heart_10"},
        {10, "jack_heart", "heart_jack"},
        {11, "queen_heart", "heart_queen"},
        {13, "1_diamond", "diamond_1"},
        {26, "1_club", "club_1"},
        {36, "jack_club", "club_jack"},
        {38, "king_club", "club_king"},
        {48, "10_spade", "spade_10"},
        {51, "king_spade", "spade_king"},
        {52, "back", "back"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(ElementId(CardTheme::Layout::Kde, row.picture), row.kde) << row.picture;
        EXPECT_EQ(ElementId(CardTheme::Layout::Gnome, row.picture), row.gnome) << row.picture;
    }
}

// Each theme is listed by its own name or left out with the reason; a name found in an
// earlier data folder hides the same name in a later one.
TEST(CardThemesTest, TheSearchListsThemesAndSaysWhyOthersAreLeftOut) {
    ThemeFixture first;
    ThemeFixture second;
    const QString good =
        first.AddKdeTheme("good", ThemeFixture::KdeDescription("Good", "good.svg"));
    first.AddKdeTheme("nogroup", "[Other]\nName=No Group\nSVG=nogroup.svg\n");
    first.AddKdeTheme("nofile", ThemeFixture::KdeDescription("No File", "elsewhere.svg"));
    first.AddKdeTheme("noname", "[KDE Backdeck]\nSVG=noname.svg\n");
    const QString gnome = first.AddGnomeTheme("anglo_modern-4_color.svgz");
    second.AddKdeTheme("good", ThemeFixture::KdeDescription("Hidden", "good.svg"));
    const QString later = second.AddGnomeTheme("later.svgz");

    const ThemeSearch search = FindCardThemes({first.Folder(), second.Folder()});
    const std::vector<CardTheme> expected = {
        {"Good", good, CardTheme::Layout::Kde},
        {"Anglo Modern 4 Color", gnome, CardTheme::Layout::Gnome},
        {"Later", later, CardTheme::Layout::Gnome},
    };
    EXPECT_EQ(search.themes, expected);
    // A stored choice names the file alone: the theme is found again from it.
    for (const CardTheme& theme : expected)
        EXPECT_EQ(ThemeOfFile(theme.file), theme) << qPrintable(theme.file);
    EXPECT_EQ(ThemeOfFile(""), CardTheme{});
    std::map<QString, QString> reasons;
    for (const LeftOutTheme& theme : search.leftOut)
        reasons[QFileInfo(theme.place).fileName()] = theme.reason;
    const std::map<QString, QString> expectedReasons = {
        {"svg-nofile", "its SVG file elsewhere.svg is missing"},
        {"svg-nogroup", "its index.desktop has no [KDE Backdeck] group"},
        {"svg-noname", "its index.desktop names no theme"},
    };
    EXPECT_EQ(reasons, expectedReasons);
}

// A theme Qt SVG cannot draw whole is left out, naming the first picture it lacks.
// A German translation, as far as the theme names go.
class GermanThemeNames : public QTranslator {
  public:
    QString translate(const char* context, const char* source, const char*, int) const override {
        return QLatin1String(context) == QLatin1String("Cards") &&
                       QLatin1String(source) == QLatin1String("Name")
                   ? QStringLiteral("Name[de]")
                   : QString();
    }
    bool isEmpty() const override { return false; }
};

// In the language installed a theme is named by its own translation of its name, where it
// has one, and by its name where not; the file it is found by stays the same.
TEST(CardThemesTest, AThemeIsNamedInTheLanguageInstalledWhereItHasTheName) {
    ThemeFixture folder;
    const QString translated = folder.AddKdeTheme(
        "translated", ThemeFixture::KdeDescription("Translated", "translated.svg"));
    const QString untranslated = folder.AddKdeTheme(
        "untranslated",
        "[KDE Backdeck]\nName=Untranslated\nName[fr]=Pas traduit\nSVG=untranslated.svg\n");
    GermanThemeNames german;
    QCoreApplication::installTranslator(&german);
    const std::vector<CardTheme> expected = {
        {"Andere", translated, CardTheme::Layout::Kde},
        {"Untranslated", untranslated, CardTheme::Layout::Kde},
    };
    EXPECT_EQ(FindCardThemes({folder.Folder()}).themes, expected);
    EXPECT_EQ(ThemeOfFile(translated), expected.front());
    QCoreApplication::removeTranslator(&german);
    EXPECT_EQ(ThemeOfFile(translated).name, "Translated");
}

TEST(CardThemesTest, AThemeWithoutAllItsPicturesIsLeftOut) {
    ThemeFixture fixture;
    fixture.AddKdeTheme("whole", ThemeFixture::KdeDescription("Whole", "whole.svg"));
    fixture.AddKdeTheme("lacking", ThemeFixture::KdeDescription("Lacking", "lacking.svg"), {37});
    fixture.AddKdeTheme("blank", ThemeFixture::KdeDescription("Blank", "blank.svg"), {}, {5});
    fixture.AddKdeTheme("backless", ThemeFixture::KdeDescription("Backless", "backless.svg"), {52});
    fixture.AddKdeTheme("broken", ThemeFixture::KdeDescription("Broken", "broken.svg"));
    ThemeFixture::Write(fixture.Folder() + "/carddecks/svg-broken/broken.svg", "<svg><g");

    const ThemeSearch search = FindUsableCardThemes({fixture.Folder()});
    ASSERT_EQ(search.themes.size(), 1u);
    EXPECT_EQ(search.themes[0].name, "Whole");
    std::map<QString, QString> reasons;
    for (const LeftOutTheme& theme : search.leftOut)
        reasons[QFileInfo(theme.place).fileName()] = theme.reason;
    const QString broken = fixture.Folder() + "/carddecks/svg-broken/broken.svg";
    const std::map<QString, QString> expected = {
        {"backless.svg", "it has no element back"},
        {"blank.svg", "Qt SVG draws its element 6_heart blank"},
        {"broken.svg", "Qt SVG cannot read " + broken},
        {"lacking.svg", "it has no element queen_club"},
    };
    EXPECT_EQ(reasons, expected);
}

QImage QtSvgRendering(const CardTheme& theme, int picture, QSize size, double ratio) {
    QSvgRenderer renderer(theme.file);
    QImage image(QSize(std::lround(size.width() * ratio), std::lround(size.height() * ratio)),
                 QImage::Format_RGB32);
    image.fill(QColor(0, 128, 0));
    image.setDevicePixelRatio(ratio);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, ElementId(theme.layout, picture), QRectF(QPointF(0, 0), size));
    return image;
}

// A theme's deck holds, for each card, Qt SVG's own drawing of that card's element at the
// deck's size: every face is in its place and none is scaled from another size.
TEST(CardThemesTest, EachFaceIsQtSvgsDrawingOfItsElementAtTheDecksSize) {
    ThemeFixture fixture;
    const CardTheme theme{
        "Whole", fixture.AddKdeTheme("whole", ThemeFixture::KdeDescription("W", "whole.svg")),
        CardTheme::Layout::Kde};
    for (double ratio : {1.0, 2.0}) {
        const DeckKey key{theme, QSize(113, 153), ratio};
        const std::shared_ptr<DeckPictures> deck = DrawThemeDeck(key);
        ASSERT_TRUE(deck && deck->IsComplete());
        for (int i = 0; i < THEME_PICTURES; ++i)
            EXPECT_EQ(PictureAt(*deck, i), QtSvgRendering(theme, i, key.size, ratio))
                << i << " at " << ratio;
    }
}

// The themes the developer's machine installs (kdegames-card-data-kf5, gnome-cards-data):
// each is offered or left out for a reason given, and both layouts offer some. The list is
// printed, so that a changed package shows in the test's output.
TEST(CardThemesTest, EveryInstalledThemeIsListedOrLeftOutForAReason) {
    const ThemeSearch search = FindUsableCardThemes({"/usr/share"});
    std::set<QString> accounted;
    int kde = 0;
    int gnome = 0;
    for (const CardTheme& theme : search.themes) {
        accounted.insert(QFileInfo(theme.file).absoluteFilePath());
        (theme.layout == CardTheme::Layout::Kde ? kde : gnome) += 1;
        std::cout << "listed: " << qPrintable(theme.name) << " (" << qPrintable(theme.file)
                  << ")\n";
    }
    for (const LeftOutTheme& theme : search.leftOut) {
        EXPECT_FALSE(theme.reason.isEmpty()) << qPrintable(theme.place);
        accounted.insert(QFileInfo(theme.place).absoluteFilePath());
        std::cout << "left out: " << qPrintable(theme.place) << ": " << qPrintable(theme.reason)
                  << "\n";
    }
    QStringList installed;
    QDirIterator kdeFolders("/usr/share/carddecks", {"svg-*"}, QDir::Dirs);
    while (kdeFolders.hasNext())
        installed << kdeFolders.next();
    QDirIterator gnomeFiles("/usr/share/aisleriot/cards", {"*.svgz"}, QDir::Files);
    while (gnomeFiles.hasNext())
        installed << gnomeFiles.next();
    ASSERT_GE(installed.size(), 16) << "the card data packages are not installed";
    for (const QString& place : installed) {
        // A KDE theme is accounted for by its SVG file or its folder.
        bool found = accounted.count(QFileInfo(place).absoluteFilePath()) > 0;
        for (const QString& file : accounted)
            found = found || file.startsWith(place + '/');
        EXPECT_TRUE(found) << qPrintable(place);
    }
    EXPECT_GE(kde, 8);
    EXPECT_GE(gnome, 8);
}

}  // namespace
