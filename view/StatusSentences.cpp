/*
 * Translates a status sentence for display by looking it up in a fixed list of English ones. The
 * strings in the list serve both as search keys and as the source texts of the translations, so a
 * sentence reworded elsewhere but not in the list is shown untranslated.
 */
#include "view/StatusSentences.h"

#include <algorithm>
#include <iterator>

#include <QCoreApplication>

namespace {

// The game writes these in English; the translations know them under "Rules".
const char* const SENTENCES[] = {
    QT_TRANSLATE_NOOP("Rules", "Ready"),
    QT_TRANSLATE_NOOP("Rules", "No destination for cards was found."),
    QT_TRANSLATE_NOOP("Rules", "A card is already there."),
    QT_TRANSLATE_NOOP("Rules", "Can only move a King into an empty play area."),
    QT_TRANSLATE_NOOP("Rules", "Can only put a King into an empty area."),
    QT_TRANSLATE_NOOP("Rules", "Can only put an ace there."),
    QT_TRANSLATE_NOOP("Rules", "Can only put one card there at a time."),
    QT_TRANSLATE_NOOP("Rules", "Cards being moved are not in correct order."),
    QT_TRANSLATE_NOOP("Rules", "Cards being moved are not in the same suit."),
    QT_TRANSLATE_NOOP("Rules", "Only one card will fit there."),
    QT_TRANSLATE_NOOP("Rules", "The destination card is not in the same suit."),
    QT_TRANSLATE_NOOP("Rules", "We have a winner!"),
    QT_TRANSLATE_NOOP("Rules", "Drawing the cards…"),
};

}  // namespace

QString ShownStatus(const std::string& text) {
    // Compares contents, not addresses, since text is a std::string. The match is whole and
    // case-sensitive: "Ready" is found, while "ready" falls through and is returned unchanged.
    const auto known = std::find_if(std::begin(SENTENCES), std::end(SENTENCES),
                                    [&text](const char* sentence) { return text == sentence; });
    return known != std::end(SENTENCES) ? QCoreApplication::translate("Rules", *known)
                                        : QString::fromStdString(text);
}
