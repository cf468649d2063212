// Pairs of crossing runs that need two moves, found from the runs the matching left out.
#include "game/solver/CrossingCover.h"

#include <bit>

namespace solver {

int CoverBeyondMatching(const std::array<uint64_t, DECK>& adjacent, uint64_t linked,
                        uint64_t matched, const std::array<uint8_t, DECK>& partner,
                        uint64_t& widened) {
    const uint64_t left = linked & ~matched;
    uint64_t used = 0;
    int extra = 0;
    for (uint64_t runs = left; runs != 0; runs = (runs & (runs - 1)) & ~used) {
        const uint64_t run = runs & -runs;
        // Its neighbours are matched (the matching is maximal); a neighbour's partner that
        // crosses it or another run left out makes the pair need two moves. A pair is used
        // whole, so a neighbour not used has its partner free too.
        for (uint64_t near = adjacent[std::countr_zero(runs)] & ~used; near != 0;
             near &= near - 1) {
            const int other = partner[std::countr_zero(near)];
            const uint64_t beyond = adjacent[other] & (run | (left & ~used));
            if (beyond == 0)
                continue;
            const uint64_t last = (beyond & run) != 0 ? run : beyond & -beyond;
            used |= run | (near & -near) | uint64_t{1} << other | last;
            ++extra;
            break;
        }
    }
    widened = used;
    return extra;
}

}  // namespace solver
