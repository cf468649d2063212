// A* over canonical keys: a table of every position met with the fewest steps that reached it,
// and a queue in buckets by g + h, the deeper position first within a bucket.
#include "game/solver/ParSearch.h"

#include <algorithm>
#include <cstring>

#include "game/solver/ParBound.h"
#include "platform/core/ByteHash.h"

namespace solver {

namespace {

// Depths a bucket of equal g + h is split into (a deal's lines are far shorter).
constexpr int DEPTHS = 128;
constexpr int NO_LINE = 1 << 20;

class ParSearcher {
  public:
    ParSearcher(const ParLimits& limits, const std::atomic<bool>* cancel)
        : m_limits(limits), m_cancel(cancel), m_table(1 << 12, 0) {
        m_nodes.reserve(1 << 11);
        m_keys.reserve((1 << 11) * 48);
    }

    ParSearchOutcome Run(const Position& start, int known);

  private:
    struct Node {
        uint32_t offset;  // of the key in m_keys
        uint32_t parent;
        uint8_t length;
        uint8_t steps;  // g: the fewest steps known to reach it
        uint8_t bound;  // h
    };
    static constexpr uint32_t NONE = UINT32_MAX;

    // The node filed under the key, filed now with `steps` when it is new (fresh is then true).
    uint32_t Find(const Key& key, bool& fresh);
    void Grow();
    void Push(uint32_t node);
    uint64_t Bytes() const;
    bool OutOfRoom();

