/*
 * Cuts the tab and key off a menu text when that key, in native form, is the given shortcut.
 */
#include "app/MenuItemText.h"

QString ActionText(const char* itemText, const QKeySequence& shortcut) {
    const QString text = QString::fromUtf8(itemText);
    const qsizetype tab = text.indexOf(QLatin1Char('\t'));
    if (tab < 0 || shortcut.isEmpty() ||
        text.mid(tab + 1) != shortcut.toString(QKeySequence::NativeText))
        return text;
    return text.left(tab);
}
