#pragma once

#include <optional>
#include <string>

#include "game/UndoStep.h"
#include "verdict/VerdictTracker.h"

class CCorvaneDoc;

// The Hint command: the next move of a winning line, or why there is none.
struct Hint {
    std::optional<UndoStep> move;
    std::string message;  // for the status bar
};

// The hint for a game from what is known of its table. The solver's lines assume the
// game's auto-play after each move, so with auto-play off a card that may go home is the
// next move (sending it home never loses a win).
Hint FindHint(const CCorvaneDoc& doc, const VerdictTracker::Assessment& known, bool autoPlayOn);

// Whether what is known decides the hint: a line to follow, or a verdict with the losing
// move named as far as it can be.
bool DecidesHint(const VerdictTracker::Assessment& known);
