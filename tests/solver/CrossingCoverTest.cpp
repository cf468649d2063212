#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <random>
#include <utility>
#include <vector>

#include "game/solver/CrossingCover.h"

namespace {

using Adjacency = std::array<uint64_t, solver::DECK>;

uint64_t Bit(int node) {
    return uint64_t{1} << node;
}

struct Graph {
    Adjacency adjacent{};
    uint64_t linked = 0;
    void Join(int a, int b) {
        adjacent[a] |= Bit(b);
        adjacent[b] |= Bit(a);
        linked |= Bit(a) | Bit(b);
    }
};

// A maximal matching, taking the edges in the order given.
uint64_t Matching(const std::vector<std::pair<int, int>>& edges) {
    uint64_t matched = 0;
    for (const auto& [a, b] : edges) {
        if ((matched & (Bit(a) | Bit(b))) == 0)
            matched |= Bit(a) | Bit(b);
    }
    return matched;
}

struct CoverCase {
    const char* what;
    std::vector<std::pair<int, int>> edges;  // the matching takes them in this order
    int extra;
};

TEST(CrossingCover, CountsTheLeastCoverBeyondTheMatching) {
    const CoverCase cases[] = {
        {"a lone pair", {{0, 1}}, 0},
        {"a star", {{0, 1}, {0, 2}, {0, 3}}, 0},
        {"a star matched at a leaf first", {{3, 0}, {0, 1}, {0, 2}}, 0},
        {"three runs each crossing both others", {{0, 1}, {1, 2}, {0, 2}}, 1},
        {"a chain of four paired from its middle", {{1, 2}, {0, 1}, {2, 3}}, 1},
        {"a chain of five paired well", {{0, 1}, {2, 3}, {1, 2}, {3, 4}}, 0},
        {"a ring of five", {{0, 1}, {2, 3}, {1, 2}, {3, 4}, {4, 0}}, 1},
        {"two triangles apart", {{0, 1}, {1, 2}, {0, 2}, {5, 6}, {6, 7}, {5, 7}}, 2},
        // Taking the leaf 9's neighbour 8 leaves 8's other neighbour 10 with one neighbour
        // in what was 8's list: 8 itself must no longer count.
        {"a leaf's neighbour taken is gone from the graph",
         {{8, 10}, {9, 8}, {10, 11}, {11, 12}, {12, 13}, {13, 11}},
         1},
    };
    for (const CoverCase& c : cases) {
        Graph graph;
        for (const auto& [a, b] : c.edges)
            graph.Join(a, b);
        uint64_t widened = 0;
        EXPECT_EQ(
            solver::CoverBeyondMatching(graph.adjacent, graph.linked, Matching(c.edges), widened),
            c.extra)
            << c.what;
        EXPECT_EQ(widened != 0, c.extra != 0) << c.what;
    }
}

// The least cover of a component by trying every subset of it.
int LeastCoverByTrial(const Adjacency& adjacent, uint64_t component) {
    std::vector<int> nodes;
    for (uint64_t rest = component; rest != 0; rest &= rest - 1)
        nodes.push_back(std::countr_zero(rest));
    int least = static_cast<int>(nodes.size());
    for (uint32_t subset = 0; subset < (1u << nodes.size()); ++subset) {
        uint64_t chosen = 0;
        for (size_t i = 0; i < nodes.size(); ++i)
            chosen |= (subset >> i & 1) != 0 ? Bit(nodes[i]) : 0;
        bool covers = true;
        for (int node : nodes)
            covers = covers && ((chosen & Bit(node)) != 0 || (adjacent[node] & ~chosen) == 0);
        if (covers)
            least = std::min(least, std::popcount(chosen));
    }
    return least;
}

// Random graphs of up to 12 nodes against covers found by trial, for every component that
// holds a node the matching left out.
TEST(CrossingCover, AgreesWithCoversFoundByTrial) {
    std::mt19937 random(20261226);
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
        Graph graph;
        for (const auto& [a, b] : edges)
            graph.Join(a, b);
        const uint64_t matched = Matching(edges);
        int extra = 0;
        uint64_t widened = 0;
        for (uint64_t left = graph.linked & ~matched; left != 0;) {
            uint64_t component = left & -left;
            for (bool grew = true; grew;) {
                uint64_t reached = component;
                for (uint64_t rest = component; rest != 0; rest &= rest - 1)
                    reached |= graph.adjacent[std::countr_zero(rest)];
                grew = reached != component;
                component = reached;
            }
            left &= ~component;
            const int beyond = LeastCoverByTrial(graph.adjacent, component) -
                               std::popcount(component & matched) / 2;
            extra += beyond;
            widened |= beyond > 0 ? component : 0;
        }
        uint64_t found = 0;
        ASSERT_EQ(solver::CoverBeyondMatching(graph.adjacent, graph.linked, matched, found), extra)
            << "round " << round;
        ASSERT_EQ(found, widened) << "round " << round;
    }
}

}  // namespace
