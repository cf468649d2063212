#pragma once

#include <atomic>
#include <cstdint>
#include <vector>

#include "game/solver/Position.h"
#include "game/solver/Solver.h"

// The search behind Solve: best first over positions closed under auto-play, every position
// filed once in a transposition table under its canonical key. It ends with a won position,
// with the queue empty (every position reachable under the rules below has been expanded: a
// proof that none is won), or with a limit.
//
// Terms. A pure move is one move the rules allow (IsValidMove) carried out as MakeMove does;
// the game's step is the player's pure move followed by auto-play, itself pure moves to the
// homes. A line wins when it ends with all 52 cards home. Homes matter only through the suit
// and the height they hold: which home pile holds a suit changes no allowed move beyond which
// empty home an Ace is put on, and an empty home takes any Ace, so homes are interchangeable.
//
// Lemma (homing a removable set). Let Q be P with a set S of cards taken off the table and put
// home, where each card of S lies in a workspace or has only cards of S above it in its column,
// and every home of Q holds its suit from the Ace up. If a line L of pure moves wins from P,
// then a line wins from Q that is L with some moves left out, some runs shortened by cards of
// S, and no move off a home. Proof: keep the invariant "Q_i is P_i with S_i homed" (S_i
// removable, homes whole) and replay L: a move of cards of S only is left out (a move of them
// home shrinks S); a move off a home is left out and its card joins S (it lands in a workspace
// or on top of a column: removable, and Q's home already holds it); a run whose upper cards
// are in S moves in Q without them: its lowest card and the destination are the same, it is
// shorter, and Q has at least P's empty workspaces. Any other move is the same in Q: its
// source holds no card of S (cards of S lie on top of their columns), and its destination is
// no card y of S, since the card going onto y is y's suit one lower, which is home in Q and
// not in S, so the move would come off a home; a move of a card z home finds the same home
// height in Q (a higher one would hold z). Empty columns and workspaces of P are empty in Q.
// P_k is won, so S_k is empty and Q_k = P_k.
//
// Fact 1: a card that may go home can go home at once without losing a win: it lies on top of
// a column or in a workspace with its suit's lower cards home, so {card} is removable.
// Fact 2: no winning line needs a card to leave a home: the lemma with S empty.
//
// Pruning rules, each unable to lose a win:
//  1. Auto-play is folded into every step and its positions are the only ones searched:
//     Fact 1 over and over (each homing is fact 1's case), and the game plays it anyway.
//     Conversely a pure line from an auto-played position becomes a line of the game's steps:
//     its first move is no move home (none is allowed there), and by the lemma the rest of
//     the line shortened still wins after the auto-play that follows, so induction on the
//     line's length.
//  2. No move takes a card off a home (Fact 2), which also drops the home-to-home Ace move
//     that MakeMove carries out as nothing.
//  3. Positions equal under the canonical key are one node: columns are interchangeable
//     (every rule treats each column alike), so are workspaces, and so are homes (above).
//     Reaching a node a second time adds nothing: from equal positions the same lines win.
//  4. Moves whose result equals the position or another move's result under the key are not
//     generated: a workspace card to another workspace, a column's whole content to an empty
//     column, and a card or run to any empty workspace or empty column but the first.
// Nothing else is cut: no move is ever excluded on a guess, so an empty queue is a proof.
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
