#pragma once

#include <atomic>
#include <cstdint>
#include <vector>

#include "game/solver/Position.h"
#include "game/solver/Solver.h"

// The search behind Solve: best first over normal positions, every position filed once in a
// transposition table under its canonical key. It ends with a won position, with the queue
// empty (every normal position the rules below leave reachable has been expanded: a proof that
// the table cannot be won), or with a limit.
//
// Terms. A move is one the rules allow (IsValidMove), carried out as MakeMove does; the game's
// step is a player's move followed by auto-play, itself moves to the homes. A line wins when it
// ends with all 52 cards home. A card's successor is the next higher card of its suit: the only
// card it can be put on in a column. Homes matter only through the suit and height each holds:
// an empty home takes any Ace, and no other rule asks which home pile holds a suit.
// A position is normal when no card may go home, no workspace card's successor lies on top of
// a column, and no King lies in a workspace while a column is empty; normalizing makes those
// legal moves (auto-play, the stackings, the Kings, lowest first) until none applies.
//
// Lemma. Let Z be a position P with a set S of cards put home, a set T of P's workspace cards
// each put on its successor in a column, and a set K of P's workspace Kings each put at the
// bottom of a column that holds in P only cards of S; every card of S lies in a workspace or
// has only cards of S above it, every home of Z holds its suit from the Ace up, and Z is
// normal. If a line wins from P, a line of the search's steps (a move of SearchMoves, then
// normalizing) wins from Z.
// Proof: replay P's line keeping that relation (up to the order of the columns). A column of Z is
// P's less its cards of S (all on top), or a King of K, with cards of T on its top card; Z has
// free(Z) = free(P) + |T| + |K| + |S in workspaces| empty workspaces.
//  - A move of cards of S only, or off a home, is left out: S grows by the card off the home
//    (it lands on top of something, and Z holds it home) or shrinks by a card moved home.
//  - A move of a card t of T: onto its successor (Z has it there: T shrinks), to another
//    workspace (nothing changes), to a home (then t lies on top in Z with its suit's lower
//    card home, and Z is normal: impossible). A King of K: into an empty column (Z has it
//    alone in one: K shrinks), to a workspace (nothing changes), home (impossible likewise).
//  - A move off a column X whose lowest moving card x is in none of the sets: in Z the same
//    card x (above other cards still, if it was so in P) starts a run less the cards of S,
//    plus the cards of T on its top: one suit descending, within the capacity (at most |T|
//    longer, with |T| more workspaces). Onto a column: its top card, x's successor, is in none
//    of the sets (x is not home in Z, the top lies in a column of P) and holds no card of T
//    (only x could lie on it), so Z makes the same move. Into an empty column: Z makes the
//    same move if it has an empty column; if not, the column holds in Z a King k of K with
//    cards of T on it, and a swap spreads those 1 + j cards into the workspaces and moves
//    x's run there (free(Z) covers both; k and its cards leave K and T). Into a workspace
//    (x was P's top): if x lay on its successor, Z stays and x joins T; otherwise x is the
//    lowest card of Z's top run (x and the cards of T on it), which a spread moves into
//    free(Z) >= 1 + |T| workspaces. To a home: x would lie on top in Z with its lower card
//    home, so Z was not normal: impossible.
//  - A move of a workspace card w in none of the sets: onto its successor, which then lies on
//    top in Z too, so Z was not normal: impossible; to a workspace: nothing changes; a King
//    into an empty column: as a run above (Z, being normal, has no empty column when it holds
//    a King in a workspace, so it swaps); to a home: impossible as above.
//  Normalizing Z afterwards keeps the relation: a card auto-play homes lies on top in Z, so in
//  P it lies in a workspace, is in T or K, or has only cards of S above it (it joins S); a
//  stacked card lies in a workspace in P (it joins T); a King put into an empty column of Z
//  lies in a workspace in P and the column holds only cards of S there (it joins K). When P is
//  won, the sets are empty and Z is P, so it is won too. Each move of P became at most one
//  step of Z.
//
// Fact 1: a card that may go home can go home at once without ever losing a win (the lemma
// with T and K empty and S that card: it lies on top of a column or in a workspace).
// Fact 2: no winning line needs a card to leave a home (the lemma with all sets empty: the line
// it builds never takes a card off a home).
//
// Pruning rules, each unable to lose a win by the lemma, applied to the table itself with the
// sets what normalizing it makes (and the search's lines are real: each of its steps is legal
// moves):
//  1. Auto-play follows every step (the game plays it anyway; Fact 1).
//  2. No move takes a card off a home (Fact 2); this drops the home-to-home Ace move, which
//     MakeMove carries out as nothing.
//  3. A workspace card goes onto its successor as soon as that lies on top of a column; a King
//     in a workspace goes into an empty column as soon as there is one, and with none left a
//     column that is one King's run can give its place to another King (a swap); a single
//     card goes into a workspace only as a column's whole top run spread there (a card put
//     there off its successor would go straight back).
//  4. Positions equal under the canonical key are one node: columns, workspaces and homes are
//     interchangeable, and from equal positions the same lines win. Moves whose results share
//     a key are made once: a King or King run into the first empty column only (a column's
//     whole content not at all), a workspace card never to another workspace.
// Nothing else is cut: no move is ever left out on a guess, so an empty queue is a proof.
namespace solver {

// A step of a line: the key it reaches, and its move told by cards (which pile holds them
// differs from table to table): the lowest moving card, the card it goes onto (for a swap,
// the King whose column it takes; 0 for an empty column or the workspaces) and the kind.
struct LineStep {
    Key key;
    Card moving = 0;
    Card onto = 0;
    Move::Kind kind = Move::PLAIN;
};

struct SearchOutcome {
    Verdict verdict = Verdict::Unknown;
    std::vector<LineStep> line;  // with Winnable: from the start to the won position
    uint64_t nodes = 0;
    uint64_t peakBytes = 0;
};

// Searches from a position that auto-play has finished with.
SearchOutcome SearchFrom(const Position& start, const Limits& limits,
                         const std::atomic<bool>* cancel);

}  // namespace solver
