#include "verdict/SolverWorker.h"

SolverWorker::SolverWorker(SolveFunction solve, solver::Limits limits, Done done)
    : m_solve(std::move(solve)), m_limits(limits), m_done(std::move(done)) {}

SolverWorker::~SolverWorker() {
    {
        std::lock_guard lock(m_mutex);
        m_quit = true;
    }
    Cancel();
    m_wake.notify_all();
    if (m_thread.joinable())
        m_thread.join();
}

void SolverWorker::Post(uint64_t tag, solver::Table table) {
    std::lock_guard lock(m_mutex);
    if (m_runningCancel)
        m_runningCancel->store(true);
    m_waiting = Job{tag, std::move(table), std::make_shared<std::atomic<bool>>(false)};
    if (!m_thread.joinable())
        m_thread = std::thread([this] { Run(); });
    m_wake.notify_one();
}

void SolverWorker::Cancel() {
    std::lock_guard lock(m_mutex);
    if (m_runningCancel)
        m_runningCancel->store(true);
    m_waiting.reset();
}

void SolverWorker::Run() {
    std::unique_lock lock(m_mutex);
    while (true) {
        m_wake.wait(lock, [this] { return m_quit || m_waiting; });
        if (m_quit)
            return;
        Job job = std::move(*m_waiting);
        m_waiting.reset();
        m_runningCancel = job.cancel;
        lock.unlock();
        solver::Result result = m_solve(job.table, m_limits, job.cancel.get());
        m_done(job.tag, std::move(result));
        lock.lock();
        m_runningCancel.reset();
    }
}
