#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <random>
#include <utility>
#include <vector>

#include "game/solver/CrossingCover.h"

namespace {

uint64_t Bit(int node) {
    return uint64_t{1} << node;
}

// A graph of crossings and the maximal matching that takes its edges in the order given.
struct Graph {
    std::array<uint64_t, solver::DECK> adjacent{};
    uint64_t linked = 0;
    uint64_t matched = 0;
    std::array<uint8_t, solver::DECK> partner{};

    explicit Graph(const std::vector<std::pair<int, int>>& edges) {
        for (const auto& [a, b] : edges) {
            adjacent[a] |= Bit(b);
            adjacent[b] |= Bit(a);
            linked |= Bit(a) | Bit(b);
            if ((matched & (Bit(a) | Bit(b))) == 0) {
                matched |= Bit(a) | Bit(b);
                partner[a] = static_cast<uint8_t>(b);
                partner[b] = static_cast<uint8_t>(a);
            }
        }
    }
    int Extra(uint64_t& widened) const {
        return solver::CoverBeyondMatching(adjacent, linked, matched, partner, widened);
    }
};

struct CoverCase {
    const char* what;
    std::vector<std::pair<int, int>> edges;  // the matching takes them in this order
    int extra;
};

TEST(CrossingCover, FindsPairsThatNeedTwoMoves) {
    const CoverCase cases[] = {
        {"a lone pair", {{0, 1}}, 0},
        {"a star", {{0, 1}, {0, 2}, {0, 3}}, 0},
        {"a star matched at a leaf first", {{3, 0}, {0, 1}, {0, 2}}, 0},
        {"three runs each crossing both others", {{0, 1}, {1, 2}, {0, 2}}, 1},
        {"a chain of four paired from its middle", {{1, 2}, {0, 1}, {2, 3}}, 1},
        {"a chain of five paired well", {{0, 1}, {2, 3}, {1, 2}, {3, 4}}, 0},
        {"two triangles apart", {{0, 1}, {1, 2}, {0, 2}, {5, 6}, {6, 7}, {5, 7}}, 2},
        // The run left out at 4 ends the chain 1-2-3-4 that 0 could also have started: each
        // run left out serves one pair only.
        {"a run left out shared by two chains",
         {{1, 2}, {2, 3}, {5, 6}, {0, 1}, {3, 5}, {6, 7}},
         1},
    };
    for (const CoverCase& c : cases) {
        const Graph graph(c.edges);
        uint64_t widened = 0;
        EXPECT_EQ(graph.Extra(widened), c.extra) << c.what;
        EXPECT_EQ(widened != 0, c.extra != 0) << c.what;
    }
}

// The least number of paid nodes among the nodes of any cover of the graph, by trying every
// subset: a line's moves of crossing runs include a cover's, and the pairs with the extra moves
// may count only moves of runs paid for.
int LeastPaidInACover(const Graph& graph, uint64_t paid) {
    std::vector<int> nodes;
    for (uint64_t rest = graph.linked; rest != 0; rest &= rest - 1)
        nodes.push_back(std::countr_zero(rest));
    int least = static_cast<int>(nodes.size());
    for (uint32_t subset = 0; subset < (1u << nodes.size()); ++subset) {
        uint64_t chosen = 0;
        for (size_t i = 0; i < nodes.size(); ++i)
            chosen |= (subset >> i & 1) != 0 ? Bit(nodes[i]) : 0;
        bool covers = true;
        for (int node : nodes)
            covers = covers && ((chosen & Bit(node)) != 0 || (graph.adjacent[node] & ~chosen) == 0);
        if (covers)
            least = std::min(least, std::popcount(chosen & paid));
    }
    return least;
}

TEST(CrossingCover, NeverCountsMoreThanEveryCoverMakes) {
    std::mt19937 random(20261226);
    int gained = 0;
    for (int round = 0; round < 3000; ++round) {
        const int count = 3 + static_cast<int>(random() % 10);
        const int first = static_cast<int>(random() % 40);  // nodes first..first+count-1
        std::vector<std::pair<int, int>> edges;
        const unsigned density = 1 + random() % 4;  // in eighths
        for (int a = first; a < first + count; ++a) {
            for (int b = a + 1; b < first + count; ++b) {
                if (random() % 8 < density)
                    edges.emplace_back(random() % 2 != 0 ? std::pair{a, b} : std::pair{b, a});
            }
        }
        std::shuffle(edges.begin(), edges.end(), random);
        const Graph graph(edges);
        uint64_t widened = 0;
        const int extra = graph.Extra(widened);
        ASSERT_EQ(widened & ~graph.linked, 0u) << "round " << round;
        ASSERT_LE(std::popcount(graph.matched) / 2 + extra,
                  LeastPaidInACover(graph, graph.matched | widened))
            << "round " << round;
        gained += extra;
    }
    EXPECT_GT(gained, 300);  // the random graphs do hold such pairs
}

}  // namespace
