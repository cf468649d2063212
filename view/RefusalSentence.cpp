#include "view/RefusalSentence.h"

#include <QCoreApplication>

namespace {

QString SuitName(CardCode card) {
    switch (SuitOf(card)) {
        case HEARTS:
            return QCoreApplication::translate("Cards", "Hearts");
        case DIAMONDS:
            return QCoreApplication::translate("Cards", "Diamonds");
        case CLUBS:
            return QCoreApplication::translate("Cards", "Clubs");
        default:
            return QCoreApplication::translate("Cards", "Spades");
    }
}

}  // namespace

QString CardPhrase(CardCode card) {
    const QString suit = SuitName(card);
    // Each court card has its own entry: its article and word order differ by language.
    switch (RankOf(card)) {
        case ACE:
            return QCoreApplication::translate("Cards", "the Ace of %1").arg(suit);
        case 11:
            return QCoreApplication::translate("Cards", "the Jack of %1").arg(suit);
        case 12:
            return QCoreApplication::translate("Cards", "the Queen of %1").arg(suit);
        case KING:
            return QCoreApplication::translate("Cards", "the King of %1").arg(suit);
        default:
            return QCoreApplication::translate("Cards", "the %1 of %2")
                .arg(QString::number(RankOf(card)), suit);
    }
}

QString RefusalSentence(const MoveRefusal& refusal) {
    switch (refusal.reason) {
        case MoveRefusal::Reason::TooManyCards:
            return QCoreApplication::translate(
                "Rules", "You can only move %n cards right now (see \"How to Play\").", nullptr,
                refusal.cards);
        case MoveRefusal::Reason::MustBeCard:
            return QCoreApplication::translate("Rules", "The destination card must be %1.")
                .arg(CardPhrase(refusal.card));
        default:
            break;
    }
    // The fixed sentences' translations are kept with the other status sentences.
    const char* text = FixedRefusalText(refusal.reason);
    return text ? QCoreApplication::translate("Rules", text) : QString();
}
