#pragma once

#include <QString>

#include "game/MoveRefusal.h"

// The rules' refusal as the player reads it, in the language installed; empty for a
// refusal without a reason. With no translation it is the game's English, letter for letter.
QString RefusalSentence(const MoveRefusal& refusal);
