#pragma once

#include <cstdint>
#include <vector>

#include <QDate>

#include "persistence/GameLogRow.h"

// The figures the statistics charts draw, worked out from the rows of the log. Only finished
// games count; a game counts at the time it ended, in the local time zone.
namespace persistence {

struct WeekFigure {
    QDate monday;  // the week's first day
    int won = 0;
    int finished = 0;
    bool operator==(const WeekFigure&) const = default;
};
// Every week from the first finished game's to the last one's, in order; weeks without a
// game are left out.
std::vector<WeekFigure> WinRateByWeek(const std::vector<GameLogRow>& rows);

struct StreakPoint {
    int64_t endedAt = 0;
    int32_t streak = 0;  // after this game: +n the nth win in a row, -n the nth loss
    bool operator==(const StreakPoint&) const = default;
};
// The running streak after each finished game, in the order the games ended.
std::vector<StreakPoint> StreaksOverTime(const std::vector<GameLogRow>& rows);

struct MovesBin {
    int32_t from = 0;  // moves from..to, both included
    int32_t to = 0;
    int count = 0;
    bool operator==(const MovesBin&) const = default;
};
// The player's moves of the won games in at most maxBins bins of equal width, from the bin of
// the fewest moves to that of the most; empty without a won game.
std::vector<MovesBin> MovesOfWonGames(const std::vector<GameLogRow>& rows, int maxBins);

}  // namespace persistence
