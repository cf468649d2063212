#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

// One background thread that runs the newest job it has been given. A newer job sets the
// cancel flag of the one still running, which should then end soon; jobs given while one
// runs wait, and only the newest of them is run. The thread starts with the first job and
// ends with this object: destruction cancels the running job and waits for it.
class NewestJobThread {
  public:
    // Runs on the thread; `cancel` turns true once the job is no longer wanted.
    using Job = std::function<void(const std::atomic<bool>* cancel)>;

    NewestJobThread() = default;
    ~NewestJobThread();
    NewestJobThread(const NewestJobThread&) = delete;
    NewestJobThread& operator=(const NewestJobThread&) = delete;

    void Post(Job job);
    // Cancels the running job and drops the one waiting, if any.
    void Cancel();

  private:
    void Run();

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::optional<Job> m_waiting;
    std::shared_ptr<std::atomic<bool>> m_waitingCancel;
    std::shared_ptr<std::atomic<bool>> m_runningCancel;
    bool m_quit = false;
    std::thread m_thread;  // last: started once the members above exist
};
