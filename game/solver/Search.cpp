// Best-first search with a transposition table over canonical keys.
#include "game/solver/Search.h"

#include <algorithm>

#include "game/solver/KeyTable.h"

namespace solver {

namespace {

// How far a position looks from won: the cards still out, the cards lying above a lower card
// of their own suit (each must move again before that card goes home), and the cards above
// the next card of each suit. Only the order of the search depends on it, never its outcome.
int Distance(const Position& position) {
    // The next card each suit needs home.
    std::array<Card, 4> next = {1, 14, 27, 40};
    for (int h = 0; h < HOME_COUNT; ++h) {
        const Card top = position.HomeTop(h);
        if (top != 0)
            next[SuitIndex(top)] = static_cast<Card>(top + 1);
    }
    int out = 0;
    int blocking = 0;
    int above = 0;
    for (int w = 0; w < WORKSPACE_COUNT; ++w)
        out += position.Workspace(w) != 0 ? 1 : 0;
    for (int c = 0; c < COLUMN_COUNT; ++c) {
        const int length = position.ColumnCount(c);
        std::array<Card, 4> lowest = {DECK + 1, DECK + 1, DECK + 1, DECK + 1};
        for (int i = 0; i < length; ++i) {
            const Card card = position.ColumnCard(c, i);
            const int suit = SuitIndex(card);
            if (card > lowest[suit])
                ++blocking;
            else
                lowest[suit] = card;
            if (card == next[suit])
                above += length - 1 - i;
        }
        out += length;
    }
    return 2 * out + blocking + above;
}

class Searcher {
  public:
    // Room for a typical deal's search from the start, so that it rarely grows.
    Searcher(const Limits& limits, const std::atomic<bool>* cancel)
        : m_limits(limits), m_cancel(cancel), m_table(512), m_queue(512, NONE) {}

    SearchOutcome Run(const Position& start);

  private:
    struct Node {
        uint32_t parent;
        uint32_t queuedBefore;  // the node pushed before it at its priority
        uint16_t depth;
        Card moving;  // the step that reached it, as in LineStep
        Card onto;
        Move::Kind kind;
    };
    static constexpr uint32_t NONE = KeyTable<Node>::NONE;

    // The new node, or NONE when the key is filed already.
    uint32_t Insert(const Key& key, uint32_t parent, int depth, Card moving, Card onto,
                    Move::Kind kind);
    void Push(uint32_t node, int priority);
    uint32_t Pop();
    uint64_t Bytes() const;
    std::vector<LineStep> LineTo(uint32_t node) const;

    Limits m_limits;
    const std::atomic<bool>* m_cancel;
    KeyTable<Node> m_table;
    // The queue: for each priority the last node pushed, each node linking to the one pushed
    // before it (last in, first out within a priority).
    std::vector<uint32_t> m_queue;
    size_t m_lowest = 0;
    size_t m_queued = 0;
};

uint32_t Searcher::Insert(const Key& key, uint32_t parent, int depth, Card moving, Card onto,
                          Move::Kind kind) {
    bool fresh = false;
    const Node node{parent, NONE, static_cast<uint16_t>(std::min(depth, 0xFFFF)),
                    moving, onto, kind};
    const uint32_t at = m_table.Find(key, KeyTable<Node>::HashOf(key), node, fresh);
    return fresh ? at : NONE;
}

void Searcher::Push(uint32_t node, int priority) {
    const auto at = static_cast<size_t>(priority);
    if (at >= m_queue.size())
        m_queue.resize(at * 2, NONE);
    Node n = m_table.Get(node);
    n.queuedBefore = m_queue[at];
    m_table.Set(node, n);
    m_queue[at] = node;
    m_lowest = std::min(m_lowest, at);
    ++m_queued;
}

uint32_t Searcher::Pop() {
    while (m_queue[m_lowest] == NONE)
        ++m_lowest;
    const uint32_t node = m_queue[m_lowest];
    m_queue[m_lowest] = m_table.Get(node).queuedBefore;
    --m_queued;
    return node;
}

uint64_t Searcher::Bytes() const {
    return m_table.Capacity() + m_queue.capacity() * sizeof(uint32_t);
}

std::vector<LineStep> Searcher::LineTo(uint32_t node) const {
    std::vector<LineStep> line;
    for (uint32_t at = node; at != NONE; at = m_table.Get(at).parent) {
        const Node n = m_table.Get(at);
        LineStep step{{}, n.moving, n.onto, n.kind};
        m_table.CopyKey(at, step.key);
        line.push_back(step);
    }
    std::reverse(line.begin(), line.end());
    return line;
}

SearchOutcome Searcher::Run(const Position& start) {
    SearchOutcome outcome;
    Key key;
    start.KeyOf(key);
    const uint32_t root = Insert(key, NONE, 0, 0, 0, Move::PLAIN);
    if (start.IsWon()) {
        outcome.verdict = Verdict::Winnable;
        outcome.line = LineTo(root);
        return outcome;
    }
    Push(root, 0);
    std::vector<Move> moves;
    Position position;
    while (m_queued != 0) {
        if (outcome.nodes >= m_limits.maxNodes)
            return outcome;
        // The cancel flag and the memory, every few thousand positions.
        if (outcome.nodes % 1024 == 0) {
            outcome.peakBytes = std::max(outcome.peakBytes, Bytes());
            if (outcome.peakBytes > m_limits.maxMegabytes * 1024 * 1024 || m_table.Full() ||
                (m_cancel != nullptr && m_cancel->load(std::memory_order_relaxed)))
                return outcome;
        }
        ++outcome.nodes;
        const uint32_t parent = Pop();
        const Node node = m_table.Get(parent);
        position.FromKey(m_table.Bytes(parent), m_table.Length(parent));
        position.SearchMoves(moves);
        for (const Move& move : moves) {
            Position child = position;
            child.Apply(move);
            child.Normalize();
            child.KeyOf(key);
            const uint32_t index = Insert(key, parent, node.depth + 1, position.MovingCard(move),
                                          position.OntoCard(move), move.kind);
            if (index == NONE)
                continue;
            if (child.IsWon()) {
                outcome.verdict = Verdict::Winnable;
                outcome.line = LineTo(index);
                outcome.peakBytes = std::max(outcome.peakBytes, Bytes());
                return outcome;
            }
            Push(index, node.depth + 1 + 4 * Distance(child));
        }
    }
    outcome.verdict = Verdict::NotWinnable;
    outcome.peakBytes = std::max(outcome.peakBytes, Bytes());
    return outcome;
}

}  // namespace

SearchOutcome SearchFrom(const Position& start, const Limits& limits,
                         const std::atomic<bool>* cancel) {
    return Searcher(limits, cancel).Run(start);
}

}  // namespace solver
