#pragma once

#include <QString>

struct Hint;

// The hint as the player reads it, in the language installed; the game's English with no
// translation.
QString HintSentence(const Hint& hint);
