// The Statistics window's three charts as a player reads them: every axis has distinct ticks
// that match the data and do not run into each other, for an empty log, one game, one day of
// games and a long history.
#include <QApplication>
#include <QBarCategoryAxis>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QDateTime>
#include <QDateTimeAxis>
#include <QFontMetrics>
#include <QValueAxis>

#include <gtest/gtest.h>

#include "app/Translations.h"
#include "app/charts/ChartsModule.h"
#include "persistence/GameLogRow.h"
#include "platform/Module.h"

namespace {

using persistence::GameLogRow;
using persistence::GameOutcome;

// What an axis shows: each tick's label and the value it stands at, in order.
struct Ticks {
    QStringList labels;
    std::vector<double> at;
    double min = 0;
    double max = 0;
};

// The ticks as Qt Charts draws them, whichever kind of axis the chart uses.
Ticks TicksOf(QAbstractAxis* axis) {
    Ticks ticks;
    if (auto* category = qobject_cast<QCategoryAxis*>(axis)) {
        ticks.min = category->min();
        ticks.max = category->max();
        for (const QString& label : category->categoriesLabels()) {
            ticks.labels << label;
            ticks.at.push_back(category->endValue(label));
        }
    } else if (auto* value = qobject_cast<QValueAxis*>(axis)) {
        ticks.min = value->min();
        ticks.max = value->max();
        const QByteArray format = value->labelFormat().toLatin1();
        for (int i = 0; i < value->tickCount(); ++i) {
            const double at = ticks.min + i * (ticks.max - ticks.min) / (value->tickCount() - 1);
            ticks.labels << QString::asprintf(format.constData(), static_cast<qint64>(at));
            ticks.at.push_back(at);
        }
    } else if (auto* time = qobject_cast<QDateTimeAxis*>(axis)) {
        ticks.min = static_cast<double>(time->min().toMSecsSinceEpoch());
        ticks.max = static_cast<double>(time->max().toMSecsSinceEpoch());
        for (int i = 0; i < time->tickCount(); ++i) {
            const double at = ticks.min + i * (ticks.max - ticks.min) / (time->tickCount() - 1);
            ticks.labels
                << QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(at)).toString(time->format());
            ticks.at.push_back(at);
        }
    } else if (auto* bars = qobject_cast<QBarCategoryAxis*>(axis)) {
        ticks.min = -0.5;
        ticks.max = bars->count() - 0.5;
        for (int i = 0; i < bars->count(); ++i) {
            ticks.labels << bars->at(i);
            ticks.at.push_back(i);
        }
    }
    return ticks;
}

const StatisticsChartMakers& Charts() {
    using Entry = const StatisticsChartMakers* (*)();
    const auto entry = reinterpret_cast<Entry>(
        platform::ResolveModuleEntry(CORVANE_CHARTS_MODULE, STATISTICS_CHARTS_ENTRY));
    EXPECT_NE(entry, nullptr);
    return *entry();
}

int64_t At(int year, int month, int day, int hour) {
    return QDateTime(QDate(year, month, day), QTime(hour, 0)).toSecsSinceEpoch();
}

GameLogRow Game(int64_t endedAt, GameOutcome outcome, int32_t moves) {
    GameLogRow row;
    row.dealtAt = endedAt - 300;
    row.endedAt = endedAt;
    row.outcome = outcome;
    row.moves = moves;
    return row;
}

std::vector<GameLogRow> OneDay() {
    std::vector<GameLogRow> rows;
    const int32_t moves[] = {33, 47, 61, 75, 89, 140};
    for (int i = 0; i < 6; ++i)
        rows.push_back(Game(At(2026, 12, 25, 9 + i), GameOutcome::Won, moves[i]));
    rows.push_back(Game(At(2026, 12, 25, 18), GameOutcome::LostByAbort, 12));
    rows.push_back(Game(At(2026, 12, 25, 19), GameOutcome::LostByClosing, 3));
    rows.emplace_back();  // still open: no tick of its own
    return rows;
}

