/*
 * Picks round steps for chart axes and places labelled ticks on them. FloorTo and CeilTo snap a
 * range outwards to multiples of a step, RoundStep tries growing steps until few enough cover the
 * range, and the number and year ticks build on these. WeekScale tries steps in weeks first and
 * turns to years when none of those fits.
 */
#include "app/charts/ChartScales.h"

#include <algorithm>

#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>

int64_t FloorTo(int64_t value, int64_t step) {
    // Division truncates towards zero, so a negative value with a remainder needs one step more:
    // for -7 and 5, q is -1 and the result -10. The step must be positive.
    const int64_t q = value / step;
    return (value % step != 0 && value < 0 ? q - 1 : q) * step;
}

namespace {

int64_t CeilTo(int64_t value, int64_t step) {
    return -FloorTo(-value, step);
}

}  // namespace

QString RoundLabel(int64_t value, int64_t step, int64_t largest) {
    for (const auto& [unit, suffix] : {std::pair<int64_t, char>{1000000, 'M'}, {1000, 'k'}}) {
        // Millions are tried first. A step of 500000 is not a whole million, so 1500000 reads
        // "1500k"; zero gets no suffix.
        if (step % unit == 0 && largest >= 10 * unit)
            return QString::number(value / unit) +
                   (value != 0 ? QString(QLatin1Char(suffix)) : QString());
    }
    return QString::number(value);
}

int64_t RoundStep(int64_t lo, int64_t hi, int maxSteps) {
    for (int64_t power = 1;; power *= 10) {
        // A quarter of the next power too: 25, 250, ... (for 1 it is 2 again).
        for (const int64_t step : {power, 2 * power, power * 10 / 4, 5 * power}) {
            // For 0 to 130 in at most 5 steps, 25 needs 6 and 50 needs 3, so 50 is returned. A
            // range with zero strictly inside takes two steps at any size, so maxSteps must be at
            // least 2 there, or no step ever fits.
            if ((CeilTo(hi, step) - FloorTo(lo, step)) / step <= maxSteps)
                return step;
        }
    }
}

ChartScale WholeNumberScale(int64_t lo, int64_t hi, int maxTicks) {
    if (hi <= lo)
        hi = lo + 1;
    // One step fewer than ticks, as both ends carry a tick.
    const int64_t step = RoundStep(lo, hi, std::max(1, maxTicks - 1));
    ChartScale scale;
    scale.min = static_cast<double>(FloorTo(lo, step));
    scale.max = static_cast<double>(CeilTo(hi, step));
    const auto largest = static_cast<int64_t>(std::max(-scale.min, scale.max));
    for (int64_t value = FloorTo(lo, step); value <= CeilTo(hi, step); value += step)
        scale.ticks.push_back({static_cast<double>(value), RoundLabel(value, step, largest)});
    return scale;
}

double MidnightMs(QDate day) {
    return static_cast<double>(QDateTime(day, QTime(0, 0)).toMSecsSinceEpoch());
}

namespace {

QDate FirstMondayOf(int year) {
    const QDate first(year, 1, 1);
    // Days count from Monday as 1: a Wednesday start adds 5 days, a Sunday 1, and a Monday 0
    // thanks to the remainder.
    return first.addDays((8 - first.dayOfWeek()) % 7);
}

// Beyond a year the ticks are the first Monday of every year, or of every second or fifth.
void AddYearTicks(ChartScale& scale, QDate firstMonday, QDate lastMonday, int maxTicks) {
    // The comparison adds 1 when the range begins after its year's first Monday, since that tick
    // would lie left of the axis.
    const int firstYear = firstMonday.year() + (firstMonday > FirstMondayOf(firstMonday.year()));
    const int lastYear = lastMonday.year();
    const int64_t step = RoundStep(firstYear, lastYear, std::max(1, maxTicks - 1));
    for (int64_t year = CeilTo(firstYear, step); year <= lastYear; year += step) {
        const QDate monday = FirstMondayOf(static_cast<int>(year));
        scale.ticks.push_back({MidnightMs(monday), QString::number(year)});
    }
}

}  // namespace

ChartScale WeekScale(QDate firstMonday, QDate lastMonday, int maxTicks) {
    // A last Monday before the first counts as 0 weeks, which still gives one tick.
    const int64_t lastWeek = std::max<int64_t>(0, firstMonday.daysTo(lastMonday) / 7);
    ChartScale scale;
    scale.min = MidnightMs(firstMonday.addDays(-3)) - 12 * 3600 * 1000.0;
    scale.max = MidnightMs(lastMonday.addDays(3)) + 12 * 3600 * 1000.0;
    // Weeks by their day and month; quarters, whose labels are longer, by month and year.
    struct Steps {
        std::initializer_list<int64_t> weeks;
        int maxTicks;
        const char* format;
    };
    // A translation names the locale its month names come from; English writes them as C does.
    const QLocale locale(
        QCoreApplication::translate("StatisticsCharts", "C", "the locale of the dates' words"));
    for (const Steps& steps :
         {Steps{{1, 2, 4, 8}, maxTicks, QT_TRANSLATE_NOOP("StatisticsCharts", "d MMM")},
          Steps{{13, 26}, maxTicks - 1, QT_TRANSLATE_NOOP("StatisticsCharts", "MMM yyyy")}}) {
        for (const int64_t step : steps.weeks) {
            // Week 0 has a tick too, hence the 1. With lastWeek 10 and three ticks allowed, steps
            // 1 and 2 give 11 and 6, and step 4 fits with weeks 0, 4 and 8.
            if (lastWeek / step + 1 > steps.maxTicks)
                continue;
            for (int64_t week = 0; week <= lastWeek; week += step) {
                // Counting in calendar days keeps each tick on local midnight across a clock
                // change.
                const QDate monday = firstMonday.addDays(7 * week);
                scale.ticks.push_back(
                    {MidnightMs(monday),
                     locale.toString(
                         monday, QCoreApplication::translate("StatisticsCharts", steps.format))});
            }
            return scale;
        }
    }
    AddYearTicks(scale, firstMonday, lastMonday, maxTicks);
    return scale;
}
