#include <gtest/gtest.h>

#include <QApplication>
#include <QLocale>

#include "app/CommandIds.h"
#include "app/CommandTable.h"
#include "app/Translations.h"

namespace {

// Started with the environment CTest gives it: the language the desktop's locale asks for,
// as the program picks it at start-up, and the menus in it.
TEST(LanguageFromLocaleTest, TheLocaleOfTheEnvironmentPicksTheLanguage) {
    const QString expected = qEnvironmentVariable("EXPECTED_LANGUAGE");
    AppTranslations translations;
    EXPECT_EQ(translations.Install(QLocale::system().uiLanguages()), expected);
    const struct {
        const char* file;
        const char* newGame;
    } texts = expected == "de"   ? decltype(texts){"&Datei", "&Neues Spiel"}
              : expected == "fr" ? decltype(texts){"&Fichier", "&Nouvelle partie"}
                                 : decltype(texts){"&File", "&New Game"};
    EXPECT_EQ(MenuTitle(MenuPlaces().front()).toStdString(), texts.file);
    EXPECT_EQ(MenuText(*FindCommand(cmd::NewGame), true).toStdString(), texts.newGame);
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
