// The par search's key (see ParKey.h): the fields' places, and a position to its key and back.
#include "game/solver/ParKey.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <utility>

namespace solver {

namespace {

using parkey::CARD_BITS;
using parkey::WORKSPACE_MASK;
constexpr int RUN_BITS = 4;  // a run on a card, or a King's run: 13 cards at most
constexpr uint64_t RUN_MASK = (1 << RUN_BITS) - 1;
// The King runs' lengths, right after the workspaces.
constexpr uint64_t KING_RUNS_MASK = ((uint64_t{1} << 4 * RUN_BITS) - 1)
                                    << WORKSPACE_COUNT * CARD_BITS;

uint32_t SuitByte(Card card) {
    return uint32_t{1} << (8 * SuitIndex(card));
}

// The workspaces' cards in descending order, as the first word's first bits keep them.
uint64_t WorkspaceBits(const std::array<Card, WORKSPACE_COUNT>& cards) {
    const std::array<Card, WORKSPACE_COUNT> held = Descending(cards);
    uint64_t bits = 0;
    for (int w = 0; w < WORKSPACE_COUNT; ++w)
        bits |= static_cast<uint64_t>(held[w]) << (w * CARD_BITS);
    return bits;
}

// How many cards two columns' storage share from the bottom, up to 16 and then card by card.
int CommonCards(const Card* a, const Card* b, int limit) {
    uint64_t a0, a1, b0, b1;
    std::memcpy(&a0, a, 8);
    std::memcpy(&a1, a + 8, 8);
    std::memcpy(&b0, b, 8);
    std::memcpy(&b1, b + 8, 8);
    int common = 0;
    if (a0 != b0)
        common = std::countr_zero(a0 ^ b0) / 8;
    else if (a1 != b1)
        common = 8 + std::countr_zero(a1 ^ b1) / 8;
    else
        for (common = 16; common < limit && a[common] == b[common];)
            ++common;
    return std::min(common, limit);
}

}  // namespace

ParKeyCoder::ParKeyCoder(const Position& start) {
    // The workspaces first (WorkspaceBits), then the King runs, then the start columns' two
    // counts side by side.
    int at = WORKSPACE_COUNT * CARD_BITS;
    const auto place = [&at](int bits) {
        if (at / 64 != (at + bits - 1) / 64)
            at = (at + bits - 1) / 64 * 64;
        at += bits;
        return at - bits;
    };
    const auto field = [](int at, int bits) {
        return Field{static_cast<uint8_t>(at / 64), static_cast<uint8_t>(at % 64),
                     static_cast<uint16_t>((1 << bits) - 1)};
    };
    for (Field& run : m_kingRun)
        run = field(place(RUN_BITS), RUN_BITS);
    m_startOf.fill(-1);
    constexpr int KING_ROWS = COLUMN_COUNT * (Position::COLUMN_CAPACITY + 1);
    std::array<std::pair<Card, Source>, COLUMN_COUNT + 4> sources;
    for (int suit = 0; suit < 4; ++suit) {
        const auto king = static_cast<Card>(13 * suit + KING);
        Row& row = m_rows[KING_ROWS + suit];
        for (int i = 0; i < KING; ++i)
            row.cards[i] = static_cast<Card>(king - i);
        row.grown = SuitByte(king);
        const Field run = m_kingRun[suit];
        sources[m_sourceCount++] = {
            king,
            {static_cast<int8_t>(-1 - suit), static_cast<uint8_t>(KING_ROWS + suit), run.word,
             run.at, 0, 0}};
    }
    // 52 cards in ten columns take 33 bits at most for their counts of cards in place: with 40
    // for the runs on them, the workspaces' 24 and the King runs' 16, and fewer than 9 unused
    // where a pair of counts would span the two words, 121 bits at most.
    for (int c = 0; c < COLUMN_COUNT; ++c) {
        const int length = start.ColumnCount(c);
        m_startLength[c] = static_cast<uint8_t>(length);
        for (int i = 0; i < length; ++i)
            m_start[c][i] = start.ColumnCard(c, i);
        if (length == 0)
            continue;
        const int first = c * (Position::COLUMN_CAPACITY + 1);
        for (int kept = 1; kept <= length; ++kept) {
            Row& row = m_rows[first + kept];
            std::copy_n(m_start[c].begin(), kept, row.cards.begin());
            for (int i = kept; i < Position::COLUMN_CAPACITY && Rank(row.cards[i - 1]) > ACE; ++i)
                row.cards[i] = static_cast<Card>(row.cards[i - 1] - 1);
            row.suits = m_rows[first + kept - 1].suits + SuitByte(m_start[c][kept - 1]);
            row.grown = SuitByte(m_start[c][kept - 1]);
        }
        m_startOf[m_start[c][0]] = static_cast<int8_t>(c);
        const int keptBits = std::bit_width(static_cast<unsigned>(length));
        const int counts = place(keptBits + RUN_BITS);
        m_kept[c] = field(counts, keptBits);
        m_grown[c] = field(counts + keptBits, RUN_BITS);
        m_counts[c] = field(counts, keptBits + RUN_BITS);
        m_keptBits[c] = static_cast<uint8_t>(keptBits);
        sources[m_sourceCount++] = {
            m_start[c][0],
            {static_cast<int8_t>(c), static_cast<uint8_t>(first), m_kept[c].word, m_kept[c].at,
             static_cast<uint8_t>(keptBits), static_cast<uint8_t>(m_kept[c].mask)}};
    }
    // A King that was a start column's bottom card never makes a King run of its own: either
    // order of the two serves.
    std::stable_sort(sources.begin(), sources.begin() + m_sourceCount,
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (int s = 0; s < m_sourceCount; ++s) {
        m_sources[s] = sources[s].second;
        if (sources[s].second.layout >= 0)
            m_startSources[m_startSourceCount++] = sources[s].second;
    }
}

ParKey ParKeyCoder::KeyOf(const Position& position) const {
    ParKey key;
    key.words[0] = WorkspaceBits(position.m_workspace);
    for (int c = 0; c < COLUMN_COUNT; ++c) {
        const int length = position.m_length[c];
        if (length == 0)
            continue;
        const Card* cards = position.m_column[c].data();
        const int s = m_startOf[cards[0]];
        if (s < 0) {
            m_kingRun[SuitIndex(cards[0])].Put(key, length);
            continue;
        }
        const int kept =
            CommonCards(cards, m_start[s].data(), std::min<int>(length, m_startLength[s]));
        m_kept[s].Put(key, kept);
        m_grown[s].Put(key, length - kept);
    }
    return key;
}

void ParKeyCoder::PositionOf(const ParKey& key, Position& position, Layout& layout) const {
    uint32_t onTable = 0;  // by suit, a byte each
    int c = 0;
    // Mostly no King run is out: then only the start columns need a look.
    const bool kingRuns = (key.words[0] & KING_RUNS_MASK) != 0;
    const Source* sources = kingRuns ? m_sources.data() : m_startSources.data();
    const int count = kingRuns ? m_sourceCount : m_startSourceCount;
    for (int s = 0; s < count && c < COLUMN_COUNT; ++s) {
        const Source& source = sources[s];
        const uint64_t counts = key.words[source.word] >> source.at;
        const int kept = static_cast<int>(counts & source.keptMask);
        const int grown = static_cast<int>(counts >> source.keptBits & RUN_MASK);
        if (kept + grown == 0)
            continue;
        const Row& row = m_rows[source.row + kept];
        // The whole storage in one fixed-size copy; what lies past the count is never read.
        std::memcpy(position.m_column[c].data(), row.cards.data(), Position::COLUMN_CAPACITY);
        onTable += row.suits + static_cast<uint32_t>(grown) * row.grown;
        layout.source[c] = source.layout;
        layout.kept[c] = static_cast<uint8_t>(kept);
        position.m_length[c++] = static_cast<uint8_t>(kept + grown);
    }
    for (; c < COLUMN_COUNT; ++c)
        position.m_length[c] = 0;
    for (int w = 0; w < WORKSPACE_COUNT; ++w) {
        const auto card = static_cast<Card>(key.words[0] >> (w * CARD_BITS) & 63);
        position.m_workspace[w] = card;
        onTable += card != 0 ? SuitByte(card) : 0;
    }
    // A home holds its suit's cards that are not on the table; the suits in their order.
    int h = 0;
    for (int suit = 0; suit < 4; ++suit) {
        const int home = 13 - static_cast<int>(onTable >> (8 * suit) & 0xFF);
        if (home > 0)
            position.m_home[h++] = static_cast<Card>(13 * suit + home);
    }
    for (; h < HOME_COUNT; ++h)
        position.m_home[h] = 0;
}

ParKey ParKeyCoder::KeyAfterHoming(const ParKey& parent, const Layout& layout,
                                   const Position& before, const Move& move,
                                   const Position& after) const {
    const int to = move.to - FIRST_COLUMN;
    // An empty column filled: nothing tells the column's layout.
    if (IsColumn(move.to) && before.m_length[to] == 0)
        return KeyOf(after);
    ParKey key = KeyAfter(parent, layout, before, move);
    std::array<int, COLUMN_COUNT> moved{};  // the columns' counts the move left
    for (int c = 0; c < COLUMN_COUNT; ++c)
        moved[c] = before.m_length[c];
    int cards = 1;
    if (IsColumn(move.from)) {
        cards = before.m_length[move.from - FIRST_COLUMN] - move.index;
        moved[move.from - FIRST_COLUMN] = move.index;
    }
    if (IsColumn(move.to))
        moved[to] += cards;
    for (int c = 0; c < COLUMN_COUNT; ++c) {
        const int length = after.m_length[c];
        if (length == moved[c])
            continue;
        // The move's own column may hold its start column's cards in place again.
        if (c == to)
            return KeyOf(after);
        SetFewer(key, layout, c, length);
    }
    key.words[0] = (key.words[0] & ~WORKSPACE_MASK) | WorkspaceBits(after.m_workspace);
    return key;
}

ParKey ParKeyCoder::KeyOfMade(const Position& before, const Move& move) const {
    Position after = before;
    after.Apply(move);
    return KeyOf(after);
}

}  // namespace solver
