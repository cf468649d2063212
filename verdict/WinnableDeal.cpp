#include "verdict/WinnableDeal.h"

#include <chrono>

#include "game/DealRandom.h"
#include "verdict/SolverLimits.h"

int32_t FindWinnableGameNumber(uint32_t seed, const SolveFunction& solve) {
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
        if (solve(solver::DealtTable(number), SolverLimits::WINNABLE_DEAL, nullptr).verdict ==
            solver::Verdict::Winnable)
            return number;
    } while (std::chrono::steady_clock::now() < deadline);
    return first;
}
