/*
 * Puts a card's name together from a sentence form and a suit name, both translated at the moment
 * of the call, so the result follows the translators then installed. The public functions differ
 * only in the table of forms they hand to Named, which picks the row by rank and fills in the suit
 * and, for numbered cards, the number.
 */
#include "view/CardWords.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

const char* const SUITS[] = {
    QT_TRANSLATE_NOOP("Cards", "Hearts"), QT_TRANSLATE_NOOP("Cards", "Diamonds"),
    QT_TRANSLATE_NOOP("Cards", "Clubs"), QT_TRANSLATE_NOOP("Cards", "Spades")};

// The Ace, Jack, Queen and King each have their own form, as their articles and word order
// differ by language; then the form of the numbered cards, with the number as %1. A form with
// a comment is the same English in another case, which the comment names for the translator.
struct Form {
    // Both the key of the translation and the English text shown when there is none.
    const char* source;
    const char* comment;
};
using Forms = const Form[5];
Forms BARE = {{QT_TRANSLATE_NOOP("Cards", "Ace of %1"), nullptr},
              {QT_TRANSLATE_NOOP("Cards", "Jack of %1"), nullptr},
              {QT_TRANSLATE_NOOP("Cards", "Queen of %1"), nullptr},
              {QT_TRANSLATE_NOOP("Cards", "King of %1"), nullptr},
              {QT_TRANSLATE_NOOP("Cards", "%1 of %2"), nullptr}};
Forms WITH_ARTICLE = {{QT_TRANSLATE_NOOP("Cards", "the Ace of %1"), nullptr},
                      {QT_TRANSLATE_NOOP("Cards", "the Jack of %1"), nullptr},
                      {QT_TRANSLATE_NOOP("Cards", "the Queen of %1"), nullptr},
                      {QT_TRANSLATE_NOOP("Cards", "the King of %1"), nullptr},
                      {QT_TRANSLATE_NOOP("Cards", "the %1 of %2"), nullptr}};
// Qt looks a text up by its comment as well as its source, so these rows can be translated
// differently from the same English in WITH_ARTICLE.
Forms MOVED = {QT_TRANSLATE_NOOP3("Cards", "the Ace of %1", "the card moved or moved onto"),
               QT_TRANSLATE_NOOP3("Cards", "the Jack of %1", "the card moved or moved onto"),
               QT_TRANSLATE_NOOP3("Cards", "the Queen of %1", "the card moved or moved onto"),
               QT_TRANSLATE_NOOP3("Cards", "the King of %1", "the card moved or moved onto"),
               QT_TRANSLATE_NOOP3("Cards", "the %1 of %2", "the card moved or moved onto")};
Forms AFTER_FROM = {QT_TRANSLATE_NOOP3("Cards", "the Ace of %1", "after from"),
                    QT_TRANSLATE_NOOP3("Cards", "the Jack of %1", "after from"),
                    QT_TRANSLATE_NOOP3("Cards", "the Queen of %1", "after from"),
                    QT_TRANSLATE_NOOP3("Cards", "the King of %1", "after from"),
                    QT_TRANSLATE_NOOP3("Cards", "the %1 of %2", "after from")};

// The suit is clamped, so a code with a suit out of range is named as Hearts or Spades and does
// not index outside SUITS.
QString Named(CardCode card, const Forms& forms) {
    const QString suit = QCoreApplication::translate(
        "Cards", SUITS[std::clamp(SuitOf(card), int{HEARTS}, int{SPADES}) - HEARTS]);
    const int rank = RankOf(card);
    // Row numbers follow the tables' order: the Queen is 12 - 10 = 2, and ranks 2 to 10 share row
    // 4.
    const int form = rank == ACE ? 0 : rank >= 11 ? rank - 10 : 4;
    const QString text =
        QCoreApplication::translate("Cards", forms[form].source, forms[form].comment);
    // Only row 4 takes two values, the number as %1 and the suit as %2; in the others the suit is
    // %1.
    return form == 4 ? text.arg(QString::number(rank), suit) : text.arg(suit);
}

}  // namespace

QString CardWords(CardCode card) {
    return Named(card, BARE);
}

QString CardPhrase(CardCode card) {
    return Named(card, WITH_ARTICLE);
}

QString MovedCardPhrase(CardCode card) {
    return Named(card, MOVED);
}

QString FromCardPhrase(CardCode card) {
    return Named(card, AFTER_FROM);
}
