#pragma once

#include <QString>

#include "game/CardCode.h"

// A card's name in the language installed. With no translation these are the game's English
// (CardName) letter for letter.

// As a list or a label names it: "Queen of Hearts", "10 of Clubs".
QString CardWords(CardCode card);

// With its article, as a sentence names it: "the Queen of Hearts", "the 10 of Clubs".
QString CardPhrase(CardCode card);

// The same English as CardPhrase, in the case a language gives the card a sentence moves or
// moves something onto ("move the Queen of Hearts", "onto the Queen of Hearts") ...
QString MovedCardPhrase(CardCode card);

// ... and the card named after "from" ("the run from the Queen of Hearts").
QString FromCardPhrase(CardCode card);
