#include "persistence/GameLogFigures.h"

#include <algorithm>
#include <ctime>
#include <map>

#include <QDateTime>

namespace persistence {

namespace {

bool IsFinished(const GameLogRow& row) {
    return row.outcome != GameOutcome::Open && row.endedAt.has_value();
}

// The local week a time falls in. QDateTime looks the time zone up for every conversion (a
// file-system call each), which for a large log takes longer than drawing the window: so
// localtime_r gives the week of one time, and that week's bounds serve the rows well inside
// it, an hour in from each end, as a change of daylight saving time moves them by that much.
class Weeks {
  public:
    QDate MondayOf(int64_t seconds) {
        if (seconds >= m_from && seconds < m_to)
            return m_monday;
        const std::time_t t = static_cast<std::time_t>(seconds);
        std::tm local{};
        if (!localtime_r(&t, &local))
            return QDateTime::fromSecsSinceEpoch(seconds).date();
        const int daysSinceMonday = (local.tm_wday + 6) % 7;
        m_monday =
            QDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday).addDays(-daysSinceMonday);
        const int64_t weekStart = seconds -
                                  (local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec) -
                                  int64_t{daysSinceMonday} * 86400;
        m_from = weekStart + 3600;
        m_to = weekStart + 7 * 86400 - 3600;
        return m_monday;
    }

  private:
    QDate m_monday;
    int64_t m_from = 0;
    int64_t m_to = 0;
};

}  // namespace

std::vector<WeekFigure> WinRateByWeek(const std::vector<GameLogRow>& rows) {
    std::map<QDate, WeekFigure> weeks;
    Weeks calendar;
    for (const GameLogRow& row : rows) {
        if (!IsFinished(row))
            continue;
        WeekFigure& week = weeks[calendar.MondayOf(*row.endedAt)];
        ++week.finished;
        week.won += row.outcome == GameOutcome::Won ? 1 : 0;
    }
    std::vector<WeekFigure> figures;
    figures.reserve(weeks.size());
    for (auto& [monday, week] : weeks) {
        week.monday = monday;
        figures.push_back(week);
    }
    return figures;
}

std::vector<StreakPoint> StreaksOverTime(const std::vector<GameLogRow>& rows) {
    std::vector<const GameLogRow*> finished;
    for (const GameLogRow& row : rows) {
        if (IsFinished(row))
            finished.push_back(&row);
    }
    std::stable_sort(finished.begin(), finished.end(),
                     [](const auto* a, const auto* b) { return *a->endedAt < *b->endedAt; });
    std::vector<StreakPoint> points;
    points.reserve(finished.size());
    int32_t streak = 0;
    for (const GameLogRow* row : finished) {
        if (row->outcome == GameOutcome::Won)
            streak = streak > 0 ? streak + 1 : 1;
        else
            streak = streak < 0 ? streak - 1 : -1;
        points.push_back({*row->endedAt, streak});
    }
    return points;
}

std::vector<MovesBin> MovesOfWonGames(const std::vector<GameLogRow>& rows, int maxBins) {
    std::vector<int32_t> moves;
    for (const GameLogRow& row : rows) {
        if (row.outcome == GameOutcome::Won)
            moves.push_back(row.moves);
    }
    if (moves.empty() || maxBins < 1)
        return {};
    const auto [low, high] = std::minmax_element(moves.begin(), moves.end());
    const int64_t span = int64_t{*high} - *low + 1;
    const int64_t width = (span + maxBins - 1) / maxBins;
    std::vector<MovesBin> bins(static_cast<size_t>((span + width - 1) / width));
    for (size_t i = 0; i < bins.size(); ++i) {
        bins[i].from = static_cast<int32_t>(*low + static_cast<int64_t>(i) * width);
        bins[i].to = static_cast<int32_t>(std::min<int64_t>(bins[i].from + width - 1, *high));
    }
    for (const int32_t m : moves)
        ++bins[static_cast<size_t>((int64_t{m} - *low) / width)].count;
    return bins;
}

}  // namespace persistence
