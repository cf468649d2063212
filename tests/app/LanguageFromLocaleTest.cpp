/*
 * Checks that the language picked from the process's locale reaches the menus, a prompt, a dialog
 * and the refusal sentences. The one test reads the expected language from the environment,
 * installs the translations, and compares the texts the program then returns with one of three
 * tables of literals. Texts are fetched after the install, so they come out in the installed
 * language. One run therefore covers one language.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLocale>

#include "app/CNewGameByNumberDlg.h"
#include "app/CommandIds.h"
#include "app/CommandTable.h"
#include "app/Translations.h"
#include "view/RefusalSentence.h"

namespace {

// The texts of one language as the player reads them.
struct Texts {
    // The three tables below fill these fields by position, and as all are plain strings a field
    // moved here but not there would still compile.
    const char* file;
    const char* newGame;
    const char* newGamePrompt;
    const char* dialogTitle;
    const char* dialogPrompt;
    const char* refusal;  // naming the Queen of Hearts
    const char* oneCard;  // the plural of a count of 1 and of 3
    const char* threeCards;
};

// English has the plural form for a count of one too, "1 cards"; the German and French tables have
// a separate singular.
const Texts ENGLISH = {"&File",
                       "&New Game",
                       "Start a new game",
                       "New Game by Number",
                       "Please enter the game number you wish to play.",
                       "The destination card must be the Queen of Hearts.",
                       "You can only move 1 cards right now (see \"How to Play\").",
                       "You can only move 3 cards right now (see \"How to Play\")."};
// The comparisons go through toStdString, which yields UTF-8, so these literals must be UTF-8 in
// the compiled program as well.
const Texts GERMAN = {"&Datei",
                      "&Neues Spiel",
                      "Ein neues Spiel beginnen",
                      "Neues Spiel nach Nummer",
                      "Bitte die gewünschte Spielnummer eingeben.",
                      "Die Zielkarte muss die Herz-Dame sein.",
                      "Sie können gerade nur 1 Karte bewegen (siehe „Spielanleitung“).",
                      "Sie können gerade nur 3 Karten bewegen (siehe „Spielanleitung“)."};
const Texts FRENCH = {
    "&Fichier",
    "&Nouvelle partie",
    "Commencer une nouvelle partie",
    "Nouvelle partie par numéro",
    "Saisissez le numéro de la partie à jouer.",
    "La carte de destination doit être la dame de cœur.",
    "Vous ne pouvez déplacer que 1 carte pour l'instant (voir « Comment jouer »).",
    "Vous ne pouvez déplacer que 3 cartes pour l'instant (voir « Comment jouer »)."};

// The refusal is filled in by hand, so the plural forms can be checked without dealing a game.
std::string TooMany(int cards) {
    MoveRefusal refusal;
    refusal.reason = MoveRefusal::Reason::TooManyCards;
    refusal.cards = cards;
    return RefusalSentence(refusal).toStdString();
}

// Started with the environment CTest gives it: the language the desktop's locale asks for,
// as the program picks it at start-up, and the menus, a prompt, a dialog, a refusal naming a card
// and a count in it.
TEST(LanguageFromLocaleTest, TheLocaleOfTheEnvironmentPicksTheLanguage) {
    const QString expected = qEnvironmentVariable("EXPECTED_LANGUAGE");
    AppTranslations translations;
    EXPECT_EQ(translations.Install(QLocale::system().uiLanguages()), expected);
    // Anything but "de" or "fr" selects the English table.
    const Texts& texts = expected == "de" ? GERMAN : expected == "fr" ? FRENCH : ENGLISH;
    EXPECT_EQ(MenuTitle(MenuPlaces().front()).toStdString(), texts.file);
    EXPECT_EQ(MenuText(*FindCommand(cmd::NewGame), true).toStdString(), texts.newGame);
    EXPECT_EQ(PromptText(*FindCommand(cmd::NewGame)).toStdString(), texts.newGamePrompt);

    // Built after the install and never shown; its labels are found through the object tree.
    const CNewGameByNumberDlg dialog(nullptr);
    EXPECT_EQ(dialog.windowTitle().toStdString(), texts.dialogTitle);
    QStringList labels;
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        labels.append(label->text());
    EXPECT_TRUE(labels.contains(QString::fromUtf8(texts.dialogPrompt)))
        << labels.join('|').toStdString();

    MoveRefusal refusal;
    refusal.reason = MoveRefusal::Reason::MustBeCard;
    // Rank 12 of hearts is the Queen that all three expected sentences name.
    refusal.card = MakeCard(HEARTS, 12);
    EXPECT_EQ(RefusalSentence(refusal).toStdString(), texts.refusal);
    EXPECT_EQ(TooMany(1), texts.oneCard);
    EXPECT_EQ(TooMany(3), texts.threeCards);
}

}  // namespace

// The test has a main of its own because the dialog is a widget, and Qt needs a QApplication
// before the first widget is made.
int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
