// A* over the par search's keys: a table of every position met with the fewest steps that
// reached it, and a queue in buckets by g + h, the deeper position first within a bucket.
#include "game/solver/ParSearch.h"

#include <algorithm>

#include "game/solver/ParBound.h"
#include "game/solver/ParNodes.h"

namespace solver {

namespace {

// Depths a bucket of equal g + h is split into (a deal's lines are far shorter).
constexpr int DEPTHS = 128;
constexpr int NO_LINE = 1 << 20;

// Whether auto-play has anything to do after the move, made from a position it had finished
// with: the homes are as they were, and every card that lay open then but the one the move
// covers lies open still; only the card the move uncovers in its column is new, and auto-play
// starts only if that card is one a home needs next.
bool Uncovers(const Position& before, const Move& move, uint64_t next) {
    return move.from >= FIRST_COLUMN && move.index > 0 &&
           (next >> before.ColumnCard(move.from - FIRST_COLUMN, move.index - 1) & 1) != 0;
}

class ParSearcher {
  public:
    ParSearcher(const Position& start, const ParLimits& limits, const std::atomic<bool>* cancel)
        : m_limits(limits), m_cancel(cancel), m_coder(start), m_table(1 << 11) {}

    ParSearchOutcome Run(const Position& start, int known);

  private:
    using Node = ParNodes::Node;
    static constexpr uint32_t NONE = ParNodes::NONE;

    // A position a move leads to, its key and the key's hash; the position itself is made
    // only where auto-play runs or the position is new.
    struct Child {
        Position position;
        ParKey key;
        uint64_t hash;
        bool made;
    };

    // Inlined: the search queues about one and a half children for each position it expands.
    [[gnu::always_inline]] void Push(uint32_t node, const Node& n);
    uint64_t Bytes() const;
    bool OutOfRoom();

    ParLimits m_limits;
    const std::atomic<bool>* m_cancel;
    ParKeyCoder m_coder;
    ParNodes m_table;
    std::vector<std::vector<uint32_t>> m_buckets;
    size_t m_lowest = 0;
};

inline void ParSearcher::Push(uint32_t node, const Node& n) {
    const size_t at = static_cast<size_t>(n.steps + n.bound) * DEPTHS + (DEPTHS - 1 - n.steps);
    if (at >= m_buckets.size())
        m_buckets.resize(at + DEPTHS);
    m_buckets[at].push_back(node);
    m_lowest = std::min(m_lowest, at);
}

uint64_t ParSearcher::Bytes() const {
    uint64_t bytes = m_table.Bytes();
    for (const std::vector<uint32_t>& bucket : m_buckets)
        bytes += bucket.capacity() * sizeof(uint32_t);
    return bytes;
}

bool ParSearcher::OutOfRoom() {
    return Bytes() > m_limits.maxMegabytes * 1024 * 1024 || m_table.Full() ||
           (m_cancel != nullptr && m_cancel->load(std::memory_order_relaxed));
}

ParSearchOutcome ParSearcher::Run(const Position& start, int known) {
    ParSearchOutcome outcome;
    int best = known < 0 ? NO_LINE : known;
    uint32_t goal = NONE;
    const ParKey key = m_coder.KeyOf(start);
    bool fresh = false;
    const uint32_t root = m_table.Find(key, ParKeyCoder::HashOf(key), fresh);
    if (start.IsWon()) {
        outcome.finished = true;
        return outcome;
    }
    m_table[root].bound = static_cast<uint8_t>(ParBound(start));
    if (m_table[root].bound < best)
        Push(root, m_table[root]);
    std::vector<Move> moves;
    std::vector<Child> children;
    Position position;
    ParKeyCoder::Layout layout;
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
        const Node node = m_table[parent];
        if (node.steps != steps)
            continue;  // reached again by fewer steps, and queued again then
        if (outcome.nodes >= m_limits.maxNodes || (outcome.nodes % 1024 == 0 && OutOfRoom())) {
            outcome.finished = false;
            outcome.lowerBound = f;
            break;
        }
        ++outcome.nodes;
        m_coder.PositionOf(node.key, position, layout);
        position.PlayerMoves(moves);
        const uint64_t next = position.NextCards();
        // Every child's key first, so that the table's slots and records are on their way
        // while the others are worked out.
        const size_t count = moves.size();
        if (children.size() < count)
            children.resize(count);
        for (size_t i = 0; i < count; ++i) {
            Child& child = children[i];
            child.made = Uncovers(position, moves[i], next);
            if (child.made) {
                child.position = position;
                child.position.Apply(moves[i]);
                child.position.HomeAll();
                child.key =
                    m_coder.KeyAfterHoming(node.key, layout, position, moves[i], child.position);
            } else {
                child.key = m_coder.KeyAfter(node.key, layout, position, moves[i]);
            }
            child.hash = ParKeyCoder::HashOf(child.key);
            m_table.PrefetchSlot(child.hash);
        }
        for (size_t i = 0; i < count; ++i)
            m_table.PrefetchNode(children[i].hash);
        for (size_t i = 0; i < count; ++i) {
            Child& child = children[i];
            const uint32_t index = m_table.Find(child.key, child.hash, fresh);
            Node& reached = m_table[index];
            if (!fresh && reached.steps <= steps + 1)
                continue;
            reached.parent = parent;
            reached.steps = static_cast<uint8_t>(steps + 1);
            // Won: no card on the table, every field of the key 0.
            if (child.key == ParKey{}) {
                if (steps + 1 < best) {
                    best = steps + 1;
                    goal = index;
                }
                continue;
            }
            // Pathmax: one step less than the parent's bound is a bound too (par falls by at
            // most one a step), and it raises a weak bound of the child's own.
            int bound = reached.bound;
            if (fresh) {
                if (!child.made) {
                    child.position = position;
                    child.position.Apply(moves[i]);
                }
                bound = ParBound(child.position);
            }
            reached.bound = static_cast<uint8_t>(std::max(bound, node.bound - 1));
            if (steps + 1 + reached.bound >= best)
                continue;
            if (steps + 1 < DEPTHS)
                Push(index, reached);
            else
                tooDeep = true;
        }
    }
    if (tooDeep)
        outcome.finished = false;
    if (outcome.finished)
        outcome.lowerBound = best;
    for (uint32_t at = goal; at != NONE && at != root; at = m_table[at].parent) {
        m_coder.PositionOf(m_table[at].key, position, layout);
        position.KeyOf(outcome.line.emplace_back());
    }
    std::reverse(outcome.line.begin(), outcome.line.end());
    return outcome;
}

}  // namespace

ParSearchOutcome ParSearchFrom(const Position& start, int known, const ParLimits& limits,
                               const std::atomic<bool>* cancel) {
    return ParSearcher(start, limits, cancel).Run(start, known);
}

}  // namespace solver
