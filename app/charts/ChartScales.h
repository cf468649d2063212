#pragma once

#include <cstdint>
#include <vector>

#include <QDate>
#include <QString>

// The scales of the statistics charts' axes: a range and the ticks in it, each at a value a
// player can read off its label (a whole number or the Monday of a week), few enough that
// neighbouring labels stay apart at the smallest size of a chart.
struct ChartTick {
    double at = 0;
    QString label;
};

struct ChartScale {
    double min = 0;
    double max = 0;
    std::vector<ChartTick> ticks;
};

// The largest multiple of step at or below value, for negative values too.
int64_t FloorTo(int64_t value, int64_t step);

// A tick's label on a scale of round steps reaching `largest` either way: in millions ("20M")
// or thousands ("50k") when the steps are whole ones of them and the scale reaches ten of them,
// as a long label at the end of an axis is cut short.
QString RoundLabel(int64_t value, int64_t step, int64_t largest);

// The smallest round step (1, 2, 5, 10, 20, 25, 50, ...) that covers lo..hi in at most maxSteps.
int64_t RoundStep(int64_t lo, int64_t hi, int maxSteps);

// Whole numbers from a round number at or below lo to one at or above hi, at a round step,
// at most maxTicks of them, labelled as RoundLabel says; a range of one number widens to two
// ticks.
ChartScale WholeNumberScale(int64_t lo, int64_t hi, int maxTicks);

// Weeks from the one of firstMonday to the one of lastMonday, each week standing half a week
// either side of its Monday (the time in milliseconds since 1970, local midnight); the ticks
// are Mondays, a whole number of weeks apart, at most maxTicks of them.
ChartScale WeekScale(QDate firstMonday, QDate lastMonday, int maxTicks);

// The milliseconds since 1970 of a day's local midnight, where a week's point is drawn.
double MidnightMs(QDate day);
