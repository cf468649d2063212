#include "app/charts/StatisticsCharts.h"

#include <algorithm>
#include <array>

#include <QAreaSeries>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QCoreApplication>
#include <QDateTime>
#include <QLineSeries>

#include "app/charts/ChartScales.h"
#include "persistence/GameLogFigures.h"

namespace {

// More points than a chart has pixels across only cost drawing time.
constexpr size_t MAX_STREAK_POINTS = 800;
// What fits along the axes of a chart at its smallest: 250 by 240 pixels.
constexpr int MOVES_BINS = 6;
constexpr int MAX_TICKS_ACROSS = 4;
constexpr int MAX_WEEK_TICKS = 3;
constexpr int MAX_TICKS_UP = 6;

QChartView* View(QChart* chart, const QString& title) {
    chart->setTitle(title);
    chart->legend()->hide();
    // Room on the right for half the last label across, which stands on the end of the axis.
    chart->setMargins(QMargins(4, 4, 18, 4));
    auto* view = new QChartView(chart);
    view->setRenderHint(QPainter::Antialiasing);
    view->setMinimumSize(250, 240);
    return view;
}

// An axis that draws exactly the scale's ticks, each label on its value.
// A line's points at the ends of the scale are drawn whole inside the padding.
QCategoryAxis* Axis(const ChartScale& scale, const QString& title = {}, bool padded = false) {
    auto* axis = new QCategoryAxis;
    axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    const double pad = padded ? (scale.max - scale.min) * 0.03 : 0;
    axis->setRange(scale.min - pad, scale.max + pad);
    axis->setStartValue(scale.min);
    for (const ChartTick& tick : scale.ticks)
        axis->append(tick.label, tick.at);
    axis->setTitleText(title);
    return axis;
}

void AddAxes(QChart& chart, QAbstractSeries& series, QAbstractAxis* x, QAbstractAxis* y) {
    chart.addAxis(x, Qt::AlignBottom);
    chart.addAxis(y, Qt::AlignLeft);
    series.attachAxis(x);
    series.attachAxis(y);
}

QDate ThisMonday() {
    const QDate today = QDate::currentDate();
    return today.addDays(1 - today.dayOfWeek());
}

// The won games' moves in at most MOVES_BINS bins of a round width starting at a multiple of
// it, so that the bars' edges fall on round numbers.
std::vector<persistence::MovesBin> RoundBins(const std::vector<persistence::GameLogRow>& rows) {
    // One bin: the fewest moves and the most.
    const std::vector<persistence::MovesBin> all = persistence::MovesOfWonGames(rows, 1);
    if (all.empty())
        return {};
    const int64_t low = all.front().from;
    const int64_t high = int64_t{all.front().to} + 1;
    // Bars of one move each only for a few of them, whose labels fit under them.
    const int64_t width =
        high - low > 4 ? std::max<int64_t>(2, RoundStep(low, high, MOVES_BINS)) : 1;
    const int64_t first = FloorTo(low, width);
    std::vector<persistence::MovesBin> bins(
        static_cast<size_t>((high - first + width - 1) / width));
    for (size_t i = 0; i < bins.size(); ++i) {
        bins[i].from = static_cast<int32_t>(first + static_cast<int64_t>(i) * width);
        bins[i].to = static_cast<int32_t>(bins[i].from + width - 1);
    }
    for (const persistence::GameLogRow& row : rows) {
        if (row.outcome == persistence::GameOutcome::Won)
            ++bins[static_cast<size_t>((row.moves - first) / width)].count;
    }
    return bins;
}

}  // namespace

QWidget* MakeWinRateChart(const std::vector<persistence::GameLogRow>& rows) {
    const std::vector<persistence::WeekFigure> weeks = persistence::WinRateByWeek(rows);
    auto* chart = new QChart;
    auto* series = new QLineSeries;
    series->setPointsVisible(weeks.size() < 60);
    for (const persistence::WeekFigure& week : weeks)
        series->append(MidnightMs(week.monday), 100.0 * week.won / week.finished);
    chart->addSeries(series);
    const QDate first = weeks.empty() ? ThisMonday() : weeks.front().monday;
    const QDate last = weeks.empty() ? first : weeks.back().monday;
    ChartScale shares{0, 100, {}};
    for (int share = 0; share <= 100; share += 25)
        shares.ticks.push_back({static_cast<double>(share),
                                QCoreApplication::translate("StatisticsCharts", "%1%").arg(share)});
    AddAxes(*chart, *series,
            Axis(WeekScale(first, last, MAX_WEEK_TICKS),
                 QCoreApplication::translate("StatisticsCharts", "week of")),
            Axis(shares, {}, true));
    return View(chart, QCoreApplication::translate("StatisticsCharts", "Games won per week"));
}

