#pragma once

#include <string>

#include "game/CardCode.h"

// "Queen of Hearts", "10 of Diamonds": the name used in the rule sentences.
std::string CardName(CardCode card);
