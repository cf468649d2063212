#pragma once

#include <atomic>
#include <vector>

#include "game/solver/ParLimits.h"
#include "game/solver/Position.h"

// The A* search of Par.h over the positions auto-play leaves.
namespace solver {

struct ParSearchOutcome {
    // True when the search ended: its line, or else the line it was given, is a shortest one
    // (no line at all when neither exists: the position cannot be won).
    bool finished = false;
    // The keys of its own best line, from the start's successor to the won position; empty
    // when it found none shorter than the line given.
    std::vector<Key> line;
    int lowerBound = 0;
    uint64_t nodes = 0;
};

// From a position auto-play has finished with; `known` is the length of a line known to win
// (the search looks only for shorter ones), or a negative number for none.
ParSearchOutcome ParSearchFrom(const Position& start, int known, const ParLimits& limits,
                               const std::atomic<bool>* cancel);

}  // namespace solver
