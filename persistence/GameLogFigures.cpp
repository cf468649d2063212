#include "persistence/GameLogFigures.h"

#include <algorithm>
#include <map>

#include <QDateTime>

namespace persistence {

namespace {

bool IsFinished(const GameLogRow& row) {
    return row.outcome != GameOutcome::Open && row.endedAt.has_value();
}

QDate MondayOf(int64_t seconds) {
    const QDate day = QDateTime::fromSecsSinceEpoch(seconds).date();
    return day.addDays(1 - day.dayOfWeek());
}

}  // namespace

std::vector<WeekFigure> WinRateByWeek(const std::vector<GameLogRow>& rows) {
    std::map<QDate, WeekFigure> weeks;
    for (const GameLogRow& row : rows) {
        if (!IsFinished(row))
            continue;
        WeekFigure& week = weeks[MondayOf(*row.endedAt)];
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
