#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

#include "game/solver/Position.h"

// The par search's key: a position told in sixteen bytes by what became of the columns of the
// search's start.
//
// Cards join a column only as a run onto its top card, or as a King's run into an empty column.
// So a column whose bottom card was the bottom card of a start column holds that column's first
// cards as they were (its longest common beginning with it), then a run down from the last of
// them; and a column whose bottom card was no start column's bottom card is a King's run. Each
// start column is then two numbers (its cards still in place, the run on them), each suit's King
// run one (its length, 0 for none), and the workspaces four cards in descending order; the homes
// hold every card not on the table, by suit. Positions that differ only in the order of the
// columns or of the workspaces, or in which home holds which suit, share a key, as they share
// Position::KeyOf's; and a position is made again from a key in the order Position::FromKey
// gives the columns (by bottom card), so the search meets its positions as it would with those.
namespace solver {

// The workspaces' cards in a key's first word: six bits each, in descending order.
namespace parkey {

constexpr int CARD_BITS = 6;
constexpr uint64_t WORKSPACE_MASK = (uint64_t{1} << WORKSPACE_COUNT * CARD_BITS) - 1;

// How many of the workspaces' cards, as a key's first word holds them, are higher than the card:
// where the card lies among them, or would lie.
inline int Above(uint64_t word, Card card) {
    int above = 0;
    for (int w = 0; w < WORKSPACE_COUNT; ++w)
        above += (word >> (w * CARD_BITS) & 63) > card;
    return above;
}
inline uint64_t Below(int above) {
    return (uint64_t{1} << above * CARD_BITS) - 1;
}
// The key's first word with a workspace card taken out, or put into an empty workspace; the
// others stay in their order.
inline uint64_t Without(uint64_t word, Card card) {
    const uint64_t low = Below(Above(word, card));
    return (word & ~WORKSPACE_MASK) | (word & low) | ((word & WORKSPACE_MASK) >> CARD_BITS & ~low);
}
inline uint64_t With(uint64_t word, Card card) {
    const int above = Above(word, card);
    const uint64_t low = Below(above);
    return (word & ~WORKSPACE_MASK) | (word & low) |
           static_cast<uint64_t>(card) << above * CARD_BITS |
           ((word & WORKSPACE_MASK & ~low) << CARD_BITS & WORKSPACE_MASK);
}

}  // namespace parkey

struct ParKey {
    std::array<uint64_t, 2> words{};
    // Word by word: the array's own comparison calls memcmp.
    bool operator==(const ParKey& other) const {
        return ((words[0] ^ other.words[0]) | (words[1] ^ other.words[1])) == 0;
    }
};

class ParKeyCoder {
  public:
    // What each column of a position made from a key is in the key: a start column (its
    // number) or a suit's King run (-1 - suit), and with a start column its cards in place.
    struct Layout {
        std::array<int8_t, COLUMN_COUNT> source;
        std::array<uint8_t, COLUMN_COUNT> kept;
    };

    // For the positions a search from `start` can reach by moves and auto-play.
    explicit ParKeyCoder(const Position& start);

    ParKey KeyOf(const Position& position) const;
    void PositionOf(const ParKey& key, Position& position, Layout& layout) const;
    // The key of the position a plain move made on `before` (made from `key`, laid out so)
    // leaves, auto-play not run since: only the fields of the move's piles change.
    ParKey KeyAfter(const ParKey& key, const Layout& layout, const Position& before,
                    const Move& move) const;
    // The same with auto-play run since, `after` the position it left: besides the move's
    // piles only the columns and workspaces it took cards from change.
    ParKey KeyAfterHoming(const ParKey& key, const Layout& layout, const Position& before,
                          const Move& move, const Position& after) const;

    static uint64_t HashOf(const ParKey& key) {
        // One 128-bit product folded: every bit of both words reaches the slot's bits.
        __extension__ using Wide = unsigned __int128;
        const Wide product = static_cast<Wide>(key.words[0] ^ 0x9E3779B97F4A7C15ull) *
                             (key.words[1] ^ 0xC4CEB9FE1A85EC53ull);
        return static_cast<uint64_t>(product) ^ static_cast<uint64_t>(product >> 64);
    }

