/*
 * Checks that the program speaks the player's language in its menus, status line, game windows and
 * counted messages. The first tests need no running program: they look at how a language is picked
 * and whether the translation files are complete. The fixture tests install a language, start the
 * program, run commands and compare the texts shown with tables written out here. They go through
 * several languages in one test, so each started run is ended with Finish before the next begins.
 * The installed language lives in one object that the fixture shares with its tests.
 */
#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QTranslator>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "AppFixture.h"
#include "app/CChildFrame.h"
#include "app/CMainFrame.h"
#include "app/CommandIds.h"
#include "app/CommandTable.h"
#include "app/KeptGames.h"
#include "app/Translations.h"
#include "game/CCorvaneDoc.h"
#include "view/CCorvaneView.h"

namespace {

// The list is compared in order. It also backs the tests that loop over ShippedLanguages(), since
// with an empty list those loops would check nothing and still pass.
TEST(TranslationsTest, ShipsTheTestedLanguages) {
    EXPECT_EQ(ShippedLanguages(), QStringList({QStringLiteral("de"), QStringLiteral("fr")}));
}

// The shipped list is passed in, so these cases hold whatever the program ships. Region, separator
// and letter case don't matter: "de_AT" gives "de" and "FR" gives "fr". The search stops at the
// first match, so {"en-GB", "de-DE"} ends at English and never gets to German.
TEST(TranslationsTest, PicksTheFirstPreferredLanguageThatIsEnglishOrShipped) {
    const QStringList shipped = {QStringLiteral("de"), QStringLiteral("fr")};
    // An empty language means the English texts. It is the answer when English comes first and
    // also when nothing fits, as with "nl" alone.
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
        // This translator is loaded but not installed, so the lookups below ask this one language
        // and no other.
        QTranslator translator;
        // The test stops here on failure, because an unloaded translator would report every text
        // as missing and hide the real cause.
        ASSERT_TRUE(translator.load(QStringLiteral(":/i18n/corvane_") + language));
        std::vector<const char*> texts;
        for (const MenuPlace& place : MenuPlaces())
            texts.push_back(place.m_title);
        for (const CommandRow& row : CommandTable()) {
            for (const char* text : {row.m_text, row.m_noGameText, row.m_prompt}) {
                // A row may leave some of its texts null or empty. The null test has to come
                // first, as *text reads the first character.
                if (text && *text)
                    texts.push_back(text);
            }
        }
        // The translator is asked directly because it returns an empty string for an unknown text,
        // while QCoreApplication::translate would fall back to the English and hide the gap.
        // "Menu" is the context the entries are filed under; the same text under another context
        // is not found.
        for (const char* text : texts)
            EXPECT_FALSE(translator.translate("Menu", text).isEmpty())
                << language.toStdString() << ": " << text;
    }
}

