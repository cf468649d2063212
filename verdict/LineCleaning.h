#pragma once

#include <vector>

#include "game/UndoStep.h"
#include "game/solver/Solver.h"
#include "verdict/SolverWorker.h"

// The solver's winning lines, made fit to be followed move by move: a line from its search
// may put a card (or a run) somewhere and later put it back where it came from, which a
// player following the hints would see as going round in circles.
//
// Where a card leaves a place (the card it lay on, while that card stays put; a workspace;
// the bottom of a column), a later move of that card back to the same place undoes it: both,
// with the card's moves in between, are dropped when the line without them still wins. The
// rest of the line is then played by cards, not piles: a move of a card auto-play has sent
// home, or of a card already where it would go, is left out, and where no workspace is free
// for a card an empty column serves (and the other way round). Repeated while a line gets
// shorter; a detour that served a later move stays.
std::vector<UndoStep> WithoutUndoneMoves(const solver::Table& table,
                                         const std::vector<UndoStep>& line);

// `solve`, with the winning lines it finds cleaned as above.
SolveFunction CleaningLines(SolveFunction solve);
