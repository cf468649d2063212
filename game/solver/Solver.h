#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <vector>

#include "game/CardCode.h"
#include "game/PileId.h"
#include "game/UndoStep.h"

class CCorvaneDoc;

// The exact solver: decides whether a table can still be won, with a winning line of
// player moves when it can. Plain C++, no global state; one call may run on any thread.
namespace solver {

// The 18 piles as the game holds them (homes 0-3, workspaces 4-7, columns 8-17), each
// listed from its bottom card up; a workspace holds at most one card.
struct Table {
    std::array<std::vector<CardCode>, PILE_COUNT> piles;
};

// The table of a game as it stands now.
Table TableOf(const CCorvaneDoc& doc);

enum class Verdict {
    Winnable,     // the moves below win
    NotWinnable,  // proven: the search was complete
    Unknown,      // a limit ran out, or the search was cancelled
};

// "winnable", "unwinnable" or "unknown", as corvane-solve writes a verdict.
const char* VerdictName(Verdict verdict);

// The defaults decide every deal 1..10000 with room to spare.
struct Limits {
    uint64_t maxNodes = 2'000'000;
    uint64_t maxMegabytes = 256;
};

struct Result {
    Verdict verdict = Verdict::Unknown;
    // With Winnable: player moves (m_auto 0), each one a move the game allows on the table
    // the moves before it, followed by the game's auto-play, have left; together they bring
    // every card home.
    std::vector<UndoStep> moves;
    uint64_t nodes = 0;      // positions expanded
    uint64_t peakBytes = 0;  // the most the search's tables held
};

// The table of game number gameNumber as the game deals it (0 too, a number the program itself
// draws), after the opening auto-play.
Table DealtTable(int32_t gameNumber);

// Decides the table. A table that is not one whole deck (each card once, homes built from the
// Ace up, a workspace holding at most one card) or that no game can reach (a column that could
// outgrow the solver's) is Unknown. The moves assume the game's auto-play is on: a table it
// has not finished with starts with the first card it would move. When cancel is given and
// turns true, the search stops within a few milliseconds and answers Unknown.
Result Solve(const Table& table, const Limits& limits, const std::atomic<bool>* cancel = nullptr);

}  // namespace solver
