/*
 * Builds the spoken names of piles and moves from translated templates. Label() gives the pile's
 * name that the descriptions are put together from, and text stays a QString until the last step,
 * where it becomes UTF-8.
 */
#include "view/PileNames.h"

#include <QCoreApplication>

#include "game/CCorvaneDoc.h"
#include "view/CardWords.h"

namespace {

// Numbers start at 1 within each row: pile 10 with the first column at 8 gives "Column 3". A pile
// outside the table gives an empty string.
QString Label(PileId pile) {
    if (IsHome(pile))
        return QCoreApplication::translate("Table", "Home %1").arg(pile - FIRST_HOME + 1);
    if (IsWorkspace(pile))
        return QCoreApplication::translate("Table", "Workspace %1").arg(pile - FIRST_WORKSPACE + 1);
    if (IsColumn(pile))
        return QCoreApplication::translate("Table", "Column %1").arg(pile - FIRST_COLUMN + 1);
    return {};
}

}  // namespace

std::string PileLabel(PileId pile) {
    return Label(pile).toStdString();
}

std::string PileDescription(const CCorvaneDoc& doc, PileId pile) {
    const int count = doc.PileCount(pile);
    const QString label = Label(pile);
    // Answered first, so that the top card is never asked of an empty pile.
    if (count == 0)
        return QCoreApplication::translate("Table", "%1, empty").arg(label).toStdString();
    const QString top = CardWords(doc.TopCard(pile));
    if (IsWorkspace(pile))
        return (label + QStringLiteral(", ") + top).toStdString();
    // English says one card in words of its own; the translations' plural forms do the rest.
    QString text =
        count == 1 ? QCoreApplication::translate("Table", "%1, 1 card, top: %2").arg(label, top)
                   : QCoreApplication::translate("Table", "%1, %n cards, top: %2", nullptr, count)
                         .arg(label, top);
    const int run = doc.LongestMovableRun(pile);
    // A run of one card is left unsaid, as it adds nothing to the top card.
    if (run > 1)
        text += QCoreApplication::translate("Table", ", movable run of %1").arg(run);
    return text.toStdString();
}

std::string MoveDescription(CardCode lowest, int cards, PileId to) {
    // The count fills %n and picks the plural form, and arg() then fills the card and the
    // destination together.
    if (cards > 1)
        return QCoreApplication::translate("Table", "%n cards from %1 to %2", nullptr, cards)
            .arg(CardWords(lowest), Label(to))
            .toStdString();
    return QCoreApplication::translate("Table", "%1 to %2")
        .arg(CardWords(lowest), Label(to))
        .toStdString();
}
