#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QTranslator>

#include <map>
#include <string>
#include <vector>

#include "AppFixture.h"
#include "app/CMainFrame.h"
#include "app/CommandIds.h"
#include "app/CommandTable.h"
#include "app/Translations.h"

namespace {

TEST(TranslationsTest, ShipsTheTestedLanguages) {
    EXPECT_EQ(ShippedLanguages(), QStringList({QStringLiteral("de"), QStringLiteral("fr")}));
}

TEST(TranslationsTest, PicksTheFirstPreferredLanguageThatIsEnglishOrShipped) {
    const QStringList shipped = {QStringLiteral("de"), QStringLiteral("fr")};
    const struct {
        QStringList uiLanguages;
        QString language;
    } cases[] = {
        {{}, {}},
        {{"C"}, {}},
        {{"POSIX"}, {}},
        {{"en-US", "en"}, {}},
        {{"en_US"}, {}},
        {{"de"}, "de"},
        {{"de-DE", "de"}, "de"},
        {{"de_AT"}, "de"},
        {{"fr-CA"}, "fr"},
        {{"FR"}, "fr"},
        // A language not shipped gives way to the next preferred one.
        {{"nl-NL", "nl", "fr"}, "fr"},
        {{"nl"}, {}},
        // English before a shipped language: the player wants English.
        {{"en-GB", "de-DE"}, {}},
        {{"de-CH", "en"}, "de"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PickLanguage(c.uiLanguages, shipped), c.language)
            << c.uiLanguages.join(',').toStdString();
}

// Every text of the menus and their prompts has a translation in each shipped language.
TEST(TranslationsTest, EveryMenuTextAndPromptIsTranslated) {
    for (const QString& language : ShippedLanguages()) {
        QTranslator translator;
        ASSERT_TRUE(translator.load(QStringLiteral(":/i18n/corvane_") + language));
        std::vector<const char*> texts;
        for (const MenuPlace& place : MenuPlaces())
            texts.push_back(place.m_title);
        for (const CommandRow& row : CommandTable()) {
            for (const char* text : {row.m_text, row.m_noGameText, row.m_prompt}) {
                if (text && *text)
                    texts.push_back(text);
            }
        }
        for (const char* text : texts)
            EXPECT_FALSE(translator.translate("Menu", text).isEmpty())
                << language.toStdString() << ": " << text;
    }
}

// The translation files as the translators keep them: no entry left unfinished.
TEST(TranslationsTest, NoEntryOfAShippedTranslationIsUnfinished) {
    for (const QString& language : ShippedLanguages()) {
        QFile file(QStringLiteral(CORVANE_TRANSLATIONS_DIR "/corvane_") + language +
                   QStringLiteral(".ts"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
        const QByteArray text = file.readAll();
        EXPECT_GT(text.count("<translation>"), 0) << language.toStdString();
        for (const char* mark :
             {"type=\"unfinished\"", "<translation></translation>", "<numerusform></numerusform>",
              "type=\"vanished\"", "type=\"obsolete\""})
            EXPECT_FALSE(text.contains(mark)) << language.toStdString() << ": " << mark;
    }
}

// Every item of the menu bar as "menu|item", submenus as "menu|submenu>item".
void Lines(const QMenu& menu, const QString& prefix, std::vector<std::string>& lines) {
    for (QAction* action : menu.actions()) {
        if (action->isSeparator())
            continue;
        if (action->menu())
            Lines(*action->menu(), prefix + action->text() + QStringLiteral(">"), lines);
        else
            lines.push_back((prefix + action->text()).toStdString());
    }
}

class TranslatedMenusTest : public AppFixture {
  protected:
    // The menu bar's items with no game open and with one, in the language installed.
    std::vector<std::string> MenuLinesIn(const QStringList& uiLanguages) {
        translations.Install(uiLanguages);
        WriteProfile("[GENERAL]\nAUTOPLAY=0\n");
        EXPECT_TRUE(Start());
        std::vector<std::string> lines;
        for (bool withGame : {false, true}) {
            if (withGame)
                Run(cmd::NewGame);
            for (QAction* top : app->MainFrame()->menuBar()->actions())
                Lines(*top->menu(), top->text() + QStringLiteral("|"), lines);
        }
        return lines;
    }

    AppTranslations translations;  // the menus take their texts again at each switch
};

// With no translation installed the menus are the texts as written (pinned in the main
// window's tests); each way of asking for English gives those.
TEST_F(TranslatedMenusTest, EnglishLocalesShowTheTextsAsWritten) {
    ASSERT_TRUE(Start());
    std::vector<std::string> written;
    for (QAction* top : app->MainFrame()->menuBar()->actions())
        Lines(*top->menu(), top->text() + QStringLiteral("|"), written);
    Finish();
    for (const QStringList& english : {QStringList{}, QStringList{"C"}, QStringList{"en-US", "en"},
                                       QStringList{"en_GB", "de"}}) {
        const std::vector<std::string> lines = MenuLinesIn(english);
        EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + written.size()), written)
            << english.join(',').toStdString();
        Finish();
    }
}

TEST_F(TranslatedMenusTest, GermanAndFrenchMenusAreTranslated) {
    const std::map<QString, std::vector<std::string>> expected = {
        {"de",
         {"&Datei|&Neues Spiel (zufälliges Blatt)", "&Datei|Neues Spiel (nach Nummer)",
          "&Datei|&Punkteverlauf anzeigen...", "&Datei|Punkteverlauf &löschen...",
          "&Datei|&Beenden", "&Hilfe|&Inhalt...", "&Hilfe|&Spielanleitung...",
          "&Hilfe|Ü&ber Corvane...", "&Hilfe|S&tatistik..."}},
        {"fr",
         {"&Fichier|&Nouvelle partie (donne au hasard)", "&Fichier|Nouvelle partie (par numéro)",
          "&Fichier|Afficher l'&historique des scores...",
          "&Fichier|&Effacer l'historique des scores...", "&Fichier|&Quitter", "&Aide|&Sommaire...",
          "&Aide|&Comment jouer...", "&Aide|À &propos de Corvane...", "&Aide|S&tatistiques..."}},
    };
    for (const auto& [language, noGameLines] : expected) {
        const std::vector<std::string> lines = MenuLinesIn({language + QStringLiteral("-XX")});
        EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + noGameLines.size()),
                  noGameLines);
        // The menus of a game: each item's text and its prompt in the language.
        EXPECT_EQ(app->MainFrame()->Router().Action(cmd::Undo)->text().toStdString(),
                  language == "de" ? "Zug &rückgängig" : "&Annuler le coup");
        EXPECT_EQ(app->MainFrame()->Router().Action(cmd::Undo)->statusTip().toStdString(),
                  language == "de" ? "Zug rückgängig machen" : "Annuler le coup");
        // Qt's own texts come in the same language.
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel").toStdString(),
                  language == "de" ? "Abbrechen" : "Annuler");
        Finish();
    }
}

// The status line: the rules' refusals and the idle text in the language, any other text
// (a game's own words) as it comes.
TEST_F(TranslatedMenusTest, TheStatusLineShowsTheRulesSentencesInTheLanguage) {
    const std::string refusal = "Cards being moved are not in the same suit.";
    const struct {
        QString uiLanguage;
        std::string ready;
        std::string refusal;
    } cases[] = {
        {"en-US", "Ready", refusal},
        {"de-DE", "Bereit", "Die bewegten Karten haben nicht dieselbe Farbe."},
        {"fr-FR", "Prêt", "Les cartes déplacées ne sont pas de la même couleur."},
    };
    for (const auto& c : cases) {
        translations.Install({c.uiLanguage});
        ASSERT_TRUE(Start());
        CMainFrame& frame = *app->MainFrame();
        EXPECT_EQ(frame.StatusText().toStdString(), c.ready);
        app->SetStatusText(refusal);
        EXPECT_EQ(frame.StatusText().toStdString(), c.refusal);
        app->SetStatusText("Game #12345");
        EXPECT_EQ(frame.StatusText().toStdString(), "Game #12345");
        Finish();
    }
}

}  // namespace
