#pragma once

#include <optional>
#include <vector>

#include "game/UndoStep.h"
#include "game/solver/Solver.h"
#include "verdict/WinningLines.h"

class CCorvaneDoc;

// What the solver has said about the positions of one game's history, and what it must be
// asked next. Position i is the table after the first i steps of the history (the undo
// index); each answer is kept with the table it was about, so an answer is used only while
// the game's history still leads to that very table (after an undo, a new move, a restore).
//
// Along one history a lost table never becomes winnable again: every table reached from an
// unwinnable one is unwinnable too. So a table after a lost one needs no search, and once the
// current table is proven lost, the move that lost it lies between the last winnable
// position and the first unwinnable one; a few more answers found by halving that stretch
// name it exactly. Auto-play's steps never change a verdict, so the position right after a
// player's move shares the verdict of the table its auto-play leaves: the move just made is
// named without another search.
//
// A winning line found for one table serves every table along it: while the player follows
// it, the current table is winnable with the rest of that line, and nothing is searched.
class VerdictTracker {
  public:
    enum class State {
        Thinking,     // the current table is being solved
        Winnable,     // `line` wins from the current table
        NotWinnable,  // lost since the deal, or the losing move is still looked for (`need`)
                      // or cannot be named
        Lost,         // winnable before move `lostAtMove`, lost since
        Unknown,      // the solver's limits ran out on the current table
    };
    struct Assessment {
        State state = State::Thinking;
        int lostAtMove = 0;          // with Lost: the position right after that move
        std::vector<UndoStep> line;  // with Winnable: the winning line from here
        std::optional<int> need;     // the position the solver must decide next
        solver::Table needTable;     // its table
    };

    // Reads the game as it stands now against what is known.
    Assessment Assess(const CCorvaneDoc& doc) const;
    // An answer about the table of one position.
    void Remember(int position, solver::Table table, solver::Result result);
    // Whether the solver has ever proven a table of this game winnable.
    bool EverWinnable() const { return m_everWinnable; }
    // The winning lines found so far, by every table along them.
    const WinningLines& Lines() const { return m_lines; }
    // Files a line found for a table no position has reached (yet).
    void RememberLine(const solver::Table& table, const std::vector<UndoStep>& line) {
        m_lines.Add(table, line);
    }

  private:
    struct Known {
        solver::Table table;
        solver::Result result;
    };
    // The answer for position i while it still is about `table`.
    const Known* Find(int position, const solver::Table& table) const;

    std::vector<std::optional<Known>> m_known;  // by position
    WinningLines m_lines;
    bool m_everWinnable = false;
};

// The table the game showed at history position `position` (0 .. the undo index), found by
// taking the applied steps back from the current table. Null when a recorded step does not
// fit the table it would be taken back from (a damaged restored history).
std::optional<solver::Table> TableAtPosition(const CCorvaneDoc& doc, int position);
