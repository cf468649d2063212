#pragma once

#include <chrono>

#include "game/solver/Solver.h"

// Every limit the program puts on the solver, by what it is for: tuning one means reading
// only this file.
struct SolverLimits {
    // The live verdict of a game's table and the winning line its hints follow (a hint asked
    // before the verdict is known waits for it): the solver's own defaults, which decide every
    // deal 1..10000 with room to spare. It runs on the game's worker and is cancelled by a
    // newer table, so it needs no time limit.
    static constexpr solver::Limits LIVE{};
    // "Warn Before Losing Moves" decides the table a drop would leave within the live limits,
    // waiting at most this long; undecided, the drop is made.
    static constexpr std::chrono::milliseconds WAIT_FOR_LOSING_MOVE{250};

    // New Game with "Deal Winnable Games Only" tries random deals one by one on a worker,
    // each within these small limits, for at most SEARCH_WINNABLE_DEAL in all; New Game waits
    // for it at most WAIT_FOR_WINNABLE_DEAL, then deals the first number, proven or not.
    static constexpr solver::Limits WINNABLE_DEAL{2'000, 64};
    static constexpr std::chrono::milliseconds SEARCH_WINNABLE_DEAL{200};
    static constexpr std::chrono::milliseconds WAIT_FOR_WINNABLE_DEAL{250};
};