  private:
    // Where a field lies in the key: its word, its first bit there and its mask; no field spans
    // two words. A field of no bits is always 0.
    struct Field {
        uint8_t word = 0;
        uint8_t at = 0;
        uint16_t mask = 0;
        int Of(const ParKey& key) const { return static_cast<int>(key.words[word] >> at & mask); }
        // Into a key whose field is still 0.
        void Put(ParKey& key, int value) const {
            key.words[word] |= static_cast<uint64_t>(value) << at;
        }
        void Set(ParKey& key, int value) const {
            key.words[word] = (key.words[word] & ~(static_cast<uint64_t>(mask) << at)) |
                              static_cast<uint64_t>(value) << at;
        }
    };
    // A column as the key tells it: `kept` cards of a start column, then a run of `grown` down
    // from the last of them. Its storage holds the kept cards and then that run as far as it
    // goes, so a column is made in one copy; a King run is a row with none kept.
    struct alignas(32) Row {  // 32 bytes: a row is found by a shift
        std::array<Card, Position::COLUMN_CAPACITY> cards{};
        uint32_t suits = 0;  // how many of each suit the kept cards hold, a byte each
        uint32_t grown = 0;  // what each card of the run adds to that
    };
    // A column as the key orders them: a start column, or the King run of a suit, with its
    // rows (one for each count of cards kept) and where its counts lie: the cards kept (none
    // for a King run), then the run on them (a King run's length).
    struct Source {
        int8_t layout = 0;  // as Layout::source tells it
        uint8_t row = 0;    // its first row in m_rows
        uint8_t word = 0;
        uint8_t at = 0;
        uint8_t keptBits = 0;
        uint8_t keptMask = 0;
    };

    // A column of the layout left with only `length` of its cards.
    void SetFewer(ParKey& key, const Layout& layout, int c, int length) const {
        const int source = layout.source[c];
        if (source < 0) {
            m_kingRun[-1 - source].Set(key, length);
        } else {
            const int kept = std::min<int>(layout.kept[c], length);
            m_counts[source].Set(key, kept | (length - kept) << m_keptBits[source]);
        }
    }
    // The key of the move's result, made in full where only the whole column tells.
    ParKey KeyOfMade(const Position& before, const Move& move) const;

    std::array<std::array<Card, Position::COLUMN_CAPACITY>, COLUMN_COUNT> m_start{};
    std::array<uint8_t, COLUMN_COUNT> m_startLength{};
    std::array<int8_t, DECK + 1> m_startOf{};    // by bottom card: its start column, or -1
    std::array<Field, COLUMN_COUNT> m_kept{};    // by start column: its cards still in place
    std::array<Field, COLUMN_COUNT> m_grown{};   // by start column: the run on them
    std::array<Field, COLUMN_COUNT> m_counts{};  // by start column: both, side by side
    std::array<uint8_t, COLUMN_COUNT> m_keptBits{};
    std::array<Field, 4> m_kingRun{};  // by suit
    // By start column the rows of every count kept, then one row for each suit's King run.
    std::array<Row, COLUMN_COUNT*(Position::COLUMN_CAPACITY + 1) + 4> m_rows{};
    // The start columns and the King runs by bottom card.
    std::array<Source, COLUMN_COUNT + 4> m_sources{};
    int m_sourceCount = 0;
    // The same without the King runs.
    std::array<Source, COLUMN_COUNT> m_startSources{};
    int m_startSourceCount = 0;
};

// Inline: the search works out a key so for nearly every child it makes.
inline ParKey ParKeyCoder::KeyAfter(const ParKey& parent, const Layout& layout,
                                    const Position& before, const Move& move) const {
    ParKey key = parent;
    int moved = 1;
    Card lowest = 0;
    // The column a run or card left: fewer cards on its start column's cards, or on them and
    // fewer of them, or a shorter King run.
    if (IsColumn(move.from)) {
        const int c = move.from - FIRST_COLUMN;
        const int left = move.index;
        moved = before.m_length[c] - left;
        lowest = before.m_column[c][left];
        SetFewer(key, layout, c, left);
    } else {
        lowest = before.m_workspace[move.from - FIRST_WORKSPACE];
    }
    if (IsColumn(move.to)) {
        const int c = move.to - FIRST_COLUMN;
        const int length = before.m_length[c];
        if (length == 0) {
            // A King's run into an empty column; one that was a start column's bottom card
            // makes that column again, as far as its cards go.
            if (m_startOf[lowest] >= 0)
                return KeyOfMade(before, move);
            m_kingRun[SuitIndex(lowest)].Set(key, moved);
        } else if (const int source = layout.source[c]; source < 0) {
            m_kingRun[-1 - source].Set(key, length + moved);
        } else if (length == layout.kept[c] && length < m_startLength[source] &&
                   m_start[source][length] == lowest) {
            // Back where it lay at the start: the column's cards in place are more again.
            return KeyOfMade(before, move);
        } else {
            m_grown[source].Set(key, length - layout.kept[c] + moved);
        }
    }
    if (!IsColumn(move.from))
        key.words[0] = parkey::Without(key.words[0], lowest);
    if (!IsColumn(move.to))
        key.words[0] = parkey::With(key.words[0], lowest);
    return key;
}

}  // namespace solver
