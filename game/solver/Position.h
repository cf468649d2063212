#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "game/PileId.h"
#include "game/solver/Solver.h"

// The solver's own copy of a table: 18 piles of one-byte card numbers, laid out as the game
// lays them out (homes 0-3, workspaces 4-7, columns 8-17), with the rules of moving, the
// auto-play and the canonical key the transposition table files positions under.
namespace solver {

// A card as one byte: 1 + 13 * (suit - 1) + (rank - 1), so 1..52; 0 is no card.
using Card = uint8_t;
constexpr int DECK = 52;

constexpr Card CardNumber(CardCode code) {
    return static_cast<Card>(13 * (SuitOf(code) - 1) + RankOf(code));
}
constexpr CardCode CodeOf(Card card) {
    return MakeCard((card - 1) / 13 + 1, (card - 1) % 13 + 1);
}
// Suit (0-3) and rank (1-13) by table: the search asks for them on every card it looks at.
// `homeNext` by a home's top card: its suit's Ace, whose bit the card after it takes over in the
// cards the homes need next (none after the King; 0 for an empty home).
struct CardFacts {
    std::array<uint8_t, 64> suit{};
    std::array<uint8_t, 64> rank{};
    std::array<uint64_t, 64> homeNext{};
    constexpr CardFacts() {
        for (int card = 1; card <= DECK; ++card) {
            suit[card] = static_cast<uint8_t>((card - 1) / 13);
            rank[card] = static_cast<uint8_t>((card - 1) % 13 + 1);
            homeNext[card] = uint64_t{1} << (card - rank[card] + 1) |
                             (rank[card] == 13 ? 0 : uint64_t{1} << (card + 1));
        }
    }
};
inline constexpr CardFacts CARD_FACTS;

constexpr int SuitIndex(Card card) {
    return CARD_FACTS.suit[card];
}
constexpr int Rank(Card card) {
    return CARD_FACTS.rank[card];
}

// A move as the player proposes it: the lowest moving card's pile and index (0 for a
// workspace), and the destination pile. Two kinds are the search's own, each as many player
// moves: a spread puts the column's cards from index up, top card first, each into an empty
// workspace of its own (`to` is then the first of them); a swap first spreads the column `to`
// (a King's run and nothing else) so, then moves the King or King run at from, index there.
struct Move {
    enum Kind : uint8_t { PLAIN, SPREAD, SWAP };
    int8_t from = 0;
    int8_t index = 0;
    int8_t to = 0;
    Kind kind = PLAIN;
    bool operator==(const Move&) const = default;
};

// Four workspace cards in descending order, by a sorting network with no branch.
inline std::array<Card, WORKSPACE_COUNT> Descending(std::array<Card, WORKSPACE_COUNT> cards) {
    static_assert(WORKSPACE_COUNT == 4);
    const auto order2 = [&cards](int a, int b) {
        const Card high = std::max(cards[a], cards[b]);
        cards[b] = std::min(cards[a], cards[b]);
        cards[a] = high;
    };
    order2(0, 1);
    order2(2, 3);
    order2(0, 2);
    order2(1, 3);
    order2(1, 2);
    return cards;
}

// Canonical key: the workspace cards in descending order, then every column that holds
// cards, ordered by its bottom card, bottom up and closed by a 0. Homes are left out: a card
// not on the table is home, and a home holds its suit from the Ace up.
struct Key {
    static constexpr int CAPACITY = WORKSPACE_COUNT + DECK + COLUMN_COUNT;
    // Room past the end for copying a whole column's storage at once.
    std::array<uint8_t, CAPACITY + 20> bytes;  // 20: Position::COLUMN_CAPACITY
    int length = 0;
};

class Position {
  public:
    // Cards only ever join a column's top run (or an empty column, as a King's run), so a
    // column never holds more than its cards below its top run and 13. A deal leaves at most
    // four below, so any table of a game fits.
    static constexpr int COLUMN_CAPACITY = 20;

    // False when the table is not one deck of 52 distinct cards with each home holding one
    // suit from the Ace up and each workspace at most one card, or when a column could grow
    // beyond COLUMN_CAPACITY; the position is then unusable.
    bool Load(const Table& table);
    Table ToTable() const;

    int ColumnCount(int column) const { return m_length[column]; }
    Card ColumnCard(int column, int index) const { return m_column[column][index]; }
    Card Workspace(int workspace) const { return m_workspace[workspace]; }
    Card HomeTop(int home) const { return m_home[home]; }
    // The card each suit needs home next, a bit by card.
    uint64_t NextCards() const {
        uint64_t next =
            uint64_t{1} << 1 | uint64_t{1} << 14 | uint64_t{1} << 27 | uint64_t{1} << 40;
        for (const Card top : m_home)
            next ^= CARD_FACTS.homeNext[top];
        return next;
    }
    int EmptyWorkspaces() const;
    bool IsWon() const;

