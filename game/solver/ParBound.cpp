// The bounds of ParBound.h, worked out on bit sets of cards.
#include "game/solver/ParBound.h"

#include <algorithm>
#include <bit>

namespace solver {

namespace {

// What a blocked King run waits for.
constexpr Card EMPTY_COLUMN = DECK + 1;

uint64_t Bit(int card) {
    return uint64_t{1} << card;
}

// The position's columns seen as stayers: where each card lies, its maximal run, and which
// cards are blocked.
struct Stayers {
    explicit Stayers(const Position& position);

    const Position& position;
    std::array<int8_t, DECK + 1> columnOf;
    std::array<int8_t, DECK + 1> runOf;   // maximal runs numbered up the columns
    std::array<uint64_t, DECK> runCards;  // by run
    // By run top: every card higher than some card of its own suit lying below it.
    std::array<uint64_t, DECK + 1> above;
    std::array<uint8_t, DECK> runStart;  // by run: the index of its lowest card
    std::array<uint64_t, COLUMN_COUNT> columnCards;
    uint64_t cards;
    uint64_t blocked;
    uint64_t blockedRuns;  // by run
    uint64_t runTops;      // the top card of each maximal run
    uint64_t workspaceCards;
    // Blocked runs of two or more cards whose lowest card's successor lies in a workspace or
    // below it: each takes a second move, its own or the successor's.
    int splits;
    // By run: for the other blocked runs of two or more cards, the successor of the lowest
    // card, which must be on top of a column or moved before the run moves in one move, or
    // EMPTY_COLUMN for a King run, which needs one; 0 for any other run.
    std::array<Card, DECK> waitsFor;
};

// By card: the cards of its suit above it, up to the King.
constexpr std::array<uint64_t, DECK + 1> HIGHER = [] {
    std::array<uint64_t, DECK + 1> higher{};
    for (int card = 1; card <= DECK; ++card)
        higher[card] = (uint64_t{1} << (13 * SuitIndex(static_cast<Card>(card)) + 14)) -
                       (uint64_t{1} << (card + 1));
    return higher;
}();

Stayers::Stayers(const Position& p) : position(p) {
    // Kept in locals while the card arrays are written: a byte store may alias any of them.
    uint64_t inWorkspaces = 0;
    for (int w = 0; w < WORKSPACE_COUNT; ++w)
        inWorkspaces |= Bit(p.Workspace(w));
    inWorkspaces &= ~uint64_t{1};
    uint64_t all = 0;
    uint64_t blockedCards = 0;
    uint64_t blockedRunSet = 0;
    uint64_t tops = 0;
    int splitCount = 0;
    int runs = 0;
    columnOf.fill(-1);
    for (int c = 0; c < COLUMN_COUNT; ++c) {
        const int length = p.ColumnCount(c);
        std::array<Card, Position::COLUMN_CAPACITY> column;
        for (int i = 0; i < length; ++i)
            column[i] = p.ColumnCard(c, i);
        uint64_t below = 0;
        uint64_t inColumn = 0;
        for (int i = 0; i < length;) {
            // One maximal run, from its lowest card up.
            const int start = i;
            const int run = runs++;
            const uint64_t beneath = below;  // a run's own cards never block it
            uint64_t inRun = 0;
            uint64_t belowCard = 0;
            Card card = 0;
            do {
                card = column[i];
                columnOf[card] = static_cast<int8_t>(c);
                runOf[card] = static_cast<int8_t>(run);
                belowCard = below;
                inRun |= Bit(card);
                below |= HIGHER[card];
                ++i;
            } while (i < length && column[i] + 1 == card && Rank(card) != ACE);
            // In a run the cards above a blocked card are blocked, so the top card tells.
            blockedCards |= beneath & inRun;
            above[card] = belowCard;
            runStart[run] = static_cast<uint8_t>(start);
            runCards[run] = inRun;
            inColumn |= inRun;
            tops |= Bit(card);
            waitsFor[run] = 0;
            if ((blockedCards & Bit(card)) == 0)
                continue;
            blockedRunSet |= Bit(run);
            if (start == i - 1)
                continue;
            // Its lowest card can go only onto its successor, never reachable here.
            const Card lowest = column[start];
            const auto successor = static_cast<Card>(lowest + 1);
            if (Rank(lowest) == KING)
                waitsFor[run] = EMPTY_COLUMN;
            else if (columnOf[successor] == c || (inWorkspaces & Bit(successor)) != 0)
                ++splitCount;
            else
                waitsFor[run] = successor;
        }
        columnCards[c] = inColumn;
        all |= inColumn;
    }
    workspaceCards = inWorkspaces;
    cards = all;
    blocked = blockedCards;
    blockedRuns = blockedRunSet;
    runTops = tops;
    splits = splitCount;
}

// The relaxation as it goes: the next card each suit needs home, the free cards, the stayers
// left and which of them lie on top.
struct Relaxed {
    uint64_t next = 0;  // one card of each suit not yet home
    uint64_t free = 0;  // cards that go home when their suit reaches them
    uint64_t top = 0;
    unsigned filled = 0;  // the columns with stayers left
    std::array<uint8_t, COLUMN_COUNT> height;
};

Relaxed Start(const Position& position) {
    Relaxed relaxed;
    std::array<int, 4> next = {1, 1, 1, 1};
    for (int h = 0; h < HOME_COUNT; ++h) {
        const Card top = position.HomeTop(h);
        if (top != 0)
            next[SuitIndex(top)] = Rank(top) + 1;
    }
    for (int suit = 0; suit < 4; ++suit)
        relaxed.next |= next[suit] <= KING ? Bit(13 * suit + next[suit]) : 0;
    for (int w = 0; w < WORKSPACE_COUNT; ++w)
        relaxed.free |= Bit(position.Workspace(w));
    relaxed.free &= ~uint64_t{1};
    for (int c = 0; c < COLUMN_COUNT; ++c) {
        relaxed.height[c] = static_cast<uint8_t>(position.ColumnCount(c));
        if (relaxed.height[c] != 0) {
            relaxed.top |= Bit(position.ColumnCard(c, relaxed.height[c] - 1));
            relaxed.filled |= 1u << c;
        }
    }
    return relaxed;
}

// The column's height falls to `height`: its new top card is on top.
void Lower(const Stayers& stayers, Relaxed& relaxed, int c, int height) {
    relaxed.height[c] = static_cast<uint8_t>(height);
    if (height != 0)
        relaxed.top |= Bit(stayers.position.ColumnCard(c, height - 1));
    else
        relaxed.filled &= ~(1u << c);
}

void TakeTopRun(const Stayers& stayers, Relaxed& relaxed, int c) {
    const int height = relaxed.height[c];
    const Card card = stayers.position.ColumnCard(c, height - 1);
    // The run's cards from its start up: those above the column's height are home already,
    // and a card home is never asked about again.
    relaxed.free |= stayers.runCards[stayers.runOf[card]];
    relaxed.top &= ~Bit(card);
    Lower(stayers, relaxed, c, stayers.runStart[stayers.runOf[card]]);
}

// The rounds of the relaxation: moves beyond those of the runs paid for, which move as soon as
// they are on top.
int Rounds(const Stayers& stayers, uint64_t paid, Relaxed relaxed) {
    uint64_t paidCards = 0;
    for (uint64_t runs = paid; runs != 0; runs &= runs - 1)
        paidCards |= stayers.runCards[std::countr_zero(runs)];
    int rounds = 0;
    for (;;) {
        // Auto-play in the relaxation: free cards and stayers on top, each when next.
        for (uint64_t ready; (ready = relaxed.next & (relaxed.free | relaxed.top)) != 0;) {
            for (; ready != 0; ready &= ready - 1) {
                const int card = std::countr_zero(ready);
                relaxed.next ^= Bit(card);
                relaxed.next |= Rank(static_cast<Card>(card)) != KING ? Bit(card + 1) : 0;
                if ((relaxed.top & Bit(card)) != 0) {
                    relaxed.top ^= Bit(card);
                    const int c = stayers.columnOf[card];
                    Lower(stayers, relaxed, c, relaxed.height[c] - 1);
                }
            }
        }
        if (relaxed.next == 0)
            return rounds;
        // Runs paid for move when on top; else a round of every top run.
        const auto ready = [&](int card) {
            const Card successor = stayers.waitsFor[stayers.runOf[card]];
            if (successor == 0)
                return true;
            if (successor == EMPTY_COLUMN)
                return relaxed.filled != (1u << COLUMN_COUNT) - 1;
            return ((relaxed.free | relaxed.top) & Bit(successor)) != 0;
        };
        unsigned paidOnTop = 0;  // by column
        for (uint64_t tops = relaxed.top & paidCards; tops != 0; tops &= tops - 1) {
            const int card = std::countr_zero(tops);
            paidOnTop |= ready(card) ? 1u << stayers.columnOf[card] : 0;
        }
        rounds += paidOnTop != 0 ? 0 : 1;
        for (unsigned take = paidOnTop != 0 ? paidOnTop : relaxed.filled; take != 0;
             take &= take - 1)
            TakeTopRun(stayers, relaxed, std::countr_zero(take));
    }
}

// Crossings between unblocked runs of two columns, matched greedily: the runs of the pairs.
uint64_t Crossings(const Stayers& stayers) {
    std::array<uint64_t, DECK> adjacent;  // by run, for the runs in `linked` only
    uint64_t linked = 0;
    const auto link = [&](int run, int other) {
        adjacent[run] = ((linked & Bit(run)) != 0 ? adjacent[run] : 0) | Bit(other);
        linked |= Bit(run);
    };
    // The cards of blocked runs are exactly the blocked cards (see Stayers). Two runs cross
    // exactly when their top cards do: a top card lies above every card of its run, and a
    // lower card of its suit below the other run's card, not in its own run, is lower than it.
    const uint64_t open = stayers.cards & ~stayers.blocked & stayers.runTops;
    for (uint64_t left = open; left != 0; left &= left - 1) {
        const int x = std::countr_zero(left);
        // Each pair once (z above x in number), never within a column.
        const uint64_t others = open & ~stayers.columnCards[stayers.columnOf[x]] & -Bit(x + 1);
        for (uint64_t zs = stayers.above[x] & others; zs != 0; zs &= zs - 1) {
            const int z = std::countr_zero(zs);
            if ((stayers.above[z] & Bit(x)) != 0) {
                link(stayers.runOf[x], stayers.runOf[z]);
                link(stayers.runOf[z], stayers.runOf[x]);
            }
        }
    }
    uint64_t matched = 0;
    for (uint64_t runs = linked; runs != 0; runs &= runs - 1) {
        const int run = std::countr_zero(runs);
        const uint64_t partners = adjacent[run] & ~matched;
        if ((matched & Bit(run)) == 0 && partners != 0)
            matched |= Bit(run) | Bit(std::countr_zero(partners));
    }
    return matched;
}

}  // namespace

int ParBound(const Position& position) {
    const Stayers stayers(position);
    const uint64_t pairs = Crossings(stayers);
    return std::popcount(stayers.blockedRuns) + stayers.splits + std::popcount(pairs) / 2 +
           Rounds(stayers, stayers.blockedRuns | pairs, Start(position));
}

}  // namespace solver
