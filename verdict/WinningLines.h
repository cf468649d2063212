#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "game/UndoStep.h"
#include "game/solver/Solver.h"

// The winning lines the solver has found for one game, each filed by every table along it,
// so that a player who makes the line's next move (or reaches one of its tables any other
// way) is still on it: the next hint is the line's next move, found without a search.
// The table a legal move leaves, auto-play after it; nothing when the move is not legal there.
std::optional<solver::Table> TableAfter(const solver::Table& table, const UndoStep& step);

class WinningLines {
  public:
    // Files a line that wins from `table`: each table it passes, after each move and the
    // game's auto-play, with the moves left from there. A table on an older line too is then
    // filed with the newer one.
    void Add(const solver::Table& table, const std::vector<UndoStep>& line);
    // The moves left of the newest line through this table, or through the table auto-play
    // leaves of it (when auto-play is off the player sends the cards home).
    std::optional<std::vector<UndoStep>> From(const solver::Table& table) const;
    // Whether a line passes this very table.
    bool Passes(const solver::Table& table) const;

  private:
    struct At {
        size_t line = 0;
        size_t made = 0;  // the line's moves made to reach the table
    };
    std::vector<std::vector<UndoStep>> m_lines;
    std::unordered_map<std::string, At> m_tables;  // by Key()
};
