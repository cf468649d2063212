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
// A position is normal when no card may go home and no workspace card's successor lies on top
// of a column; normalizing is auto-play and those stackings (workspace to column, a legal move)
// until neither applies.
//
// Lemma. Let P be a position and Z be P with a set S of cards put home and a set T of P's
// workspace cards put on their successors in columns (each card of T on its successor, which
// is a column card of Z or of T), where every card of S lies in a workspace or has only cards
// of S above it, and every home of Z holds its suit from the Ace up. Let Z be normal. If a
// line wins from P, a line of the search's steps (below: a move of SearchMoves, then
// normalizing) wins from Z.
// Proof: replay P's line keeping the relation above between P_i and Z_i. Z has every empty
// column of P and free(Z) = free(P) + |T| + |S in workspaces| empty workspaces, and a column of
// Z is that of P less its cards of S (all on top), with cards of T on its top card.
//  - A move of cards of S only, or off a home, is left out: S grows by the card off the home
//    (it lands on top of something, and Z holds it home) or shrinks by a card moved home.
//  - A move of a card t of T: onto its successor (Z has it there: T shrinks), to another
//    workspace (nothing changes), to a home (then t lies on top in Z with its suit's lower
//    card home, and Z is normal: impossible). No King is in T, so none goes to a column.
//  - A move off a column X whose lowest moving card x is in neither S nor T: in Z the same
//    card x starts a run less the cards of S, plus the cards of T on its top: still one suit
//    descending, and at most |T| longer with |T| more workspaces, so within the capacity.
//    Onto a column: its top card, x's successor, is no card of S (x is not home in Z) and
//    holds no card of T (only x could lie on it), so Z makes the same move. Into an empty
//    column: likewise. Into a workspace (x was P's top): if x lay on its successor, Z stays
//    and x joins T; otherwise x is the lowest card of Z's top run (x and the cards of T on
//    it), which a spread moves into free(Z) >= 1 + |T| workspaces. To a home: x would lie on
//    top in Z with its lower card home, so Z was not normal: impossible.
//  - A move of a workspace card w in neither set: onto its successor, which then lies on top
//    in Z too, so Z was not normal: impossible; to a workspace: nothing changes; into an empty
//    column: Z makes the same move; to a home: impossible as above.
//  Normalizing Z afterwards keeps the relation: a card auto-play homes lies on top in Z, so
//  in P it lies in a workspace, is in T, or has only cards of S above it (it joins S); a
//  stacked card lies in a workspace in P (it joins T). When P is won, S and T are empty and Z
//  is P, so it is won too. Each of P's moves became at most one step of Z.
//
// Fact 1: a card that may go home can go home at once without ever losing a win (the lemma
// with T empty and S that card: it lies on top of a column or in a workspace).
// Fact 2: no winning line needs a card to leave a home (the lemma with S and T empty: the line
// it builds never takes a card off a home).
//
// Pruning rules, each unable to lose a win by the lemma, applied to the table itself with S
// and T what normalizing it homes and stacks (and the search's lines are real: each of its
// steps is legal moves):
//  1. Auto-play follows every step (the game plays it anyway; Fact 1).
//  2. No move takes a card off a home (Fact 2); this drops the home-to-home Ace move, which
//     MakeMove carries out as nothing.
//  3. A workspace card goes onto its successor as soon as that lies on top of a column, and a
//     single card goes into a workspace only as a column's whole top run spread there (a card
//     put there off its successor would go straight back).
//  4. Positions equal under the canonical key are one node: columns, workspaces and homes are
//     interchangeable, and from equal positions the same lines win. Moves whose results share
//     a key are made once: a King or King run into the first empty column only (a column's
//     whole content not at all), a workspace card never to another workspace.
// Nothing else is cut: no move is ever left out on a guess, so an empty queue is a proof.
namespace solver {

struct SearchOutcome {
    Verdict verdict = Verdict::Unknown;
    std::vector<Key> line;  // with Winnable: the keys from the start to the won position
    uint64_t nodes = 0;
    uint64_t peakBytes = 0;
};

// Searches from a position that auto-play has finished with.
SearchOutcome SearchFrom(const Position& start, const Limits& limits,
                         const std::atomic<bool>* cancel);

}  // namespace solver
