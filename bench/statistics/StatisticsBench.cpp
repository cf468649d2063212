// A player's move as the game window's thread carries it out, with and without the log of
// games behind it; and the Statistics window opened over a log of 100,000 games.
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

#include "TableFixture.h"
#include "app/CStatisticsDlg.h"
#include "app/GameLogTableModel.h"
#include "bench/statistics/GameLogFill.h"
#include "persistence/GameLog.h"
#include "persistence/GameLogDatabase.h"
#include "persistence/GameLogRecorder.h"

namespace {

const QPoint GRAB(5, 5);

// The whole drag and drop of one card, from mouse press to the repaint after the release,
// alternately from column 10 onto workspace 4 and back. With the log, each drop is one
// player's move written to a real file.
void BM_PlayerMove(benchmark::State& state) {
    const bool withLog = state.range(0) != 0;
    QTemporaryDir dir;
    std::unique_ptr<persistence::GameLog> log;
    std::unique_ptr<persistence::GameLogRecorder> recorder;
    ViewFixture f(1, 800, 600);
    f.record.m_autoPlay = 0;
    f.record.m_sound = 0;
    f.Set(10, "6H 5H");
    if (withLog) {
        log = std::make_unique<persistence::GameLog>(dir.filePath(QStringLiteral("games.sqlite")));
        recorder = std::make_unique<persistence::GameLogRecorder>(*log, [] { return 0; });
        f.gameHost.onMoment = [&](const CCorvaneDoc& doc, GameMoment moment) {
            recorder->OnGameMoment(doc, moment);
        };
        recorder->OnGameMoment(*f.doc, GameMoment::Dealt);
        log->WaitUntilWritten();
    }
    f.Start();
    const QPoint column = f.Position(10, 1) + GRAB;
    const QPoint workspace = f.Position(4, 0) + GRAB;
    bool there = false;
    for (auto _ : state) {
        f.Drag(there ? workspace : column, there ? column : workspace);
        there = !there;
    }
    const int32_t moves = f.doc->UndoCount();
    if (log) {
        // Each of them reached the file, after the clock stopped.
        log->WaitUntilWritten();
        state.counters["writes_failed"] = log->Available() ? 0 : 1;
    }
    state.counters["moves"] = moves;
}
BENCHMARK(BM_PlayerMove)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// What the log's worker does for each of those moves: one transaction on the file. This is
// the time the move would take longer if the write were made on the game window's thread.
void BM_WriteOneMoveOnTheWorker(benchmark::State& state) {
    QTemporaryDir dir;
    persistence::GameLogDatabase db(dir.filePath(QStringLiteral("games.sqlite")));
    if (db.Open() != persistence::GameLogOpen::Ok || !db.Dealt(QStringLiteral("game"), 1, 0)) {
        state.SkipWithError("could not open the log");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(db.AddMove(QStringLiteral("game"), 1));
}
BENCHMARK(BM_WriteOneMoveOnTheWorker)->Unit(benchmark::kMicrosecond);

// From the command to a window that shows its table and charts: made, rows read on the
// log's worker and handed over, shown and painted.
void BM_OpenStatisticsWindow(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("games.sqlite"));
    if (!FillGameLog(path, static_cast<int>(state.range(0)))) {
        state.SkipWithError("could not fill the log");
        return;
    }
    persistence::GameLog log(path);
    log.WaitUntilWritten();
    for (auto _ : state) {
        CStatisticsDlg dialog(&log);
        QEventLoop wait;
        QObject::connect(&dialog, &CStatisticsDlg::Loaded, &wait, &QEventLoop::quit);
        wait.exec();
        dialog.show();
        dialog.repaint();
        benchmark::DoNotOptimize(dialog.Model().rowCount());
        state.PauseTiming();
        dialog.hide();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenStatisticsWindow)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
