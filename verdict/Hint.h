#pragma once

#include <optional>

#include "game/CardCode.h"
#include "game/UndoStep.h"
#include "verdict/VerdictTracker.h"

class CCorvaneDoc;

// The Hint command: the next move of a winning line, or why there is none.
struct Hint {
    enum class Kind { Move, Thinking, NotWinnable, Lost, Undecided, AllHome };
    // Where the move puts its cards.
    enum class Target { Home, Workspace, EmptyColumn, Card };

    Kind kind = Kind::Thinking;
    std::optional<UndoStep> move;
    // For a move: its card (the first of a run), whether it takes a run, and where it goes.
    CardCode card = 0;
    bool run = false;
    Target target = Target::Home;
    CardCode targetCard = 0;  // the card it goes onto, for Target::Card
    int lostAtMove = 0;       // the player's move that lost the game, for Kind::Lost
};

// The hint for a game from what is known of its table. The solver's lines assume the
// game's auto-play after each move, so with auto-play off a card that may go home is the
// next move (sending it home never loses a win).
Hint FindHint(const CCorvaneDoc& doc, const VerdictTracker::Assessment& known, bool autoPlayOn);

// Whether what is known decides the hint: a line to follow, or a verdict with the losing
// move named as far as it can be.
bool DecidesHint(const VerdictTracker::Assessment& known);
