#pragma once

#include <QString>

#include "game/CardCode.h"

// A card's name in the language installed. With no translation these are the game's English
// (CardName) letter for letter.

// As a list or a label names it: "Queen of Hearts", "10 of Clubs".
QString CardWords(CardCode card);

// With its article, as a sentence names it: "the Queen of Hearts", "the 10 of Clubs".
QString CardPhrase(CardCode card);