// The translation files as the translators keep them: no entry left unfinished.
TEST(TranslationsTest, NoEntryOfAShippedTranslationIsUnfinished) {
    for (const QString& language : ShippedLanguages()) {
        // The directory macro has to be a string literal, since it is joined to "/corvane_" at
        // compile time. For German the path ends in "/corvane_de.ts".
        QFile file(QStringLiteral(CORVANE_TRANSLATIONS_DIR "/corvane_") + language +
                   QStringLiteral(".ts"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
        const QByteArray text = file.readAll();
        // Without this an empty file would pass, as it contains none of the marks below.
        EXPECT_GT(text.count("<translation>"), 0) << language.toStdString();
        // The search is on the raw bytes, so the marks must be spelled exactly as Qt's tools write
        // them. The last two belong to entries whose source text is gone from the code.
        for (const char* mark :
             {"type=\"unfinished\"", "<translation></translation>", "<numerusform></numerusform>",
              "type=\"vanished\"", "type=\"obsolete\""})
            EXPECT_FALSE(text.contains(mark)) << language.toStdString() << ": " << mark;
    }
}

// Every item of the menu bar as "menu|item", submenus as "menu|submenu>item".
void Lines(const QMenu& menu, const QString& prefix, std::vector<std::string>& lines) {
    // Lines are appended depth first in menu order, and what the list already holds is kept.
    // MenuLinesIn counts on that to gather several menus, and two passes over them, in one list.
    for (QAction* action : menu.actions()) {
        if (action->isSeparator())
            continue;
        // A submenu gives no line of its own. Its title goes into the prefix, so an item in it
        // reads "menu|submenu>item".
        if (action->menu())
            Lines(*action->menu(), prefix + action->text() + QStringLiteral(">"), lines);
        else
            lines.push_back((prefix + action->text()).toStdString());
    }
}

// MenuLinesIn returns with the program still running and a game open, so that a test can go on to
// look at the window. The test must call Finish itself before the next call.
class TranslatedMenusTest : public AppFixture {
  protected:
    // The menu bar's items with no game open and with one, in the language installed.
    std::vector<std::string> MenuLinesIn(const QStringList& uiLanguages) {
        // The language and the profile are both set before Start, so the program comes up with
        // them.
        translations.Install(uiLanguages);
        WriteProfile("[GENERAL]\nAUTOPLAY=0\n");
        // EXPECT and not ASSERT: a fatal assertion returns without a value, which a function
        // returning a vector can't do.
        EXPECT_TRUE(Start());
        std::vector<std::string> lines;
        // The pass without a game comes first. The tests compare just the front of the list and
        // depend on this order.
        for (bool withGame : {false, true}) {
            if (withGame)
                Run(cmd::NewGame);
            // Relies on each entry of the menu bar having a menu, as it is dereferenced unchecked.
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
    // The reference is taken before this test installs a language, and with no game open.
    ASSERT_TRUE(Start());
    std::vector<std::string> written;
    for (QAction* top : app->MainFrame()->menuBar()->actions())
        Lines(*top->menu(), top->text() + QStringLiteral("|"), written);
    Finish();
    for (const QStringList& english : {QStringList{}, QStringList{"C"}, QStringList{"en-US", "en"},
                                       QStringList{"en_GB", "de"}}) {
        const std::vector<std::string> lines = MenuLinesIn(english);
        // lines also holds the items of the pass with a game, so it is cut to the length of
        // written, which has none of those.
        EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + written.size()), written)
            << english.join(',').toStdString();
        Finish();
    }
}

TEST_F(TranslatedMenusTest, GermanAndFrenchMenusAreTranslated) {
    // Just the items shown with no game open, in menu order; the texts that need a game are
    // sampled in the loop.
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
        // "de-XX" names a made-up region, so the translation must be found by the language part
        // alone.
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

// The status line: the rules' refusals, the idle text and the table's other fixed sentences
// in the language, any other text (a game's own words) as it comes.
TEST_F(TranslatedMenusTest, TheStatusLineShowsTheRulesSentencesInTheLanguage) {
    // The first entry is the idle text, which must appear without being set. The last has no
    // translation and has to come through unchanged in each language.
    const std::vector<std::string> english = {
        "Ready", "Cards being moved are not in the same suit.", "We have a winner!",
        "Drawing the cards\u2026", "Game #12345"};
    const struct {
        QString uiLanguage;
        std::vector<std::string> shown;
    } cases[] = {
        {"en-US", english},
        {"de-DE",
         {"Bereit", "Die bewegten Karten haben nicht dieselbe Farbe.", "Wir haben einen Gewinner!",
          "Die Karten werden gezeichnet…", "Game #12345"}},
        {"fr-FR",
         {"Prêt", "Les cartes déplacées ne sont pas de la même couleur.", "Nous avons un gagnant !",
          "Dessin des cartes…", "Game #12345"}},
    };
    for (const auto& c : cases) {
        translations.Install({c.uiLanguage});
        ASSERT_TRUE(Start());
        CMainFrame& frame = *app->MainFrame();
        EXPECT_EQ(frame.StatusText().toStdString(), c.shown.front());
        // Starts at 1 because entry 0 was checked right after Start.
        for (size_t i = 1; i < english.size(); ++i) {
            // The caller hands over the English sentence in each language; the translated one is
            // expected only where the text is shown.
            app->SetStatusText(english[i]);
            EXPECT_EQ(frame.StatusText().toStdString(), c.shown[i]);
        }
        // A screen reader is told the sentence the status line shows.
        Run(cmd::NewGame);
        CCorvaneView& view = *ActiveGame()->View();
        view.SetStatus(english[1]);
        // Lets pending events run first, so that work queued by the new status is done before the
        // two checks.
        QCoreApplication::processEvents();
        EXPECT_EQ(frame.StatusText().toStdString(), c.shown[1]);
        EXPECT_EQ(view.Announcer().LastAnnouncement(), c.shown[1]);
        Finish();
    }
}

// A game window in the language: its title, the main window's title that names it, and its
// own menu, with no two items on one letter (Qt's own German gives minimise and close one).
TEST_F(TranslatedMenusTest, GameWindowsAndTheirMenuSpeakTheLanguage) {
    // %1 stands for the game's number, which is known only once the game is open. Each menu pair
    // is an item's text and its status tip.
    const struct {
        QString uiLanguage;
        std::string title;
        std::string mainTitle;
        std::vector<std::pair<std::string, std::string>> menu;
    } cases[] = {
        {"en-US",
         "Game #%1",
         "Corvane Solitaire - Game #%1",
         {{"&Restore", "Restore the window to normal size"},
          {"&Move", "Change the window position"},
          {"&Size", "Change the window size"},
          {"Mi&nimize", "Reduce the window to an icon"},
          {"Ma&ximize", "Enlarge the window to full size"},
          {"&Close\tCtrl+F4", "Close the active window"}}},
        {"de-DE",
         "Spiel Nr. %1",
         "Corvane Solitär - Spiel Nr. %1",
         {{"&Wiederherstellen", "Das Fenster auf normale Größe zurücksetzen"},
          {"&Verschieben", "Die Position des Fensters ändern"},
          {"&Größe ändern", "Die Größe des Fensters ändern"},
          {"Mi&nimieren", "Das Fenster zu einem Symbol verkleinern"},
          {"Ma&ximieren", "Das Fenster auf volle Größe vergrößern"},
          {"&Schließen\tCtrl+F4", "Das aktive Fenster schließen"}}},
        {"fr-FR",
         "Partie n° %1",
         "Corvane Solitaire - Partie n° %1",
         {{"&Restaurer", "Rendre à la fenêtre sa taille normale"},
          {"&Déplacer", "Modifier la position de la fenêtre"},
          {"&Taille", "Modifier la taille de la fenêtre"},
          {"Réd&uire", "Réduire la fenêtre en icône"},
          {"A&grandir", "Agrandir la fenêtre à sa taille maximale"},
          {"&Fermer\tCtrl+F4", "Fermer la fenêtre active"}}},
    };
    for (const auto& c : cases) {
        translations.Install({c.uiLanguage});
        WriteProfile("[GENERAL]\nAUTOPLAY=0\n");
        ASSERT_TRUE(Start());
        Run(cmd::NewGame);
        CChildFrame* game = ActiveGame();
        ASSERT_NE(game, nullptr);
        const QString number = QString::number(game->Document().GameNumber());
        EXPECT_EQ(game->windowTitle(), QString::fromStdString(c.title).arg(number));
        EXPECT_EQ(app->MainFrame()->windowTitle(), QString::fromStdString(c.mainTitle).arg(number));
        std::vector<std::pair<std::string, std::string>> items;
        // Collects the access letters of one menu in lower case, so "&R" and "&r" would clash.
        std::set<QChar> letters;
        for (QAction* action : game->systemMenu()->actions()) {
            if (action->isSeparator())
                continue;
            items.emplace_back(action->text().toStdString(), action->statusTip().toStdString());
            const qsizetype amp = action->text().indexOf(QLatin1Char('&'));
            // In "Mi&nimieren" the ampersand is at 2, so the letter is the n at 3. An item without
            // one gives -1 and must fail before the indexing, which would otherwise take its first
            // character for the letter. insert reports false in second when the letter is already
            // taken.
            EXPECT_TRUE(amp >= 0 && letters.insert(action->text()[amp + 1].toLower()).second)
                << action->text().toStdString();
        }
        EXPECT_EQ(items, c.menu) << c.uiLanguage.toStdString();
        Finish();
    }
}

// A count in a message: English as written for one and for more, the translations' plural
// forms for each.
TEST_F(TranslatedMenusTest, MessagesCountInTheLanguagesPluralForms) {
    // Each language is tried with 1 and with a larger count, because the verb and pronouns change
    // along with the noun: "its table is" becomes "their tables are".
    const struct {
        QString uiLanguage;
        size_t count;
        std::string message;
    } cases[] = {
        {"en-US", 1,
         "1 saved game was not reopened: its table is not one deck of 52 cards. It is left in "
         "the profile as it was."},
        {"en-US", 3,
         "3 saved games were not reopened: their tables are not one deck of 52 cards. They are "
         "left in the profile as they were."},
        {"de-DE", 1,
         "1 gespeichertes Spiel wurde nicht wieder geöffnet: Sein Tisch besteht nicht aus genau "
         "einem Blatt mit 52 Karten. Es bleibt unverändert im Profil."},
        {"de-DE", 3,
         "3 gespeicherte Spiele wurden nicht wieder geöffnet: Ihre Tische bestehen nicht aus "
         "genau einem Blatt mit 52 Karten. Sie bleiben unverändert im Profil."},
        {"fr-FR", 1,
         "1 partie enregistrée n'a pas été rouverte : sa table n'est pas un seul jeu de 52 "
         "cartes. Elle reste telle quelle dans le profil."},
        {"fr-FR", 2,
         "2 parties enregistrées n'ont pas été rouvertes : leurs tables ne sont pas un seul jeu "
         "de 52 cartes. Elles restent telles quelles dans le profil."},
    };
    for (const auto& c : cases) {
        translations.Install({c.uiLanguage});
        // Cleared so that the comparison sees this case alone. It expects a list of exactly one
        // message, so a second report would fail as well.
        messages.clear();
        ReportKeptGames(c.count);
        EXPECT_EQ(messages, std::vector<std::string>{c.message}) << c.uiLanguage.toStdString();
    }
    // The last case installed French; "en" goes back to the texts as written.
    translations.Install({QStringLiteral("en")});
}

}  // namespace
