// The hint's sentences in German and French: the cards in the case the sentence puts them in,
// with their articles, and the same hints in the game's English when no translation is
// installed.
#include <gtest/gtest.h>

#include <string>

#include "app/Translations.h"
#include "game/CardName.h"
#include "verdict/Hint.h"
#include "view/CardWords.h"
#include "view/HintSentence.h"

namespace {

using Kind = Hint::Kind;
using Target = Hint::Target;

// Builds a hint that names a card to move. When run is true the sentence speaks of the run that
// starts at card, as in "the run from the 9 of Hearts". targetCard counts for Target::Card alone,
// so the rows for an empty column, home or a workspace leave it at 0.
Hint Move(CardCode card, bool run, Target target, CardCode targetCard = 0) {
    Hint hint;
    hint.kind = Kind::Move;
    hint.card = card;
    hint.run = run;
    hint.target = target;
    hint.targetCard = targetCard;
    return hint;
}

// Builds a hint that names no card. The Lost row passes lostAtMove, where 17 becomes "it was lost
// at move 17"; the other kinds leave it at 0.
Hint NoMove(Kind kind, int lostAtMove = 0) {
    Hint hint;
    hint.kind = kind;
    hint.lostAtMove = lostAtMove;
    return hint;
}

// The rows cover what German and French do to the card names. The German article follows gender
// and case: the jack is "den Kreuz-Buben" as the card moved but "dem Kreuz-Buben" as the start of
// a run. French elides before the ace, which gives "l'as de carreau".
TEST(TranslatedHint, EveryKindOfHintInEnglishGermanAndFrench) {
    const CardCode jackOfClubs = MakeCard(CLUBS, 11);
    const CardCode queenOfClubs = MakeCard(CLUBS, 12);
    const CardCode nineOfHearts = MakeCard(HEARTS, 9);
    const CardCode tenOfHearts = MakeCard(HEARTS, 10);
    const CardCode kingOfSpades = MakeCard(SPADES, KING);
    const CardCode queenOfSpades = MakeCard(SPADES, 12);
    const CardCode aceOfDiamonds = MakeCard(DIAMONDS, ACE);
    const CardCode queenOfHearts = MakeCard(HEARTS, 12);
    // A further language needs a field here, its sentence in each row and a pair in the inner loop
    // below.
    const struct {
        Hint hint;
        const char* english;
        const char* german;
        const char* french;
    } cases[] = {
        {Move(jackOfClubs, false, Target::Card, queenOfClubs),
         "Hint: move the Jack of Clubs onto the Queen of Clubs.",
         "Tipp: Legen Sie den Kreuz-Buben auf die Kreuz-Dame.",
         "Indice : posez le valet de trèfle sur la dame de trèfle."},
        {Move(queenOfSpades, false, Target::Card, kingOfSpades),
         "Hint: move the Queen of Spades onto the King of Spades.",
         "Tipp: Legen Sie die Pik-Dame auf den Pik-König.",
         "Indice : posez la dame de pique sur le roi de pique."},
        {Move(MakeCard(CLUBS, 10), false, Target::Card, jackOfClubs),
         "Hint: move the 10 of Clubs onto the Jack of Clubs.",
         "Tipp: Legen Sie die Kreuz-10 auf den Kreuz-Buben.",
         "Indice : posez le 10 de trèfle sur le valet de trèfle."},
        {Move(nineOfHearts, true, Target::Card, tenOfHearts),
         "Hint: move the run from the 9 of Hearts onto the 10 of Hearts.",
         "Tipp: Legen Sie die Folge ab der Herz-9 auf die Herz-10.",
         "Indice : posez la suite depuis le 9 de cœur sur le 10 de cœur."},
        {Move(jackOfClubs, true, Target::Card, queenOfClubs),
         "Hint: move the run from the Jack of Clubs onto the Queen of Clubs.",
         "Tipp: Legen Sie die Folge ab dem Kreuz-Buben auf die Kreuz-Dame.",
         "Indice : posez la suite depuis le valet de trèfle sur la dame de trèfle."},
        {Move(MakeCard(HEARTS, KING), true, Target::EmptyColumn),
         "Hint: move the run from the King of Hearts to the empty column.",
         "Tipp: Legen Sie die Folge ab dem Herz-König in die leere Spalte.",
         "Indice : posez la suite depuis le roi de cœur dans la colonne vide."},
        {Move(queenOfHearts, true, Target::EmptyColumn),
         "Hint: move the run from the Queen of Hearts to the empty column.",
         "Tipp: Legen Sie die Folge ab der Herz-Dame in die leere Spalte.",
         "Indice : posez la suite depuis la dame de cœur dans la colonne vide."},
        {Move(kingOfSpades, false, Target::EmptyColumn),
         "Hint: move the King of Spades to the empty column.",
         "Tipp: Legen Sie den Pik-König in die leere Spalte.",
         "Indice : posez le roi de pique dans la colonne vide."},
        {Move(aceOfDiamonds, false, Target::Home), "Hint: move the Ace of Diamonds home.",
         "Tipp: Legen Sie das Karo-Ass auf den Zielstapel.",
         "Indice : posez l'as de carreau sur sa fondation."},
        {Move(queenOfHearts, false, Target::Workspace),
         "Hint: move the Queen of Hearts to a free workspace.",
         "Tipp: Legen Sie die Herz-Dame in eine freie Ablage.",
         "Indice : posez la dame de cœur sur une réserve libre."},
        {NoMove(Kind::Thinking), "Still thinking\u2026", "Denke noch nach\u2026",
         "Réflexion en cours\u2026"},
        {NoMove(Kind::NotWinnable), "This game cannot be won.",
         "Dieses Spiel ist nicht zu gewinnen.", "Cette partie ne peut pas être gagnée."},
        {NoMove(Kind::Lost, 17), "This game can no longer be won: it was lost at move 17.",
         "Dieses Spiel ist nicht mehr zu gewinnen: Es wurde bei Zug 17 verloren.",
         "Cette partie ne peut plus être gagnée : elle a été perdue au coup 17."},
        {NoMove(Kind::Undecided), "The solver could not decide this game.",
         "Der Löser konnte dieses Spiel nicht entscheiden.",
         "Le solveur n'a pas pu trancher cette partie."},
        {NoMove(Kind::AllHome), "Every card is home.", "Alle Karten liegen auf den Zielstapeln.",
         "Toutes les cartes sont sur les fondations."},
    };
    // One object serves the whole table, so each Install also has to replace the language before
    // it: after French, the next row starts again from English.
    AppTranslations translations;
    for (const auto& c : cases) {
        // The first pair is written out because the list's element type is deduced from it; the
        // braces after it are then converted to that type.
        for (const auto& [language, sentence] :
             {std::pair{"C", c.english}, {"de", c.german}, {"fr", c.french}}) {
            translations.Install({QString::fromLatin1(language)});
            // toStdString gives UTF-8, so accents and ellipses must match the literals byte for
            // byte. With a std::string on the left, text is compared and not pointers.
            EXPECT_EQ(HintSentence(c.hint).toStdString(), sentence) << language;
        }
    }
    // The last pass installed French; this puts English back before the test ends.
    translations.Install({QStringLiteral("C")});
}

// English card names don't change with their role in the sentence, so the card moved and the card
// a run starts from must read alike, for instance "the Jack of Clubs".
TEST(TranslatedHint, WithoutATranslationTheCardsInEveryCaseAreTheGamesEnglish) {
    AppTranslations translations;
    translations.Install({QStringLiteral("C")});
    // Both loops count through the constants as consecutive integers. A suit or rank numbered
    // outside these bounds would be left out without a failure.
    for (int suit = HEARTS; suit <= SPADES; ++suit) {
        for (int rank = ACE; rank <= KING; ++rank) {
            const CardCode card = MakeCard(suit, rank);
            EXPECT_EQ(MovedCardPhrase(card).toStdString(), "the " + CardName(card));
            EXPECT_EQ(FromCardPhrase(card).toStdString(), "the " + CardName(card));
        }
    }
}

}  // namespace
