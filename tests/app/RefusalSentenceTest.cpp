// The rules' refusals and the table's words for a screen reader: the game's English letter for
// letter when no translation is installed, and German and French that name the cards and
// count them as those languages do.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Translations.h"
#include "game/CardName.h"
#include "view/CardWords.h"
#include "view/PileNames.h"
#include "view/RefusalSentence.h"

namespace {

using Reason = MoveRefusal::Reason;

// Card and count stay 0 for the reasons whose sentence names neither.
MoveRefusal Refusal(Reason reason, CardCode card = 0, int cards = 0) {
    MoveRefusal refusal;
    refusal.reason = reason;
    refusal.card = card;
    refusal.cards = cards;
    return refusal;
}

// Every refusal the rules give, with the cards and counts a sentence can name.
std::vector<MoveRefusal> EveryRefusal() {
    std::vector<MoveRefusal> refusals;
    // These reasons have fixed sentences, so one refusal of each is enough. Reason::None is left
    // out because it has no sentence, and the English test checks it by itself.
    for (Reason reason :
         {Reason::RunNotSameSuit, Reason::RunNotInOrder, Reason::KingOnlyToEmptyColumn,
          Reason::NotSameSuit, Reason::KingOnlyToEmptyArea, Reason::OneCardAtATime, Reason::AceOnly,
          Reason::CardAlreadyThere, Reason::OnlyOneCardFits})
        refusals.push_back(Refusal(reason));
    // Starting at 1 brings in the singular, and the counts above it the plural.
    for (int cards = 1; cards <= 5; ++cards)
        refusals.push_back(Refusal(Reason::TooManyCards, 0, cards));
    // A sentence that names a card is built for every suit and rank, so a wrong name for a single
    // card is found too.
    for (int suit = HEARTS; suit <= SPADES; ++suit) {
        for (int rank = ACE; rank <= KING; ++rank)
            refusals.push_back(Refusal(Reason::MustBeCard, MakeCard(suit, rank)));
    }
    return refusals;
}

TEST(RefusalSentenceTest, WithoutATranslationEverySentenceIsTheGamesEnglish) {
    AppTranslations translations;
    // The locale "C" stands for no translation, so the sentences come out in the English of the
    // source.
    translations.Install({QStringLiteral("C")});
    // RefusalText is the yardstick here: the view's sentence has to equal the text that the game
    // gives for the same refusal.
    for (const MoveRefusal& refusal : EveryRefusal())
        EXPECT_EQ(RefusalSentence(refusal).toStdString(), RefusalText(refusal));
    for (int suit = HEARTS; suit <= SPADES; ++suit) {
        for (int rank = ACE; rank <= KING; ++rank) {
            const CardCode card = MakeCard(suit, rank);
            // CardWords is the bare name and CardPhrase the name with its article, as in "Queen of
            // Hearts" and "the Queen of Hearts".
            EXPECT_EQ(CardWords(card).toStdString(), CardName(card));
            EXPECT_EQ(CardPhrase(card).toStdString(), "the " + CardName(card));
        }
    }
    // A refusal without a reason says nothing.
    EXPECT_TRUE(RefusalSentence(Refusal(Reason::None)).isEmpty());
}

TEST(RefusalSentenceTest, GermanAndFrenchNameTheCardsWithTheirArticlesAndCountThem) {
    // The cards are picked for their grammar. German needs "die" for the queen and for number
    // cards, "der" for king and jack, and "das" for the ace; French needs "la", "le" and the
    // shortened "l'" before "as". The counts set 1 against 4 in German and 1 against 2 in French,
    // so that both "Karte" and "Karten", "carte" and "cartes" are seen. Ranks 11 and 12 are the
    // jack and the queen.
    const struct {
        const char* language;
        MoveRefusal refusal;
        const char* sentence;
    } cases[] = {
        {"de", Refusal(Reason::MustBeCard, MakeCard(HEARTS, 12)),
         "Die Zielkarte muss die Herz-Dame sein."},
        {"de", Refusal(Reason::MustBeCard, MakeCard(SPADES, KING)),
         "Die Zielkarte muss der Pik-König sein."},
        {"de", Refusal(Reason::MustBeCard, MakeCard(CLUBS, 11)),
         "Die Zielkarte muss der Kreuz-Bube sein."},
        {"de", Refusal(Reason::MustBeCard, MakeCard(DIAMONDS, ACE)),
         "Die Zielkarte muss das Karo-Ass sein."},
        {"de", Refusal(Reason::MustBeCard, MakeCard(DIAMONDS, 10)),
         "Die Zielkarte muss die Karo-10 sein."},
        {"de", Refusal(Reason::TooManyCards, 0, 1),
         "Sie können gerade nur 1 Karte bewegen (siehe „Spielanleitung“)."},
        {"de", Refusal(Reason::TooManyCards, 0, 4),
         "Sie können gerade nur 4 Karten bewegen (siehe „Spielanleitung“)."},
        {"de", Refusal(Reason::AceOnly), "Dorthin passt nur ein Ass."},
        {"fr", Refusal(Reason::MustBeCard, MakeCard(HEARTS, 12)),
         "La carte de destination doit être la dame de cœur."},
        {"fr", Refusal(Reason::MustBeCard, MakeCard(SPADES, KING)),
         "La carte de destination doit être le roi de pique."},
        {"fr", Refusal(Reason::MustBeCard, MakeCard(CLUBS, 11)),
         "La carte de destination doit être le valet de trèfle."},
        {"fr", Refusal(Reason::MustBeCard, MakeCard(DIAMONDS, ACE)),
         "La carte de destination doit être l'as de carreau."},
        {"fr", Refusal(Reason::MustBeCard, MakeCard(DIAMONDS, 7)),
         "La carte de destination doit être le 7 de carreau."},
        {"fr", Refusal(Reason::TooManyCards, 0, 1),
         "Vous ne pouvez déplacer que 1 carte pour l'instant (voir « Comment jouer »)."},
        {"fr", Refusal(Reason::TooManyCards, 0, 2),
         "Vous ne pouvez déplacer que 2 cartes pour l'instant (voir « Comment jouer »)."},
        {"fr", Refusal(Reason::AceOnly), "Seul un as peut aller à cet endroit."},
    };
    AppTranslations translations;
    for (const auto& c : cases) {
        // RefusalSentence takes no language, so it speaks whichever was installed last. Each
        // Install therefore has to replace the one before it, also when the cases pass from German
        // to French.
        translations.Install({QString::fromLatin1(c.language)});
        EXPECT_EQ(RefusalSentence(c.refusal).toStdString(), c.sentence);
    }
    // Goes back to English at the end, since the installed language reaches beyond this test's own
    // variables.
    translations.Install({QStringLiteral("C")});
}

TEST(TableWordsTest, PilesCardsAndMovesAreNamedInTheLanguage) {
    const CardCode queen = MakeCard(HEARTS, 12);
    const CardCode ten = MakeCard(CLUBS, 10);
    // The words stand in the same order as the calls in the loop below, because the two lists are
    // compared position by position. A new entry has to be added at the same place in both, and
    // for each language.
    const struct {
        const char* language;
        std::vector<std::string> words;
    } cases[] = {
        {"C",
         {"Queen of Hearts", "10 of Clubs", "Home 2", "Workspace 3", "Column 10",
          "Queen of Hearts to Home 1", "3 cards from 10 of Clubs to Column 4"}},
        {"de",
         {"Herz-Dame", "Kreuz-10", "Zielstapel 2", "Ablage 3", "Spalte 10",
          "Herz-Dame nach Zielstapel 1", "3 Karten ab Kreuz-10 nach Spalte 4"}},
        {"fr",
         {"dame de cœur", "10 de trèfle", "Fondation 2", "Réserve 3", "Colonne 10",
          "dame de cœur vers Fondation 1", "3 cartes depuis 10 de trèfle vers Colonne 4"}},
    };
    AppTranslations translations;
    for (const auto& c : cases) {
        translations.Install({QString::fromLatin1(c.language)});
        // Pile numbers count from 0 and labels from 1: FIRST_HOME + 1 is "Home 2" and FIRST_COLUMN
        // + 9 is "Column 10". A move of one card names just the card, while a move of 3 gives the
        // count and the card it starts from, as in "3 cards from 10 of Clubs to Column 4". The
        // list is built anew in each round, after the language has changed.
        const std::vector<std::string> words = {CardWords(queen).toStdString(),
                                                CardWords(ten).toStdString(),
                                                PileLabel(FIRST_HOME + 1),
                                                PileLabel(FIRST_WORKSPACE + 2),
                                                PileLabel(FIRST_COLUMN + 9),
                                                MoveDescription(queen, 1, FIRST_HOME),
                                                MoveDescription(ten, 3, FIRST_COLUMN + 3)};
        EXPECT_EQ(words, c.words) << c.language;
    }
    translations.Install({QStringLiteral("C")});
}

}  // namespace
