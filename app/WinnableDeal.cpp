/*
 * Draws game numbers from a seeded generator and returns the first the solver finds winnable, or
 * the first nonzero number drawn when time runs out.
 */
#include "app/WinnableDeal.h"

#include <chrono>

#include "game/DealRandom.h"

namespace {

constexpr solver::Limits LIMITS_PER_DEAL{2'000, 64};
constexpr std::chrono::milliseconds MOST_TIME{100};

}  // namespace

int32_t FindWinnableGameNumber(uint32_t seed, const SolveFunction& solve) {
    const auto deadline = std::chrono::steady_clock::now() + MOST_TIME;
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
        // The clock is read between deals, so a solve already under way finishes past the
        // deadline.
        if (solve(solver::DealtTable(number), LIMITS_PER_DEAL, nullptr).verdict ==
            solver::Verdict::Winnable)
            return number;
    } while (std::chrono::steady_clock::now() < deadline);
    return first;
}
