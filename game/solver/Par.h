#pragma once

#include <atomic>
#include <cstdint>
#include <vector>

#include "game/solver/ParLimits.h"
#include "game/solver/Solver.h"

// Par: the least number of player moves that wins a table, the game's auto-play running after
// each of them for free and a run moved at once counting one. Found by A* over the positions
// auto-play leaves, with the admissible bound of ParBound.h, and proven: the answer is exact
// unless a limit ran out first.
//
// Terms as in Search.h. A step is one legal player move followed by auto-play; par(P) is the
// least number of steps from P to the won position. Auto-play homes every card that may go home,
// so a position it leaves has no move to a home.
//
// Moves left out, each unable to make the shortest line any shorter:
//  1. Symmetry. Renaming the columns among themselves, the workspaces among themselves, or the
//     homes among themselves maps legal moves onto legal moves and auto-play onto auto-play (it
//     looks at a home only through the suit and height it holds), so positions with one
//     canonical key have one par: the search files each key once, and of moves whose results
//     share a key it makes one. A King or King run goes into the first empty column only, a card
//     into the first empty workspace only; a workspace card to another workspace, and a column's
//     whole content into an empty column, reach the key they started from: a line that makes
//     such a move is one step longer than the line without it.
//  2. No card off a home. The card lands on a column (on its successor, or a King into an empty
//     column) or in a workspace, on top of a pile, and is the lowest card its suit lacks at home;
//     auto-play had finished before, so it is the only card that may go home, and auto-play takes
//     it straight back (perhaps to another empty home): the key is the one the step started from.
//  3. Auto-play itself is part of every step, as the game plays it: no choice is lost.
// Nothing else is cut. The winnability search's rules that force moves (stack a workspace card
// as soon as it can, a King into an empty column at once, single cards into the workspaces only
// as a spread) do make lines longer, and are not used.
//
// The search. Positions are expanded in order of g + h, g the steps that reached them and h
// ParBound (never more than par). The bound is not consistent, so a position reached again by
// fewer steps is queued again. A won position reached in g steps is a line of g; the search
// stops when the least g + h in the queue is no less than the best line: every unexpanded
// position then lies on no shorter line, so that line's length is par. The winnability
// search's line, when it has one, starts the search as its best line, so the queue holds only
// positions that could beat it.
namespace solver {

enum class ParKind {
    Proven,       // `par` is the least number of moves; `moves` wins in that many
    AtMost,       // a limit ran out: `moves` wins in `par` moves, no fewer is proven
    NotWinnable,  // no line wins
    Unknown,      // a limit ran out before any line was found, or the table is unusable
};

struct ParResult {
    ParKind kind = ParKind::Unknown;
    int par = 0;  // with Proven and AtMost
    // With Proven and AtMost: `par` player moves (m_auto 0), each legal on the table the
    // moves before it and the game's auto-play leave, the last of them winning.
    std::vector<UndoStep> moves;
    int lowerBound = 0;  // no line wins in fewer moves
    uint64_t nodes = 0;  // positions expanded by both searches
};

// The par of the table, taken as the game's auto-play leaves it: a table auto-play has not
// finished with is Unknown, as is a table Solve cannot load. When cancel is given and turns
// true, the search stops within a few milliseconds with what it has.
ParResult Par(const Table& table, const ParLimits& limits,
              const std::atomic<bool>* cancel = nullptr);
// The same with Solve's answer for the table already at hand.
ParResult Par(const Table& table, const Result& solved, const ParLimits& limits,
              const std::atomic<bool>* cancel = nullptr);

}  // namespace solver
