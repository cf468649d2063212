#pragma once

#include <QString>

struct Hint;

// The hint as the player reads it, in the language installed. With no translation it is the
// game's English (Hint::message), letter for letter.
QString HintSentence(const Hint& hint);
