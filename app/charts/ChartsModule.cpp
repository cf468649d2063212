/*
 * Exports an unmangled function returning a static table of chart makers, which callers must not
 * free.
 */
#include "app/charts/ChartsModule.h"

#include "app/charts/StatisticsCharts.h"

extern "C" const StatisticsChartMakers* corvane_statistics_charts() {
    static constexpr StatisticsChartMakers MAKERS{&MakeWinRateChart, &MakeStreakChart,
                                                  &MakeMovesChart};
    return &MAKERS;
}
