#pragma once

#include "game/solver/Position.h"

// A lower bound on par (see Par.h) that A* may rely on: never more than the moves a position
// still needs.
//
// Terms. A column's cards are its "stayers" while no move has taken them off it; the stayers of
// a column are always its bottom cards, in their order (cards join a column only on top). A
// run is a column's cards of one suit descending by one, upwards; a maximal run is one that no
// adjacent card extends. A card is blocked when a lower card of its suit lies below it in its
// column: it cannot go home before that card, which cannot leave before it, so it must be moved.
// In a run the cards above a blocked card are blocked too, so a maximal run holds a blocked card
// exactly when its top card is blocked.
//
// The relaxation. Take a position and let one move take off the top of a column any run of its
// stayers, which from then on goes home as soon as its suit reaches it (a "free" card, as are the
// cards in the workspaces now); the stayers go home as in the game, when on top and next for
// their suit. A real line from the position is one such line at most as long: each real move
// that takes stayers off a column takes one run of them (stayers leave only from the top, and
// cards moved together formed a run), and by induction the relaxed line has then every free
// card home or free, and every stayer the real line homed home. Moves that take no stayers
// cost nothing in the relaxation. So the least relaxed line is a lower bound, and so is any
// lower bound of it:
//  - Every maximal run with a blocked card needs a move of its own (a move takes stayers of one
//    maximal run, and a blocked card cannot go home unmoved): `blocked runs`.
//  - A blocked run of two or more cards whose lowest card's successor lies in a workspace or
//    below it in its column cannot move in one move onto it (it is on no column's top then):
//    it takes a second move of its own, or the successor a move out of its workspace, which
//    takes no stayers: `splits`.
//  - Crossings. Stayers x and z of two columns cross when below x lies a lower card w of z's
//    suit and below z a lower card y of x's suit: unmoved, x goes home after y, y leaves after
//    z, z goes home after w, w leaves after x: so a move takes x or z. Runs that cross
//    (neither blocked) are paired off greedily; the pairs, run-disjoint, need a move each,
//    none of them a blocked run's: `pairs`. More broadly the runs a line moves cover every
//    crossing, each by a move of its own, so run-disjoint parts of the crossings need as many
//    moves as their least covers. A pair with a run the pairing left out that crosses both its
//    runs (three runs each crossing both others), or that crosses one of them while the other
//    crosses another run left out (a chain of four paired from its middle), has a least cover
//    of two: such pairs, apart from one another, count two, and their runs left out count as
//    paid for below with the rest.
//  - Taking more cards off never makes the relaxed rest longer (a free card is never in the
//    way), so the relaxed position where every run already paid for (blocked, in a pair, or
//    left out by the pairing but counted with one) has moved as soon as it is on top, and
//    auto-play has done all it can, is at least as far on as any relaxed line with as many
//    other moves.
//    When that position is stuck with no such run on top, every line needs a move of another
//    run; taking off every column's top run at once is again at least as far on. The number of
//    such rounds until all is home adds to `blocked runs` + `splits` + `pairs`.
//  - A blocked run of two or more cards whose lowest card's successor is a stayer of another
//    column moves in one move only once that successor is on top or has moved (a King run:
//    once a column is empty, in the relaxation too then); until then the relaxation leaves it
//    where it is. A line that moves it sooner splits it: that move is then
//    counted as one of the run's moves beyond its last, which a round pays for (its last move
//    stays the one `blocked runs` counts; a round takes every top run, so it is no less far on).
//  - The terms above count moves that take stayers, but for `splits`, which may count a successor's
//    move out of its workspace instead. A move out of a workspace takes no stayers: `exits` is 1
//    when every line makes one and no split run's successor lies in a workspace. Take a line that
//    makes none: its workspaces' cards leave only home, so while k of them hold cards at most 4 - k
//    more can go there, and a run moves as one of at most 5 - k cards; onto a column it moves whole
//    (else its lowest card's successor lies under it), onto that successor on top of a column, or
//    as a King's run into an empty column. Follow instead worlds in which a card moved onto a
//    column lies on nothing, every such move is made as soon as allowed (none is ever taken away),
//    auto-play runs as in the relaxation, and which branch on the top card that goes into a
//    workspace whenever one is free. By induction on the line one branch stays at least as far on:
//    every stayer the line has moved is gone there too, every card it has homed is home, and the
//    branch's workspaces hold no card the line's do not (so as much room). Each move of the line is
//    then possible there or made already: a successor on top is there a stayer on top or a moved
//    card, an empty column is empty of stayers, a card put into a workspace is a top or gone. So
//    when no branch wins, every line makes a move out of a workspace. Cards put into workspaces one
//    after another with nothing happening between are tried in one order only, the lower card
//    first: the world is the same, and where the lower card's entry lets something happen before
//    the other's, that branch is followed in full. Asked only with three or four workspaces full,
//    and within a budget of worlds (beyond it, 0).
//  - No line wins at all when the four workspaces are full, the world above is at rest, and no
//    card can leave a workspace in it (onto its successor on top of a column or moved, a King
//    into an empty column). Let the worlds also move such a card, onto nothing: the induction
//    then holds for lines with moves out of workspaces too. A card the line takes out of a
//    workspace is gone there already, or in a workspace there and its move allowed: its
//    successor on top of a column in the line is there a stayer on top or a moved card (in no
//    workspace, as the line's hold it not; not home, as the card itself is not), and an empty
//    column is empty of stayers. This world allows no move of any kind, so every line stays no
//    further on than it, which is not won: the bound is then `NO_LINE_BOUND` or more, whatever
//    the splits count.
namespace solver {

// The bound is this or more at a position from which it finds that no line wins: more than any
// line from another one needs.
constexpr int NO_LINE_BOUND = 100;

int ParBound(const Position& position);

}  // namespace solver
