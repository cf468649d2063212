#pragma once

#include <atomic>
#include <cstdint>
#include <functional>

#include "game/solver/Solver.h"
#include "verdict/NewestJobThread.h"

// How a table is decided: solver::Solve, or what a test puts in its place.
using SolveFunction = std::function<solver::Result(const solver::Table&, const solver::Limits&,
                                                   const std::atomic<bool>*)>;

// One background thread that decides the newest table it has been given. A newer table
// cancels the search still running on an older one, which then ends soon with Unknown;
// tables given while a search runs wait, and only the newest of them is searched.
//
// Each table carries a tag, handed back with its result so the owner can tell stale
// answers from current ones. The thread starts with the first table and ends with the
// worker: destruction cancels the search and waits for it.
class SolverWorker {
  public:
    // Called on the worker's thread after each search, cancelled ones included.
    using Done = std::function<void(uint64_t tag, solver::Result result)>;

    SolverWorker(SolveFunction solve, solver::Limits limits, Done done);
    SolverWorker(const SolverWorker&) = delete;
    SolverWorker& operator=(const SolverWorker&) = delete;

    void Post(uint64_t tag, solver::Table table);
    // Cancels the running search and drops the table waiting, if any.
    void Cancel();

  private:
    const SolveFunction m_solve;
    const solver::Limits m_limits;
    const Done m_done;
    NewestJobThread m_thread;  // last: its thread reads the above
};
