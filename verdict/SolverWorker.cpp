/*
 * Packs each posted table and its tag into a job that owns both, so the caller's table may go
 * before the search runs.
 */
#include "verdict/SolverWorker.h"

SolverWorker::SolverWorker(SolveFunction solve, solver::Limits limits, Done done)
    : m_solve(std::move(solve)), m_limits(limits), m_done(std::move(done)) {}

void SolverWorker::Post(uint64_t tag, solver::Table table) {
    m_thread.Post([this, tag, table = std::move(table)](const std::atomic<bool>* cancel) {
        m_done(tag, m_solve(table, m_limits, cancel));
    });
}

void SolverWorker::Cancel() {
    m_thread.Cancel();
}
