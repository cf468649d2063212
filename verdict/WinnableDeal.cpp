/*
 * Draws game numbers from a seeded generator and solves each deal until one is winnable or the
 * time is up, either on the caller's thread or on a second one while a local event loop keeps the
 * window alive.
 */
#include "verdict/WinnableDeal.h"

#include <QEventLoop>
#include <QTimer>

#include <chrono>
#include <thread>

#include "game/DealRandom.h"
#include "verdict/SolverLimits.h"

int32_t FindWinnableGameNumber(uint32_t seed, const SolveFunction& solve,
                               const std::atomic<bool>* stop) {
    const auto deadline = std::chrono::steady_clock::now() + SolverLimits::SEARCH_WINNABLE_DEAL;
    DealRandom random;
    random.Seed(seed);
    int32_t first = 0;
    do {
        const int32_t number = random.Next();
        // 0 asks New Game for a random deal, not for game 0.
        if (number == 0)
            continue;
        if (first == 0)
            first = number;
        // The solver gets no cancel flag, so `stop` and the deadline are seen only between deals.
        if (solve(solver::DealtTable(number), SolverLimits::WINNABLE_DEAL, nullptr).verdict ==
            solver::Verdict::Winnable)
            return number;
    } while (std::chrono::steady_clock::now() < deadline && !(stop && stop->load()));
    return first;
}

int32_t AwaitWinnableGameNumber(uint32_t seed, const SolveFunction& solve) {
    QEventLoop loop;
    std::atomic<bool> stop = false;
    int32_t number = 0;
    std::thread search([&] {
        number = FindWinnableGameNumber(seed, solve, &stop);
        // Queued, so the quit is carried out on the loop's own thread, and one sent before exec()
        // starts still ends it.
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    QTimer::singleShot(SolverLimits::WAIT_FOR_WINNABLE_DEAL, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    // Late: the deal being decided is the last (within its small limits, a millisecond).
    stop = true;
    // The thread writes `number` and uses `loop` by reference, so it must end before either is
    // read or destroyed.
    search.join();
    return number;
}