// 100,000 games, one every 20 minutes over about four years, won two times in three.
std::vector<GameLogRow> LongHistory() {
    std::vector<GameLogRow> rows;
    const int64_t first = At(2023, 1, 2, 0);
    for (int i = 0; i < 100000; ++i) {
        const bool won = i % 3 != 0;
        rows.push_back(Game(first + int64_t{i} * 1200,
                            won ? GameOutcome::Won : GameOutcome::LostByAbort,
                            won ? 60 + (i * 7919) % 150 : 20));
    }
    return rows;
}

struct ChartCase {
    const char* name;
    std::function<std::vector<GameLogRow>()> rows;
    // The labels each chart's axes must show: win rate x, streaks y, moves x; empty: any.
    QStringList winRateX;
    QStringList streaksY;
    QStringList movesX;
};

const ChartCase CASES[] = {
    {"no games", [] { return std::vector<GameLogRow>{}; }, {}, {"-1", "0", "1"}, {}},
    {"one game",
     [] { return std::vector<GameLogRow>{Game(At(2026, 12, 25, 15), GameOutcome::Won, 40)}; },
     {"21 Dec"},
     {"-1", "0", "1"},
     {"40"}},
    {"one day", OneDay, {"21 Dec"}, {}, {"25", "75", "125"}},
    {"100,000 games", LongHistory, {}, {}, {}},
    // A log another program wrote: no bar for every number between the fewest and most moves.
    {"moves far apart",
     [] {
         return std::vector<GameLogRow>{Game(At(2026, 12, 25, 9), GameOutcome::Won, -5),
                                        Game(At(2026, 12, 25, 10), GameOutcome::Won, 2000000000)};
     },
     {},
     {},
     {}},
};

// The label shows the value it stands at: a whole number, a share or a date.
void ExpectLabelMatchesValue(const QString& label, double at, const QString& where) {
    // The date axes stand on milliseconds since 1970, far beyond any count of games.
    const bool time = at > 1e11;
    bool whole = false;
    QString digits = QString(label).remove(QLatin1Char('%'));
    const qlonglong unit = digits.endsWith(QLatin1Char('k'))   ? 1000
                           : digits.endsWith(QLatin1Char('M')) ? 1000000
                                                               : 1;
    if (unit > 1)
        digits.chop(1);
    const qlonglong number = digits.toLongLong(&whole) * unit;
    if (whole && !time) {
        EXPECT_DOUBLE_EQ(static_cast<double>(number), at) << where.toStdString();
        return;
    }
    const QDate date = QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(at)).date();
    const bool dateMatches = label == date.toString(QStringLiteral("d MMM")) ||
                             label == date.toString(QStringLiteral("MMM yyyy")) ||
                             label == date.toString(QStringLiteral("yyyy"));
    EXPECT_TRUE(dateMatches) << where.toStdString() << " shows " << date.toString().toStdString();
}

