/*
 * Puts a refusal into words: the two reasons that carry a value fill it into a template, and the
 * others look up a fixed sentence.
 */
#include "view/RefusalSentence.h"

#include <QCoreApplication>

#include "view/CardWords.h"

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
    // Null stands for a reason with no sentence and becomes an empty string.
    return text ? QCoreApplication::translate("Rules", text) : QString();
}
