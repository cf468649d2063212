#pragma once

#include <vector>

#include "persistence/GameLogRow.h"

class QWidget;

// The three charts of the Statistics window, each a chart view drawn from the log's rows:
// the share of finished games won per week, the running streak after each finished game,
// and how many moves the won games took.
QWidget* MakeWinRateChart(const std::vector<persistence::GameLogRow>& rows);
QWidget* MakeStreakChart(const std::vector<persistence::GameLogRow>& rows);
QWidget* MakeMovesChart(const std::vector<persistence::GameLogRow>& rows);
