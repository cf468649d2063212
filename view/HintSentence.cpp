/*
 * Words a hint as one translated sentence. HintSentence chooses the text by the hint's kind and
 * leaves moves to MoveSentence, which first phrases the moved cards and then sets them into the
 * sentence for the target. The context "Hint" and the English text together are the key of a
 * translation, so changing either one here loses it.
 */
#include "view/HintSentence.h"

#include <QCoreApplication>

#include "verdict/Hint.h"
#include "view/CardWords.h"

namespace {

QString MoveSentence(const Hint& hint) {
    const QString cards =
        hint.run
            ? QCoreApplication::translate("Hint", "the run from %1").arg(FromCardPhrase(hint.card))
            : MovedCardPhrase(hint.card);
    switch (hint.target) {
        case Hint::Target::Home:
            return QCoreApplication::translate("Hint", "Hint: move %1 home.").arg(cards);
        case Hint::Target::Workspace:
            return QCoreApplication::translate("Hint", "Hint: move %1 to a free workspace.")
                .arg(cards);
        case Hint::Target::EmptyColumn:
            return QCoreApplication::translate("Hint", "Hint: move %1 to the empty column.")
                .arg(cards);
        case Hint::Target::Card:
            break;
    }
    // Both phrases go in with one arg call: chained calls would also replace a %2 that happened to
    // stand in the first phrase.
    return QCoreApplication::translate("Hint", "Hint: move %1 onto %2.")
        .arg(cards, MovedCardPhrase(hint.targetCard));
}

}  // namespace

QString HintSentence(const Hint& hint) {
    switch (hint.kind) {
        case Hint::Kind::Move:
            return MoveSentence(hint);
        case Hint::Kind::Thinking:
            return QCoreApplication::translate("Hint", "Still thinking…");
        case Hint::Kind::NotWinnable:
            return QCoreApplication::translate("Hint", "This game cannot be won.");
        case Hint::Kind::Lost:
            return QCoreApplication::translate(
                       "Hint", "This game can no longer be won: it was lost at move %1.")
                .arg(hint.lostAtMove);
        case Hint::Kind::Undecided:
            return QCoreApplication::translate("Hint", "The solver could not decide this game.");
        // Leaves the switch for the final return, which gives the function a result on every path.
        case Hint::Kind::AllHome:
            break;
    }
    return QCoreApplication::translate("Hint", "Every card is home.");
}