TEST(StatisticsChartsTest, EveryAxisShowsDistinctTicksThatMatchTheData) {
    const StatisticsChartMakers& charts = Charts();
    for (const ChartCase& c : CASES) {
        const std::vector<GameLogRow> rows = c.rows();
        const std::pair<const char*, StatisticsChartMakers::Make> makers[] = {
            {"win rate", charts.winRate}, {"streaks", charts.streaks}, {"moves", charts.moves}};
        for (const auto& [chartName, make] : makers) {
            std::unique_ptr<QWidget> widget(make(rows));
            auto* view = qobject_cast<QChartView*>(widget.get());
            ASSERT_NE(view, nullptr);
            // The smallest the window lets a chart be.
            view->resize(view->minimumSize());
            view->show();
            QApplication::processEvents();
            const QRectF plot = view->chart()->plotArea();
            for (QAbstractAxis* axis : view->chart()->axes()) {
                const bool across = axis->orientation() == Qt::Horizontal;
                const QString where = QStringLiteral("%1, %2, %3 axis")
                                          .arg(QLatin1String(c.name), QLatin1String(chartName),
                                               across ? QStringLiteral("x") : QStringLiteral("y"));
                const Ticks ticks = TicksOf(axis);
                // A chart without data may leave out the axis it has nothing to mark on.
                if (!axis->isVisible())
                    continue;
                if (ticks.labels.isEmpty()) {
                    ADD_FAILURE() << where.toStdString() << " has no ticks";
                    continue;
                }
                QStringList distinct = ticks.labels;
                EXPECT_EQ(distinct.removeDuplicates(), 0)
                    << where.toStdString() << ": " << ticks.labels.join(' ').toStdString();
                const QFontMetrics metrics(axis->labelsFont());
                const double length = across ? plot.width() : plot.height();
                for (qsizetype i = 0; i < ticks.labels.size(); ++i) {
                    const QString at = where + QStringLiteral(" tick ") + ticks.labels[i];
                    EXPECT_GE(ticks.at[i], ticks.min) << at.toStdString();
                    EXPECT_LE(ticks.at[i], ticks.max) << at.toStdString();
                    if (!qobject_cast<QBarCategoryAxis*>(axis))
                        ExpectLabelMatchesValue(ticks.labels[i], ticks.at[i], at);
                    if (i == 0)
                        continue;
                    // Neighbouring labels keep a gap between them; across, Qt Charts cuts a
                    // label short ("1...") unless it is well inside the space to the last.
                    const double apart =
                        (ticks.at[i] - ticks.at[i - 1]) / (ticks.max - ticks.min) * length;
                    const double needed =
                        across ? std::max(metrics.horizontalAdvance(ticks.labels[i]),
                                          metrics.horizontalAdvance(ticks.labels[i - 1])) +
                                     14
                               : metrics.height();
                    EXPECT_GE(apart, needed) << at.toStdString();
                }
                const QStringList* expected = nullptr;
                if (across && chartName == std::string("win rate"))
                    expected = &c.winRateX;
                if (!across && chartName == std::string("streaks"))
                    expected = &c.streaksY;
                if (across && chartName == std::string("moves"))
                    expected = &c.movesX;
                if (expected && !expected->isEmpty()) {
                    EXPECT_EQ(ticks.labels.join(' '), expected->join(' ')) << where.toStdString();
                }
            }
        }
    }
}

// The win-rate chart in each language: its title, its axis's title and the weeks' dates as
// the language writes them.
TEST(StatisticsChartsTest, TheChartsSpeakTheLanguageInstalled) {
    const struct {
        const char* language;
        const char* title;
        const char* axis;
        const char* weeks;
    } cases[] = {
        {"en", "Games won per week", "week of", "7 Dec|14 Dec|21 Dec"},
        {"de", "Gewonnene Spiele pro Woche", "Woche vom", "7.12.|14.12.|21.12."},
        {"fr", "Parties gagnées par semaine", "semaine du", "7 déc.|14 déc.|21 déc."},
    };
    const std::vector<GameLogRow> rows = {Game(At(2026, 12, 8, 9), GameOutcome::Won, 90),
                                          Game(At(2026, 12, 25, 9), GameOutcome::Won, 90)};
    AppTranslations translations;
    for (const auto& c : cases) {
        translations.Install({QString::fromLatin1(c.language)});
        std::unique_ptr<QWidget> widget(Charts().winRate(rows));
        QChart* chart = qobject_cast<QChartView*>(widget.get())->chart();
        EXPECT_EQ(chart->title().toStdString(), c.title);
        QAbstractAxis* across = chart->axes(Qt::Horizontal).front();
        EXPECT_EQ(across->titleText().toStdString(), c.axis);
        EXPECT_EQ(TicksOf(across).labels.join('|').toStdString(), c.weeks);
    }
    translations.Install({QStringLiteral("en")});
}

}  // namespace
