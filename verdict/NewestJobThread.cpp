/*
 * Runs the newest posted job on one lazily started thread, with the mutex guarding the waiting
 * job, both cancel flags and the quit mark. Post replaces the waiting job, and Run takes it out
 * and executes it unlocked.
 */
#include "verdict/NewestJobThread.h"

NewestJobThread::~NewestJobThread() {
    {
        // The lock ends with this block because Cancel takes the same mutex, which is not
        // recursive.
        std::lock_guard lock(m_mutex);
        m_quit = true;
    }
    Cancel();
    m_wake.notify_all();
    if (m_thread.joinable())
        m_thread.join();
}

void NewestJobThread::Post(Job job) {
    std::lock_guard lock(m_mutex);
    if (m_runningCancel)
        m_runningCancel->store(true);
    m_waiting = std::move(job);
    m_waitingCancel = std::make_shared<std::atomic<bool>>(false);
    if (!m_thread.joinable())
        m_thread = std::thread([this] { Run(); });
    m_wake.notify_one();
}

void NewestJobThread::Cancel() {
    std::lock_guard lock(m_mutex);
    if (m_runningCancel)
        m_runningCancel->store(true);
    m_waiting.reset();
}

void NewestJobThread::Run() {
    std::unique_lock lock(m_mutex);
    while (true) {
        m_wake.wait(lock, [this] { return m_quit || m_waiting; });
        if (m_quit)
            return;
        Job job = std::move(*m_waiting);
        m_waiting.reset();
        m_runningCancel = std::move(m_waitingCancel);
        const std::shared_ptr<std::atomic<bool>> cancel = m_runningCancel;
        // Unlocked while the job runs, or Post and Cancel could not reach its flag until it had
        // ended.
        lock.unlock();
        job(cancel.get());
        lock.lock();
        m_runningCancel.reset();
    }
}
