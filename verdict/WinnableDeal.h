#pragma once

#include <atomic>
#include <cstdint>

#include "verdict/SolverWorker.h"

// New Game with "Deal Winnable Games Only": the random game numbers New Game would deal from
// this seed, the first one first, until the solver proves one winnable. Each deal is decided
// within SolverLimits::WINNABLE_DEAL and the whole search stops after
// SolverLimits::SEARCH_WINNABLE_DEAL, or as soon as `stop` turns true: the first number is
// then dealt, proven or not, as without the option.
int32_t FindWinnableGameNumber(uint32_t seed, const SolveFunction& solve,
                               const std::atomic<bool>* stop = nullptr);

// The same search on a thread of its own, waited for at most
// SolverLimits::WAIT_FOR_WINNABLE_DEAL: meanwhile the window's event loop goes on (it paints,
// its timers run; the player's input waits for the deal).
int32_t AwaitWinnableGameNumber(uint32_t seed, const SolveFunction& solve);
