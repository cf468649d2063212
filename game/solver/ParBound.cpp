// The bounds of ParBound.h, worked out on bit sets of cards (bit n for card n). A maximal run
// goes by its top card, so sets of runs are sets of cards too.
#include "game/solver/ParBound.h"

#include <bit>

#include "game/solver/CrossingCover.h"

namespace solver {

namespace {

constexpr uint64_t Bit(int card) {
    return uint64_t{1} << card;
}

constexpr uint64_t KINGS = Bit(13) | Bit(26) | Bit(39) | Bit(52);
constexpr uint64_t ACES = Bit(1) | Bit(14) | Bit(27) | Bit(40);
constexpr uint64_t DECK_CARDS = Bit(DECK + 1) - 2;

// By card: the cards of its suit above it, up to the King, and its successor in the suit (the
// card it lies on in a run; none for a King).
struct Cards {
    uint64_t higher;
    uint64_t successor;
};
constexpr std::array<Cards, DECK + 1> CARDS = [] {
    std::array<Cards, DECK + 1> cards{};
    for (int card = 1; card <= DECK; ++card) {
        cards[card].higher = Bit(13 * SuitIndex(static_cast<Card>(card)) + 14) - Bit(card + 1);
        cards[card].successor = Rank(static_cast<Card>(card)) == KING ? 0 : Bit(card + 1);
    }
    return cards;
}();

// By a home's top card (0 for an empty home): the cards home in its suit.
struct HomeFacts {
    std::array<uint64_t, DECK + 1> cards{};
    constexpr HomeFacts() {
        for (int card = 1; card <= DECK; ++card)
            cards[card] = Bit(card + 1) - Bit(13 * SuitIndex(static_cast<Card>(card)) + 1);
    }
};
constexpr HomeFacts HOME_FACTS;

// The position's columns seen as stayers. Runs: `extending` holds every card that lies on its
// successor in the suit, so a run is its lowest card and the cards above it in `extending`,
// and adding a run's top card to `extending` carries up to the lowest.
struct Stayers {
    explicit Stayers(const Position& position);

    // The cards of the runs whose top cards are `tops` (their carries run apart), and the
    // lowest card of a run.
    uint64_t Runs(uint64_t tops) const { return (extending + tops) ^ extending; }
    int Lowest(int top) const { return std::countr_zero((extending + Bit(top)) & ~extending); }

    // By card on a column.
    std::array<uint64_t, DECK + 1> above;    // every card higher than one of its suit below it
    std::array<uint64_t, DECK + 1> beneath;  // the top card of the run below its run, or bit 0
    std::array<uint8_t, DECK + 1> order;     // its place in a walk up the columns, one by one
    // For the runs in `waiting`: the successor of the lowest card, which must be on top of a
    // column or moved before the run moves in one move, or 0 for a King run, which needs an
    // empty column.
    std::array<Card, DECK + 1> waitsFor;

