#pragma once

#include <QKeySequence>
#include <QString>

// The text an action takes from its menu item's text ("&New Game\tCtrl+N"): the words alone
// when the part after the tab is the action's own first shortcut, which the menu then shows
// beside them as before, so that a screen reader, reading the action's text as the item's
// and the toolbar button's name, does not read the key with it. Any other text stays whole.
QString ActionText(const char* itemText, const QKeySequence& shortcut);
