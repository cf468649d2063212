#pragma once

#include <chrono>

#include "game/solver/ParLimits.h"
#include "game/solver/Solver.h"

// Every limit the program puts on the solver, by what it is for: tuning one means reading
// only this file.
struct SolverLimits {
    // The live verdict of a game's table and the winning line its hints follow (a hint asked
    // before the verdict is known waits for it): the solver's own defaults, which decide every
    // deal 1..10000 with room to spare. It runs on the game's worker and is cancelled by a
    // newer table, so it needs no time limit.
    static constexpr solver::Limits LIVE{};
    // The par shown in the pane, searched on its own worker for tables the shipped table does
    // not hold (other deals, and every table after a deal's start) and cancelled by a newer
    // table; where this runs out the pane says "at most". Mid-game tables need far less.
    static constexpr solver::ParLimits LIVE_PAR{2'000'000, 256};
    // "Warn Before Losing Moves" decides the tables each legal move would leave ahead, one by
    // one on a worker, each within these limits.
    static constexpr solver::Limits LOSING_MOVE{LIVE};

    // New Game with "Deal Winnable Games Only" tries random deals one by one on a worker,
    // each within these small limits, for at most SEARCH_WINNABLE_DEAL in all; New Game waits
    // for it at most WAIT_FOR_WINNABLE_DEAL, then deals the first number, proven or not.
    static constexpr solver::Limits WINNABLE_DEAL{2'000, 64};
    static constexpr std::chrono::milliseconds SEARCH_WINNABLE_DEAL{200};
    static constexpr std::chrono::milliseconds WAIT_FOR_WINNABLE_DEAL{250};
};
