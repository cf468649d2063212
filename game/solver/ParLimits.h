#pragma once

#include <cstdint>

namespace solver {

// Positions one par search may expand and the megabytes its tables may hold; the defaults
// prove par for every deal 0..32767.
struct ParLimits {
    uint64_t maxNodes = 20'000'000;
    uint64_t maxMegabytes = 1024;
};

}  // namespace solver
