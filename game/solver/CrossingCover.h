#pragma once

#include <array>
#include <cstdint>

#include "game/solver/Position.h"

// The crossing runs of ParBound.h's `pairs` as a graph: every line moves a run of each crossing,
// so the runs it moves cover every edge, each run by a move of its own. A matching's pairs need
// a move each; where a component's least cover is larger (an odd ring of crossings, or a chain the
// greedy matching paired badly), that component needs as many moves as its least cover.
namespace solver {

// The graph by node (the bit of each neighbour), its nodes with an edge, and the nodes of a
// maximal matching of it: the moves beyond the matching's pairs that the least covers of the
// components with a node the matching left out need; `widened` receives the nodes of the
// components that need more.
int CoverBeyondMatching(const std::array<uint64_t, DECK>& adjacent, uint64_t linked,
                        uint64_t matched, uint64_t& widened);

}  // namespace solver
