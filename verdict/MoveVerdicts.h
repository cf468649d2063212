#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "game/solver/Solver.h"
#include "verdict/NewestJobThread.h"
#include "verdict/SolverWorker.h"

// The tables the player's legal moves leave on `table`, the game's auto-play after each, each
// table once: what a drop can lead to. Moves off a home are left out (a drop never starts
// there). Empty when the table cannot be loaded.
std::vector<solver::Table> TablesAfterMoves(const solver::Table& table);

// Decides tables one after another on a thread of its own, each within the limits: the
// tables a position's moves leave, so that "Warn Before Losing Moves" can answer a drop
// without a search. A newer batch cancels the one under way.
class MoveVerdicts {
  public:
    // Called on the worker's thread for each table decided, with the tag of its batch.
    using Decided =
        std::function<void(uint64_t tag, const solver::Table& after, const solver::Result&)>;

    MoveVerdicts(SolveFunction solve, solver::Limits limits, Decided decided);

    void Decide(uint64_t tag, std::vector<solver::Table> tables);
    void Cancel() { m_thread.Cancel(); }

  private:
    const SolveFunction m_solve;
    const solver::Limits m_limits;
    const Decided m_decided;
    NewestJobThread m_thread;  // last: its thread reads the above
};