    // Every move IsValidMove allows on this table, each source card (a column's card with
    // the cards above it, a workspace's card, a home's top card) onto every other pile.
    void LegalMoves(std::vector<Move>& out) const;
    // The search's moves from a normal position (see Normalize), by the pruning rules of
    // Search.h: runs onto the card above their lowest one, Kings and King runs into the first
    // empty column (not a column's whole content), each column's top run spread into the
    // workspaces, and with no empty column the swaps; nothing off a home, nothing to another
    // workspace.
    void SearchMoves(std::vector<Move>& out) const;
    // Every legal move that can start a shortest winning line from a position auto-play has
    // finished with (see Par.h): a run onto the card above its lowest one, a King or King run
    // over other cards into the first empty column, a workspace card onto its successor or as a
    // King into the first empty column, a column's top card into the first empty workspace.
    void PlayerMoves(std::vector<Move>& out) const;
    // Carries a legal move or one of the search's own out as MakeMove does (a home never
    // gives to a home).
    void Apply(const Move& move);
    // The move as a saved-game step: the destination's count before the move, m_auto 0.
    UndoStep StepOf(const Move& move) const;
    // A search's move told by cards, as on any table equal under the key: the lowest moving
    // card, and the card it goes onto (for a swap the King whose column it takes; 0 for an
    // empty column or the workspaces); MoveOf finds the move again on this table (from < 0
    // when it cannot).
    Card MovingCard(const Move& move) const;
    Card OntoCard(const Move& move) const;
    Move MoveOf(Card moving, Card onto, Move::Kind kind) const;

    // One pass order of the game's auto-play: workspaces 4-7, then the columns' top cards,
    // each to the first home 0-3 that takes it, pass after pass. Returns the first move made
    // (from < 0 when none).
    Move AutoPlay();
    // Every card auto-play would move home, in an order of its own: the same cards, perhaps
    // another empty home for an Ace (the key does not tell homes apart).
    void HomeAll();
    // Auto-play, every workspace card whose next higher card of its suit lies on top of a
    // column put onto it, and Kings in workspaces put into empty columns (the lowest King
    // first), until none applies: the search's normal position.
    void Normalize();
    // The first workspace card whose next higher card lies on top of a column, onto it, or
    // else the lowest King in a workspace into the first empty column (from < 0 when none).
    Move NormalizingMove() const;

    // The canonical key; positions that differ only in the order of the columns or of the
    // workspaces, or in which home holds which suit, share it.
    void KeyOf(Key& key) const;
    // The position of a key (columns and workspaces in key order, homes by suit).
    void FromKey(const uint8_t* key, int length);

  private:
    // The par search's key reads and writes the piles directly (see ParKey.h).
    friend class ParKeyCoder;

    // Where cards may go now, as both move generators see it: onto the column whose top card
    // is a card's successor, a King into the first empty column, into the first empty
    // workspace; and how many workspaces are empty.
    struct Targets {
        std::array<int8_t, DECK + 2> topColumn;  // by card: the column it lies on top of, or -1
        int emptyColumn = -1;
        int emptyWorkspace = -1;
        int free = 0;
        // The column a card may go onto, or -1.
        int For(Card card) const { return Rank(card) == KING ? emptyColumn : topColumn[card + 1]; }
    };
    Targets FindTargets() const;
    // With no empty column: the swaps of each column that is one King's run for a King in a
    // workspace or a King run over other cards.
    void AddSwaps(std::vector<Move>& out, int free) const;
    // The workspace of the lowest King in one, or -1.
    int LowestKingInWorkspace() const;
    int PileCountOf(PileId pile) const;
    Card TopOf(PileId pile) const;
    // Whether a card (the lowest of n moving ones) may go onto the pile.
    bool Takes(PileId pile, Card card, int n) const;

    std::array<std::array<Card, COLUMN_CAPACITY>, COLUMN_COUNT> m_column{};
    std::array<uint8_t, COLUMN_COUNT> m_length{};
    std::array<Card, WORKSPACE_COUNT> m_workspace{};
    std::array<Card, HOME_COUNT> m_home{};  // top card, 0 when empty
};

static_assert(sizeof(Key::bytes) >= Key::CAPACITY + Position::COLUMN_CAPACITY);

}  // namespace solver
