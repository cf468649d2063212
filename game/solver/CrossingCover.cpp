// Least vertex covers of the small graphs of crossing runs.
#include "game/solver/CrossingCover.h"

#include <algorithm>
#include <bit>

namespace solver {

namespace {

// The least number of `nodes` that touch every edge between them. A node with one neighbour
// leaves that neighbour in some least cover (any cover holds one of the two).
int LeastCover(const std::array<uint64_t, DECK>& adjacent, uint64_t nodes) {
    int cover = 0;
    for (bool taken = true; taken;) {
        taken = false;
        for (uint64_t rest = nodes; rest != 0; rest = (rest & (rest - 1)) & nodes) {
            const uint64_t near = adjacent[std::countr_zero(rest)] & nodes;
            const bool leaf = near != 0 && (near & (near - 1)) == 0;
            nodes &= leaf ? ~near : ~uint64_t{0};
            cover += leaf ? 1 : 0;
            taken |= leaf;
        }
    }
    // Every node left has no neighbour or two or more: one of them is in the cover, or else all
    // its neighbours are.
    uint64_t branch = 0;
    uint64_t near = 0;
    for (uint64_t rest = nodes; rest != 0 && near == 0; rest &= rest - 1) {
        branch = rest & -rest;
        near = adjacent[std::countr_zero(rest)] & nodes;
    }
    if (near == 0)
        return cover;
    const int with = 1 + LeastCover(adjacent, nodes & ~branch);
    const int without = std::popcount(near) + LeastCover(adjacent, nodes & ~branch & ~near);
    return cover + std::min(with, without);
}

}  // namespace

int CoverBeyondMatching(const std::array<uint64_t, DECK>& adjacent, uint64_t linked,
                        uint64_t matched, uint64_t& widened) {
    int extra = 0;
    widened = 0;
    // A component the matching pairs off whole is left as it is: its pairs are as many as any
    // matching's, and the least cover exceeds them only in rare shapes (four runs all crossing).
    for (uint64_t left = linked & ~matched; left != 0;) {
        uint64_t component = left & -left;
        for (uint64_t grown = component; grown != 0;) {
            uint64_t reached = 0;
            for (uint64_t nodes = grown; nodes != 0; nodes &= nodes - 1)
                reached |= adjacent[std::countr_zero(nodes)];
            grown = reached & ~component;
            component |= reached;
        }
        left &= ~component;
        // With one pair, whose two runs touch every edge (the matching is maximal), the least
        // cover is one of them when the other has no other neighbour.
        const uint64_t ends = component & matched;
        const uint64_t second = ends & (ends - 1);
        int pairs = 0;
        int cover = 0;
        if ((second & (second - 1)) == 0) {
            const uint64_t first = ends & -ends;
            pairs = 1;
            cover = (adjacent[std::countr_zero(first)] & component) == second ||
                            (adjacent[std::countr_zero(second)] & component) == first
                        ? 1
                        : 2;
        } else {
            pairs = std::popcount(ends) / 2;
            cover = LeastCover(adjacent, component);
        }
        extra += cover - pairs;
        widened |= cover > pairs ? component : 0;
    }
    return extra;
}

}  // namespace solver
