#pragma once

#include <cstdint>

#include "verdict/SolverWorker.h"

// New Game with "Deal Winnable Games Only": the random game numbers New Game would deal from
// this seed, the first one first, until the solver proves one winnable. Each deal is decided
// within small limits and the whole search stops after a tenth of a second, so New Game never
// waits long: the first number is then dealt, proven or not, as without the option.
int32_t FindWinnableGameNumber(uint32_t seed, const SolveFunction& solve);
