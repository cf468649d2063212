#pragma once

#include <array>
#include <cstdint>

#include "game/solver/Position.h"

// The crossing runs of ParBound.h's `pairs` as a graph: every line moves a run of each crossing,
// so the runs it moves cover every edge, each run by a move of its own, and run-disjoint parts of
// the graph need as many moves as their least covers. A pair of the greedy matching needs one;
// with a run the matching left out that crosses both its runs (three runs each crossing both
// others), or one run while its partner crosses another run left out (a chain of four paired
// from its middle), it needs two.
namespace solver {

// The graph by node (the bit of each neighbour), its nodes with an edge, a maximal matching's
// nodes and each matched node's partner: how many pairs take such runs left out, each pair and
// its runs apart from the others; `widened` receives the runs of those pairs.
int CoverBeyondMatching(const std::array<uint64_t, DECK>& adjacent, uint64_t linked,
                        uint64_t matched, const std::array<uint8_t, DECK>& partner,
                        uint64_t& widened);

}  // namespace solver