    ParLimits m_limits;
    const std::atomic<bool>* m_cancel;
    std::vector<uint8_t> m_keys;
    std::vector<Node> m_nodes;
    std::vector<uint64_t> m_table;  // upper hash bits, then node index + 1; 0 is free
    std::vector<std::vector<uint32_t>> m_buckets;
    size_t m_lowest = 0;
};

uint32_t ParSearcher::Find(const Key& key, bool& fresh) {
    if (m_nodes.size() * 2 >= m_table.size())
        Grow();
    const size_t mask = m_table.size() - 1;
    const uint64_t hash = platform::HashOf(key.bytes.data(), key.length);
    const uint64_t tag = hash >> 32;
    for (size_t slot = hash & mask;; slot = (slot + 1) & mask) {
        const uint64_t entry = m_table[slot];
        if (entry == 0) {
            const auto index = static_cast<uint32_t>(m_nodes.size());
            m_nodes.push_back({static_cast<uint32_t>(m_keys.size()), NONE,
                               static_cast<uint8_t>(key.length), 0, 0});
            m_keys.insert(m_keys.end(), key.bytes.begin(), key.bytes.begin() + key.length);
            m_table[slot] = tag << 32 | (index + 1);
            fresh = true;
            return index;
        }
        if (entry >> 32 != tag)
            continue;
        const auto index = static_cast<uint32_t>((entry & 0xFFFFFFFF) - 1);
        const Node& node = m_nodes[index];
        if (node.length == key.length &&
            std::memcmp(&m_keys[node.offset], key.bytes.data(), key.length) == 0) {
            fresh = false;
            return index;
        }
    }
}

void ParSearcher::Grow() {
    std::vector<uint64_t> table(m_table.size() * 2, 0);
    const size_t mask = table.size() - 1;
    for (uint32_t i = 0; i < m_nodes.size(); ++i) {
        const Node& node = m_nodes[i];
        const uint64_t hash = platform::HashOf(&m_keys[node.offset], node.length);
        size_t slot = hash & mask;
        while (table[slot] != 0)
            slot = (slot + 1) & mask;
        table[slot] = (hash >> 32) << 32 | (i + 1);
    }
    m_table.swap(table);
}

void ParSearcher::Push(uint32_t node) {
    const Node& n = m_nodes[node];
    const size_t at = static_cast<size_t>(n.steps + n.bound) * DEPTHS + (DEPTHS - 1 - n.steps);
    if (at >= m_buckets.size())
        m_buckets.resize(at + DEPTHS);
    m_buckets[at].push_back(node);
    m_lowest = std::min(m_lowest, at);
}

uint64_t ParSearcher::Bytes() const {
    uint64_t bytes = m_keys.capacity() + m_nodes.capacity() * sizeof(Node) +
                     m_table.capacity() * sizeof(uint64_t);
    for (const std::vector<uint32_t>& bucket : m_buckets)
        bytes += bucket.capacity() * sizeof(uint32_t);
    return bytes;
}

bool ParSearcher::OutOfRoom() {
    return Bytes() > m_limits.maxMegabytes * 1024 * 1024 ||
           (m_cancel != nullptr && m_cancel->load(std::memory_order_relaxed));
}

ParSearchOutcome ParSearcher::Run(const Position& start, int known) {
    ParSearchOutcome outcome;
    int best = known < 0 ? NO_LINE : known;
    uint32_t goal = NONE;
    Key key;
    start.KeyOf(key);
    bool fresh = false;
    const uint32_t root = Find(key, fresh);
    if (start.IsWon()) {
        outcome.finished = true;
        return outcome;
    }
    m_nodes[root].bound = static_cast<uint8_t>(ParBound(start));
    if (m_nodes[root].bound < best)
        Push(root);
    std::vector<Move> moves;
    Position position;
    outcome.finished = true;
    bool tooDeep = false;  // a position left out for its depth: the search proves nothing
    for (;;) {
        while (m_lowest < m_buckets.size() && m_buckets[m_lowest].empty())
            ++m_lowest;
        if (m_lowest >= m_buckets.size())
            break;
        const int f = static_cast<int>(m_lowest / DEPTHS);
        const int steps = DEPTHS - 1 - static_cast<int>(m_lowest % DEPTHS);
        if (f >= best)
            break;
        const uint32_t parent = m_buckets[m_lowest].back();
        m_buckets[m_lowest].pop_back();
        if (m_nodes[parent].steps != steps)
            continue;  // reached again by fewer steps, and queued again then
        if (outcome.nodes >= m_limits.maxNodes || (outcome.nodes % 1024 == 0 && OutOfRoom())) {
            outcome.finished = false;
            outcome.lowerBound = f;
            break;
        }
        ++outcome.nodes;
        const Node node = m_nodes[parent];
        position.FromKey(&m_keys[node.offset], node.length);
        position.PlayerMoves(moves);
        for (const Move& move : moves) {
            Position child = position;
            child.Apply(move);
            child.HomeAll();
            child.KeyOf(key);
            const uint32_t index = Find(key, fresh);
            Node& reached = m_nodes[index];
            if (!fresh && reached.steps <= steps + 1)
                continue;
            reached.parent = parent;
            reached.steps = static_cast<uint8_t>(steps + 1);
            if (child.IsWon()) {
                if (steps + 1 < best) {
                    best = steps + 1;
                    goal = index;
                }
                continue;
            }
            // Pathmax: one step less than the parent's bound is a bound too (par falls by at
            // most one a step), and it raises a weak bound of the child's own.
            const int bound = fresh ? ParBound(child) : reached.bound;
            reached.bound = static_cast<uint8_t>(std::max(bound, node.bound - 1));
            if (steps + 1 + reached.bound >= best)
                continue;
            if (steps + 1 < DEPTHS)
                Push(index);
            else
                tooDeep = true;
        }
    }
    if (tooDeep)
        outcome.finished = false;
    if (outcome.finished)
        outcome.lowerBound = best;
    for (uint32_t at = goal; at != NONE && at != root; at = m_nodes[at].parent) {
        Key& step = outcome.line.emplace_back();
        step.length = m_nodes[at].length;
        std::copy_n(&m_keys[m_nodes[at].offset], step.length, step.bytes.begin());
    }
    std::reverse(outcome.line.begin(), outcome.line.end());
    return outcome;
}

}  // namespace

ParSearchOutcome ParSearchFrom(const Position& start, int known, const ParLimits& limits,
                               const std::atomic<bool>* cancel) {
    return ParSearcher(limits, cancel).Run(start, known);
}

}  // namespace solver
