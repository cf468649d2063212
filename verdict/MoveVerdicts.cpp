/*
 * Lists the distinct tables that legal moves lead to, and solves a batch of tables in order on a
 * worker thread. Decide hands the batch to the thread as one job, which reports each table through
 * the callback as soon as it is solved.
 */
#include "verdict/MoveVerdicts.h"

#include <algorithm>

#include "game/solver/Position.h"

std::vector<solver::Table> TablesAfterMoves(const solver::Table& table) {
    std::vector<solver::Table> tables;
    solver::Position position;
    if (!position.Load(table))
        return tables;
    std::vector<solver::Move> moves;
    position.LegalMoves(moves);
    for (const solver::Move& move : moves) {
        if (move.from < FIRST_WORKSPACE)
            continue;
        solver::Position next = position;
        next.Apply(move);
        next.AutoPlay();
        solver::Table after = next.ToTable();
        // Compared after auto-play, since different moves can end in the same piles; the first one
        // found is kept.
        const bool seen = std::any_of(tables.begin(), tables.end(), [&](const solver::Table& t) {
            return t.piles == after.piles;
        });
        if (!seen)
            tables.push_back(std::move(after));
    }
    return tables;
}

MoveVerdicts::MoveVerdicts(SolveFunction solve, solver::Limits limits, Decided decided)
    : m_solve(std::move(solve)), m_limits(limits), m_decided(std::move(decided)) {}

void MoveVerdicts::Decide(uint64_t tag, std::vector<solver::Table> tables) {
    m_thread.Post([this, tag, tables = std::move(tables)](const std::atomic<bool>* cancel) {
        for (const solver::Table& after : tables) {
            // The flag is read after the solve, so a result that cancellation may have cut short
            // is dropped, along with the rest of the batch.
            const solver::Result result = m_solve(after, m_limits, cancel);
            if (cancel->load())
                return;
            m_decided(tag, after, result);
        }
    });
}
