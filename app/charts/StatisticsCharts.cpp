#include "app/charts/StatisticsCharts.h"

#include <algorithm>
#include <array>

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QDateTime>
#include <QDateTimeAxis>
#include <QLineSeries>
#include <QValueAxis>

#include "persistence/GameLogFigures.h"

namespace {

// More points than a chart has pixels across only cost drawing time.
constexpr size_t MAX_STREAK_POINTS = 800;
constexpr int MOVES_BINS = 8;

QChartView* View(QChart* chart, const QString& title) {
    chart->setTitle(title);
    chart->legend()->hide();
    chart->setMargins(QMargins(4, 4, 4, 4));
    auto* view = new QChartView(chart);
    view->setRenderHint(QPainter::Antialiasing);
    view->setMinimumSize(290, 240);
    return view;
}

void AddAxes(QChart& chart, QAbstractSeries& series, QAbstractAxis* x, QAbstractAxis* y) {
    chart.addAxis(x, Qt::AlignBottom);
    chart.addAxis(y, Qt::AlignLeft);
    series.attachAxis(x);
    series.attachAxis(y);
}

QDateTimeAxis* TimeAxis(int64_t firstMs, int64_t lastMs) {
    auto* axis = new QDateTimeAxis;
    axis->setFormat(QStringLiteral("d MMM"));
    axis->setTickCount(4);
    // One day either side, so a single point still has a span to stand in.
    axis->setRange(QDateTime::fromMSecsSinceEpoch(firstMs - 86400000),
                   QDateTime::fromMSecsSinceEpoch(lastMs + 86400000));
    return axis;
}

}  // namespace

QWidget* MakeWinRateChart(const std::vector<persistence::GameLogRow>& rows) {
    const std::vector<persistence::WeekFigure> weeks = persistence::WinRateByWeek(rows);
    auto* chart = new QChart;
    auto* series = new QLineSeries;
    series->setPointsVisible(weeks.size() < 60);
    for (const persistence::WeekFigure& week : weeks)
        series->append(static_cast<qreal>(QDateTime(week.monday, QTime(0, 0)).toMSecsSinceEpoch()),
                       100.0 * week.won / week.finished);
    chart->addSeries(series);
    const int64_t first = weeks.empty()
                              ? QDateTime::currentMSecsSinceEpoch()
                              : QDateTime(weeks.front().monday, QTime(0, 0)).toMSecsSinceEpoch();
    const int64_t last =
        weeks.empty() ? first : QDateTime(weeks.back().monday, QTime(0, 0)).toMSecsSinceEpoch();
    QDateTimeAxis* x = TimeAxis(first, last);
    auto* y = new QValueAxis;
    y->setRange(0, 100);
    y->setLabelFormat(QStringLiteral("%d%%"));
    AddAxes(*chart, *series, x, y);
    return View(chart, QStringLiteral("Games won per week"));
}

QWidget* MakeStreakChart(const std::vector<persistence::GameLogRow>& rows) {
    const std::vector<persistence::StreakPoint> points = persistence::StreaksOverTime(rows);
    auto* chart = new QChart;
    auto* series = new QLineSeries;
    // Each bucket of games keeps its longest winning and losing streak, so no peak is lost.
    const size_t bucket =
        std::max<size_t>(1, (points.size() + MAX_STREAK_POINTS - 1) / (MAX_STREAK_POINTS / 2));
    int32_t low = 0;
    int32_t high = 0;
    for (size_t start = 0; start < points.size(); start += bucket) {
        const size_t end = std::min(points.size(), start + bucket);
        const auto [lo, hi] =
            std::minmax_element(points.begin() + static_cast<std::ptrdiff_t>(start),
                                points.begin() + static_cast<std::ptrdiff_t>(end),
                                [](const auto& a, const auto& b) { return a.streak < b.streak; });
        for (const auto& point : lo <= hi ? std::array{*lo, *hi} : std::array{*hi, *lo}) {
            series->append(static_cast<qreal>(point.endedAt) * 1000, point.streak);
            if (bucket == 1)
                break;
        }
        low = std::min(low, lo->streak);
        high = std::max(high, hi->streak);
    }
    chart->addSeries(series);
    const int64_t first =
        points.empty() ? QDateTime::currentMSecsSinceEpoch() : points.front().endedAt * 1000;
    const int64_t last = points.empty() ? first : points.back().endedAt * 1000;
    QDateTimeAxis* x = TimeAxis(first, last);
    auto* y = new QValueAxis;
    y->setRange(std::min(low, -1) - 1, std::max(high, 1) + 1);
    y->applyNiceNumbers();
    y->setLabelFormat(QStringLiteral("%d"));
    y->setTitleText(QStringLiteral("wins (+) or losses (-) in a row"));
    AddAxes(*chart, *series, x, y);
    return View(chart, QStringLiteral("Streaks over time"));
}

QWidget* MakeMovesChart(const std::vector<persistence::GameLogRow>& rows) {
    const std::vector<persistence::MovesBin> bins = persistence::MovesOfWonGames(rows, MOVES_BINS);
    auto* chart = new QChart;
    auto* set = new QBarSet(QStringLiteral("Won games"));
    QStringList categories;
    int most = 0;
    for (const persistence::MovesBin& bin : bins) {
        *set << bin.count;
        most = std::max(most, bin.count);
        // The first number of each bar's range: a range's text would not fit under it.
        categories << QString::number(bin.from);
    }
    auto* series = new QBarSeries;
    series->setBarWidth(0.9);
    series->append(set);
    chart->addSeries(series);
    auto* x = new QBarCategoryAxis;
    x->append(categories);
    x->setTitleText(QStringLiteral("moves, from"));
    auto* y = new QValueAxis;
    y->setRange(0, std::max(most, 1));
    y->applyNiceNumbers();
    y->setLabelFormat(QStringLiteral("%d"));
    y->setTitleText(QStringLiteral("won games"));
    AddAxes(*chart, *series, x, y);
    return View(chart, QStringLiteral("Moves per won game"));
}
