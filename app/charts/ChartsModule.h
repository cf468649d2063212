#pragma once

#include <vector>

#include "persistence/GameLogRow.h"

class QWidget;

// The charts module (Qt Charts, loaded when the Statistics window first draws its charts):
// its one entry point, looked up by name, hands out the three chart makers.
struct StatisticsChartMakers {
    using Make = QWidget* (*)(const std::vector<persistence::GameLogRow>& rows);
    Make winRate;
    Make streaks;
    Make moves;
};
extern "C" const StatisticsChartMakers* corvane_statistics_charts();
constexpr const char* STATISTICS_CHARTS_ENTRY = "corvane_statistics_charts";
