#pragma once

// A solver the test answers by hand, for the application's live verdict.

#include <QTest>

#include <algorithm>
#include <atomic>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <vector>

#include "verdict/SolverWorker.h"

constexpr int HAND_WAIT_MS = 5000;

// Each search the worker starts waits until the test answers it; what is wanted at once
// (no cancel flag: the winnable deal) is answered by `atOnce`. Closed, it answers
// everything Unknown at once, so no worker is left waiting.

class HandSolver {
  public:
    struct Search {
        solver::Table table;
        const std::atomic<bool>* cancel;
        std::promise<solver::Result> answer;
    };

    SolveFunction Function() {
        return [this](const solver::Table& table, const solver::Limits&,
                      const std::atomic<bool>* cancel) {
            if (cancel == nullptr)
                return atOnce(table);
            std::unique_lock lock(m_mutex);
            if (m_closed)
                return solver::Result{};
            auto& search = m_searches.emplace_back(Search{table, cancel, {}});
            std::future<solver::Result> answer = search.answer.get_future();
            lock.unlock();
            return answer.get();
        };
    }
    size_t Count() {
        std::lock_guard lock(m_mutex);
        return m_searches.size();
    }
    // Lets events run until search number n (from 1) has begun.
    bool WaitFor(size_t n) {
        return QTest::qWaitFor([&] { return Count() >= n; }, HAND_WAIT_MS);
    }
    bool Cancelled(size_t i) {
        std::lock_guard lock(m_mutex);
        return m_searches.at(i).cancel->load();
    }
    solver::Table TableOf(size_t i) {
        std::lock_guard lock(m_mutex);
        return m_searches.at(i).table;
    }
    void Answer(size_t i, solver::Verdict verdict) {
        solver::Result result;
        result.verdict = verdict;
        Answer(i, result);
    }
    void Answer(size_t i, const solver::Result& result) {
        std::lock_guard lock(m_mutex);
        m_searches.at(i).answer.set_value(result);
        m_answered.push_back(i);
    }
    // After Close, once nothing waits any more: a new start.
    void Reopen() {
        std::lock_guard lock(m_mutex);
        m_closed = false;
        m_searches.clear();
        m_answered.clear();
    }
    void Close() {
        std::lock_guard lock(m_mutex);
        m_closed = true;
        for (size_t i = 0; i < m_searches.size(); ++i) {
            if (std::find(m_answered.begin(), m_answered.end(), i) == m_answered.end())
                m_searches[i].answer.set_value(solver::Result{});
        }
    }

    std::function<solver::Result(const solver::Table&)> atOnce = [](const solver::Table&) {
        return solver::Result{};
    };

  private:
    std::mutex m_mutex;
    std::deque<Search> m_searches;  // a deque keeps each search in place as more come
    std::vector<size_t> m_answered;
    bool m_closed = false;
};