QWidget* MakeStreakChart(const std::vector<persistence::GameLogRow>& rows) {
    const std::vector<persistence::StreakPoint> points = persistence::StreaksOverTime(rows);
    auto* chart = new QChart;
    auto* series = new QLineSeries;
    // A few games are points a player can count; many are a line.
    series->setPointsVisible(points.size() < 60);
    // Each bucket of games keeps its longest winning and losing streak, so no peak is lost.
    const size_t bucket =
        std::max<size_t>(1, (points.size() + MAX_STREAK_POINTS - 1) / (MAX_STREAK_POINTS / 2));
    int32_t low = 0;
    int32_t high = 0;
    for (size_t start = 0; start < points.size(); start += bucket) {
        const size_t end = std::min(points.size(), start + bucket);
        const auto begin = points.begin();
        const auto [lo, hi] = std::minmax_element(
            begin + static_cast<std::ptrdiff_t>(start), begin + static_cast<std::ptrdiff_t>(end),
            [](const auto& a, const auto& b) { return a.streak < b.streak; });
        for (const auto& point : lo <= hi ? std::array{lo, hi} : std::array{hi, lo}) {
            // The nth finished game stands at n.
            series->append(static_cast<qreal>(point - begin + 1), point->streak);
            if (bucket == 1)
                break;
        }
        low = std::min(low, lo->streak);
        high = std::max(high, hi->streak);
    }
    chart->addSeries(series);
    AddAxes(*chart, *series,
            Axis(WholeNumberScale(0, static_cast<int64_t>(points.size()), MAX_TICKS_ACROSS),
                 QCoreApplication::translate("StatisticsCharts", "finished games, in order"), true),
            Axis(WholeNumberScale(std::min(low, -1), std::max(high, 1), MAX_TICKS_UP),
                 QCoreApplication::translate("StatisticsCharts", "wins (+) or losses (-) in a row"),
                 true));
    return View(chart, QCoreApplication::translate("StatisticsCharts", "Streaks over time"));
}

QWidget* MakeMovesChart(const std::vector<persistence::GameLogRow>& rows) {
    const std::vector<persistence::MovesBin> bins = RoundBins(rows);
    const bool oneMoveWide = !bins.empty() && bins.front().from == bins.front().to;
    auto* chart = new QChart;
    // Bars on a scale of moves: one move wide, a bar stands on its number; wider, a bar
    // stands between the first number of its bin and the first of the next, a little in.
    auto* outline = new QLineSeries;
    int most = 0;
    for (const persistence::MovesBin& bin : bins) {
        const double from = oneMoveWide ? bin.from - 0.5 : bin.from;
        const double to = oneMoveWide ? bin.to + 0.5 : bin.to + 1.0;
        const double inset = (to - from) * 0.04;
        outline->append(from + inset, 0);
        outline->append(from + inset, bin.count);
        outline->append(to - inset, bin.count);
        outline->append(to - inset, 0);
        most = std::max(most, bin.count);
    }
    auto* series = new QAreaSeries(outline);
    // An area series does not own the line it fills below.
    outline->setParent(series);
    series->setName(QCoreApplication::translate("StatisticsCharts", "Won games"));
    chart->addSeries(series);
    ChartScale moves;
    if (oneMoveWide) {
        // A move either side, so that a lone bar does not fill the chart.
        moves = {bins.front().from - 1.5, bins.back().from + 1.5, {}};
        for (const persistence::MovesBin& bin : bins)
            moves.ticks.push_back({static_cast<double>(bin.from), QString::number(bin.from)});
    } else if (!bins.empty()) {
        moves = {static_cast<double>(bins.front().from), bins.back().to + 1.0, {}};
        // Edges are named a few bars apart, fewer of them when their names are long, so that
        // the names do not run together.
        const int64_t width = int64_t{bins.front().to} - bins.front().from + 1;
        const auto largest = static_cast<int64_t>(std::max(-moves.min, moves.max));
        const auto edgeAt = [&](size_t edge) {
            return edge < bins.size() ? int64_t{bins[edge].from} : bins.back().to + int64_t{1};
        };
        qsizetype longest = 0;
        for (size_t edge = 0; edge <= bins.size(); ++edge)
            longest = std::max(longest, RoundLabel(edgeAt(edge), width, largest).size());
        const size_t gaps = longest > 3 ? 2 : 3;
        const size_t every = (bins.size() + gaps - 1) / gaps;
        for (size_t edge = 0; edge <= bins.size(); edge += every) {
            moves.ticks.push_back(
                {static_cast<double>(edgeAt(edge)), RoundLabel(edgeAt(edge), width, largest)});
        }
    }
    QCategoryAxis* x = Axis(moves, QCoreApplication::translate("StatisticsCharts", "moves"));
    // Without a won game there is nothing to count along it.
    x->setVisible(!bins.empty());
    AddAxes(*chart, *series, x,
            Axis(WholeNumberScale(0, std::max(most, 1), MAX_TICKS_UP),
                 QCoreApplication::translate("StatisticsCharts", "won games")));
    return View(chart, QCoreApplication::translate("StatisticsCharts", "Moves per won game"));
}
