// A player's move as the game window's thread carries it out, with and without the log of
// games and the journal of open games behind it; and the Statistics window opened over a log
// of 100,000 games.
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

#include "TableFixture.h"
#include "app/CStatisticsDlg.h"
#include "app/GameLogTableModel.h"
#include "bench/statistics/GameLogFill.h"
#include "game/QuietHost.h"
#include "persistence/GameLog.h"
#include "persistence/GameLogDatabase.h"
#include "persistence/GameLogRecorder.h"
#include "persistence/Journal.h"
#include "persistence/JournalCopies.h"
#include "persistence/JournalWriter.h"
#include "platform/ProfileStore.h"

namespace {

const QPoint GRAB(5, 5);

// Nine more open games of 150 steps, for the journal to copy beside the one played.
struct OtherGames {
    QuietHost host;
    std::vector<std::unique_ptr<CCorvaneDoc>> docs;
    OtherGames() {
        for (int g = 0; g < 9; ++g) {
            auto doc = std::make_unique<CCorvaneDoc>(host);
            doc->Deal(1000 + g);
            std::vector<UndoStep> steps;
            for (int i = 0; i < 150; ++i)
                steps.emplace_back(8 + i % 10, i % 7, 4 + i % 4, 0, i % 2);
            doc->RestoreHistory(std::move(steps), 130);
            docs.push_back(std::move(doc));
        }
    }
};

// The whole drag and drop of one card, from mouse press to the repaint after the release,
// alternately from column 10 onto workspace 4 and back. With the log (argument 1 or 2), each
// drop is one player's move written to a real file. With the journal (argument 2), after each
// drop the window's thread takes the ten open games for the journal (a copy of the one that
// changed, the nine others as copied before) and hands them to the journal's writer, which
// records and syncs them on its own thread: what the application's journal keeper does once
// the event loop's turn of a change is over (it reads each window's placement as well).
void BM_PlayerMove(benchmark::State& state) {
    const bool withLog = state.range(0) != 0;
    const bool withJournal = state.range(0) == 2;
    QTemporaryDir dir;
    std::unique_ptr<persistence::GameLog> log;
    std::unique_ptr<persistence::GameLogRecorder> recorder;
    std::unique_ptr<persistence::JournalWriter> journal;
    OtherGames others;
    const AppRecord record;
    platform::WindowPlacement placement;
    placement.rcNormalPosition = {10, 10, 630, 470};
    int journals = 0;
    ViewFixture f(1, 800, 600);
    f.record.m_autoPlay = 0;
    f.record.m_sound = 0;
    f.Set(10, "6H 5H");
    if (withJournal)
        journal = std::make_unique<persistence::JournalWriter>(
            std::make_unique<platform::ProfileStore>(dir.filePath(QStringLiteral("journal.ini"))));
    persistence::JournalCopies copies;
    const auto journalChange = [&](const CCorvaneDoc& changed) {
        copies.Changed(changed);
        std::vector<persistence::JournalCopies::Source> sources{{f.doc.get(), placement, "key"}};
        for (const auto& doc : others.docs)
            sources.push_back({doc.get(), placement, "key"});
        journal->Post([&record, games = copies.Take(sources)](platform::ProfileTransaction& t) {
            persistence::RecordJournal(t, record, 1, games);
        });
        ++journals;
    };
    if (withLog) {
        log = std::make_unique<persistence::GameLog>(dir.filePath(QStringLiteral("games.sqlite")));
        recorder = std::make_unique<persistence::GameLogRecorder>(*log, [] { return 0; });
        f.gameHost.onMoment = [&](const CCorvaneDoc& doc, GameMoment moment) {
            recorder->OnGameMoment(doc, moment);
            if (journal)
                journalChange(doc);
        };
        recorder->OnGameMoment(*f.doc, GameMoment::Dealt);
        log->WaitUntilWritten();
        if (journal)
            journal->WaitUntilWritten();
    }
    f.Start();
    const QPoint column = f.Position(10, 1) + GRAB;
    const QPoint workspace = f.Position(4, 0) + GRAB;
    bool there = false;
    journals = 0;
    int32_t moves = 0;
    for (auto _ : state) {
        f.Drag(there ? workspace : column, there ? column : workspace);
        there = !there;
        // The played game keeps 100 to 200 steps, as the nine others hold 150: a history that
        // grew without end would make each journal's copy of it dearer than any real game's.
        if (++moves % 100 == 0 && f.doc->UndoCount() >= 200) {
            state.PauseTiming();
            const std::vector<UndoStep>& steps = f.doc->UndoList();
            f.doc->RestoreHistory(std::vector<UndoStep>(steps.end() - 100, steps.end()), 100);
            state.ResumeTiming();
        }
    }
    if (log) {
        // Each of them reached the file, after the clock stopped.
        log->WaitUntilWritten();
        state.counters["writes_failed"] = log->Available() ? 0 : 1;
    }
    if (journal) {
        journal->WaitUntilWritten();
        state.counters["journals"] = journals;
    }
    state.counters["moves"] = moves;
}
BENCHMARK(BM_PlayerMove)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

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