    uint64_t workspaces = 0;
    uint64_t extending = 0;
    uint64_t tops = 0;  // each column's top card, and bit 0 when a column is empty
    uint64_t runTops = 0;
    uint64_t blocked = 0;  // blocked cards (those of run tops are exact)
    uint64_t columnBottoms = 0;
    uint64_t waiting = 0;
    // Blocked runs of two or more cards whose lowest card's successor lies in a workspace or
    // below it: each takes a second move, its own or the successor's.
    int splits = 0;
    // The successors of such runs' lowest cards that lie in a workspace.
    uint64_t splitsInWorkspaces = 0;
};

Stayers::Stayers(const Position& position) {
    uint64_t home = 0;
    for (int h = 0; h < HOME_COUNT; ++h)
        home |= HOME_FACTS.cards[position.HomeTop(h)];
    for (int w = 0; w < WORKSPACE_COUNT; ++w)
        workspaces |= Bit(position.Workspace(w));
    workspaces &= ~uint64_t{1};
    uint64_t blockedCards = 0;
    uint64_t onSuccessor = 0;
    uint64_t columnTops = 0;
    uint64_t bottoms = 0;
    unsigned walked = 0;
    for (int c = 0; c < COLUMN_COUNT; ++c) {
        const int length = position.ColumnCount(c);
        uint64_t higher = 0;
        uint64_t below = 1;  // the card below, bit 0 at the bottom
        uint64_t base = 1;   // the top of the run below the card's
        for (int i = 0; i < length; ++i) {
            const Card card = position.ColumnCard(c, i);
            const uint64_t bit = Bit(card);
            const bool extends = below == CARDS[card].successor;
            onSuccessor |= extends ? bit : 0;
            base = extends ? base : below;
            beneath[card] = base;
            blockedCards |= higher & bit;
            above[card] = higher;
            order[card] = static_cast<uint8_t>(walked + i);
            higher |= CARDS[card].higher;
            below = bit;
        }
        walked += length;
        columnTops |= below;
        bottoms |= length != 0 ? Bit(position.ColumnCard(c, 0)) : 0;
    }
    columnBottoms = bottoms;
    extending = onSuccessor;
    tops = columnTops;
    blocked = blockedCards;
    runTops = DECK_CARDS & ~home & ~workspaces & ~(extending << 1);
    // In a run the cards above a blocked card are blocked, so its top card tells.
    for (uint64_t longRuns = runTops & blocked & extending; longRuns != 0;
         longRuns &= longRuns - 1) {
        const int top = std::countr_zero(longRuns);
        const int lowest = Lowest(top);
        if (Rank(static_cast<Card>(lowest)) == KING) {
            waiting |= Bit(top);
            waitsFor[top] = 0;
            continue;
        }
        // Its lowest card can go only onto its successor, never reachable there.
        const auto successor = static_cast<Card>(lowest + 1);
        uint64_t lies = workspaces;
        for (uint64_t run = beneath[top]; run != 1; run = beneath[std::countr_zero(run)])
            lies |= Runs(run);
        const bool split = (lies & Bit(successor)) != 0;
        splits += split ? 1 : 0;
        splitsInWorkspaces |= workspaces & Bit(successor);
        waiting |= split ? 0 : Bit(top);
        waitsFor[top] = successor;
    }
}

// Crossings between unblocked runs, matched greedily in the order of the walk up the columns:
// the tops of the pairs' runs, and how many pairs. Two runs cross exactly when their top cards
// do: a top card lies above every card of its run, and a lower card of its suit below the
// other run's card, not in its own run, is lower than it. Two of one column never cross: the
// upper would be blocked.
uint64_t Pairs(const Stayers& stayers, int& count) {
    std::array<uint64_t, DECK> adjacent{};  // by order
    std::array<Card, DECK> topOf;           // by order, for the runs in `linked` only
    uint64_t linked = 0;
    // Each pair once, from its card of higher rank: a card of high rank lies above more
    // cards of its suit, so this looks at fewer runs that do not cross.
    // A column's bottom card lies above no card: it crosses nothing.
    uint64_t later = stayers.runTops & ~stayers.blocked & ~stayers.columnBottoms;
    for (uint64_t rank = KINGS; later != 0; rank >>= 1) {
        for (uint64_t xs = later & rank; xs != 0; xs &= xs - 1) {
            const unsigned x = std::countr_zero(xs);
            const uint64_t bit = xs & -xs;
            later ^= bit;
            uint64_t crossing = 0;
            for (uint64_t zs = stayers.above[x] & later; zs != 0; zs &= zs - 1) {
                const unsigned z = std::countr_zero(zs);
                crossing |= (stayers.above[z] & bit) != 0 ? zs & -zs : 0;
            }
            for (; crossing != 0; crossing &= crossing - 1) {
                const unsigned z = std::countr_zero(crossing);
                const unsigned a = stayers.order[x];
                const unsigned b = stayers.order[z];
                adjacent[a] |= Bit(b);
                adjacent[b] |= Bit(a);
                linked |= Bit(a) | Bit(b);
                topOf[a] = static_cast<Card>(x);
                topOf[b] = static_cast<Card>(z);
            }
        }
    }
    uint64_t matched = 0;                 // by order
    std::array<uint8_t, DECK> partnerOf;  // by order, for the runs in `matched` only
    uint64_t tops = 0;
    for (uint64_t runs = linked; runs != 0; runs &= runs - 1) {
        const unsigned run = std::countr_zero(runs);
        const uint64_t partners = adjacent[run] & ~matched;
        if ((matched & Bit(run)) == 0 && partners != 0) {
            const unsigned partner = std::countr_zero(partners);
            matched |= Bit(run) | Bit(partner);
            partnerOf[run] = static_cast<uint8_t>(partner);
            partnerOf[partner] = static_cast<uint8_t>(run);
            tops |= Bit(topOf[run]) | Bit(topOf[partner]);
            ++count;
        }
    }
    uint64_t widened = 0;
    count += CoverBeyondMatching(adjacent, linked, matched, partnerOf, widened);
    for (; widened != 0; widened &= widened - 1)
        tops |= Bit(topOf[std::countr_zero(widened)]);
    return tops;
}

// The rounds of the relaxation: moves beyond those of the runs paid for, which move as soon as
// they are on top. Its columns' stayers always end with a whole run: a top run that starts
// going home goes home whole, each card then next for its suit.
int Rounds(const Stayers& stayers, uint64_t paid, uint64_t next) {
    uint64_t free = stayers.workspaces;
    uint64_t tops = stayers.tops;
    // The cards of runs but their top cards: a suit going home reaches one only through the
    // card above it, so only those of top runs.
    const uint64_t inRuns = stayers.extending << 1;
    int rounds = 0;
    for (;;) {
        // Auto-play: each suit goes home along its cards that are free or in top runs. Adding
        // the next cards carries through them, stopping at the King's place at the latest.
        for (;;) {
            const uint64_t ready = free | tops | inRuns;
            const uint64_t through = ready & ~KINGS;
            const uint64_t stop = (through + next) & ~through;
            const uint64_t kings = stop & KINGS & ready;
            const uint64_t homed = (stop - next) | kings;
            next = stop & ~kings;
            uint64_t gone = tops & homed;
            if (gone == 0)
                break;
            // The runs beneath them are on top.
            for (tops ^= gone; gone != 0; gone &= gone - 1)
                tops |= stayers.beneath[std::countr_zero(gone)];
        }
        if (next == 0)
            return rounds;
        // Runs paid for move when on top; else a round of every top run.
        const uint64_t paidOnTop = tops & paid;
        uint64_t take = paidOnTop & ~stayers.waiting;
        for (uint64_t waits = paidOnTop & stayers.waiting; waits != 0; waits &= waits - 1) {
            const int top = std::countr_zero(waits);
            take |= ((free | tops) >> stayers.waitsFor[top] & 1) << top;
        }
        rounds += take != 0 ? 0 : 1;
        take = take != 0 ? take : tops & ~uint64_t{1};
        free |= stayers.Runs(take);
        for (tops ^= take; take != 0; take &= take - 1)
            tops |= stayers.beneath[std::countr_zero(take)];
    }
}

// The lines of ParBound.h's `exits`, followed from the position with no move out of a
// workspace. A world's columns may end inside a run (its top card went into a workspace), so
// `tops` holds top cards, not runs; a run below a top card still reaches down to its lowest
// card, and when that top card goes home the rest of its run follows it.
struct World {
    uint64_t tops;        // each column's top card, and bit 0 once a column is empty
    uint64_t free = 0;    // the cards moved onto columns, which lie on nothing here
    uint64_t workspaces;  // which leave only home
    uint64_t next;
    int empty;  // workspaces without a card
};

// The card under a top card, or bit 0 for a column's bottom card.
uint64_t Under(const Stayers& stayers, int card) {
    return (stayers.extending >> card & 1) != 0 ? Bit(card + 1) : stayers.beneath[card];
}

// The cards that may go onto a column: those whose successor is on top or moved, and Kings
// once a column is empty.
uint64_t Landings(const World& world) {
    return ((world.tops | world.free) >> 1 & ~KINGS) | ((world.tops & 1) != 0 ? KINGS : 0);
}

// Auto-play and every move of a run onto a column the world allows, until none applies: each
// only ever allows more.
void Close(const Stayers& stayers, World& world) {
    const uint64_t inRuns = stayers.extending << 1;
    for (;;) {
        // As in Rounds: the cards under a card of a run are ready once it has gone home.
        for (;;) {
            const uint64_t ready = world.free | world.tops | world.workspaces | inRuns;
            const uint64_t through = ready & ~KINGS;
            const uint64_t stop = (through + world.next) & ~through;
            const uint64_t kings = stop & KINGS & ready;
            const uint64_t homed = (stop - world.next) | kings;
            world.next = stop & ~kings;
            world.workspaces &= ~homed;
            uint64_t gone = world.tops & homed;
            if (gone == 0)
                break;
            for (world.tops ^= gone; gone != 0; gone &= gone - 1)
                world.tops |= stayers.beneath[std::countr_zero(gone)];
        }
        world.empty = WORKSPACE_COUNT - std::popcount(world.workspaces);
        if (world.next == 0)
            return;
        // A run moves whole (its lowest card's successor would lie under it otherwise), onto
        // that successor on top or moved, a King's run into an empty column.
        const uint64_t lands = Landings(world);
        const uint64_t cards = world.tops & ~uint64_t{1};
        uint64_t take = cards & ~stayers.extending & lands;
        for (uint64_t longer = world.empty > 0 ? cards & stayers.extending : 0; longer != 0;
             longer &= longer - 1) {
            const int top = std::countr_zero(longer);
            const int lowest = stayers.Lowest(top);
            take |=
                lowest - top <= world.empty && (lands >> lowest & 1) != 0 ? longer & -longer : 0;
        }
        if (take == 0)
            return;
        world.free |= stayers.Runs(take);
        for (world.tops ^= take; take != 0; take &= take - 1)
            world.tops |= stayers.beneath[std::countr_zero(take)];
    }
}

// Whether a world at rest, all its workspaces full since a top card went into the last one and
// uncovered `under`, can go on: only that card, or the column left empty, is new.
bool Unblocks(const Stayers& stayers, const World& world, uint64_t under) {
    if (under == 1)
        return (world.tops & KINGS) != 0;
    if ((under & world.next) != 0)
        return true;
    const int card = std::countr_zero(under);
    const bool lands = (under & KINGS) != 0 ? (world.tops & 1) != 0
                                            : ((world.tops | world.free) >> (card + 1) & 1) != 0;
    if ((under & stayers.extending) == 0 && lands)
        return true;
    return (under & ACES) == 0 && (world.tops & ~stayers.extending & Bit(card - 1)) != 0;
}

// Whether some line of a world at rest wins (true too once `budget` closures have been spent).
// Cards put into workspaces one after another with nothing else between give one world in any
// order: `later` holds the top cards that may follow the last one put there.
bool Wins(const Stayers& stayers, const World& world, int& budget, uint64_t later);

// The same for a world not yet at rest.
bool ClosesToWin(const Stayers& stayers, World world, int& budget, uint64_t later) {
    if (--budget < 0)
        return true;
    const uint64_t tops = world.tops;
    const uint64_t next = world.next;
    Close(stayers, world);
    return Wins(stayers, world, budget,
                world.tops != tops || world.next != next ? ~uint64_t{0} : later);
}

bool Wins(const Stayers& stayers, const World& world, int& budget, uint64_t later) {
    if (world.next == 0)
        return true;
    if (world.empty == 0)
        return false;
    for (uint64_t parks = world.tops & later & ~uint64_t{1}; parks != 0; parks &= parks - 1) {
        const int card = std::countr_zero(parks);
        const uint64_t under = Under(stayers, card);
        World parked = world;
        parked.workspaces |= Bit(card);
        --parked.empty;
        parked.tops = (world.tops ^ Bit(card)) | under;
        if (parked.empty == 0 && !Unblocks(stayers, parked, under))
            continue;
        const uint64_t after = (world.tops & -Bit(card + 1)) | (under & ~world.tops);
        if (ClosesToWin(stayers, parked, budget, after))
            return true;
    }
    return false;
}

// ParBound.h's `exits`: 1 when every line takes a card out of a workspace by a move and no
// split may count that move already, NO_LINE_BOUND when no line wins, else 0.
int Exits(const Stayers& stayers, uint64_t next) {
    // With fewer cards in workspaces the branches rarely end within the budget.
    constexpr int FEWEST_FULL = 3;
    constexpr int BUDGET = 32;  // closures
    const int full = std::popcount(stayers.workspaces);
    // Only four full workspaces can leave nothing to happen.
    if (full < FEWEST_FULL || (full < WORKSPACE_COUNT && stayers.splitsInWorkspaces != 0))
        return 0;
    World world{stayers.tops, 0, stayers.workspaces, next, WORKSPACE_COUNT - full};
    Close(stayers, world);
    // Full and at rest, with no workspace card that could leave: nothing can ever happen.
    if (world.next != 0 && world.empty == 0 && (world.workspaces & Landings(world)) == 0)
        return NO_LINE_BOUND;
    if (stayers.splitsInWorkspaces != 0)
        return 0;
    int budget = BUDGET - 1;
    return Wins(stayers, world, budget, ~uint64_t{0}) ? 0 : 1;
}

}  // namespace

int ParBound(const Position& position) {
    const Stayers stayers(position);
    int pairs = 0;
    const uint64_t blockedRuns = stayers.runTops & stayers.blocked;
    const uint64_t paired = Pairs(stayers, pairs);
    const uint64_t next = position.NextCards();
    return std::popcount(blockedRuns) + stayers.splits + pairs +
           Rounds(stayers, blockedRuns | paired, next) + Exits(stayers, next);
}

}  // namespace solver
