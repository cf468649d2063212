// Ten unfinished games of 150 steps each, saved (one commit per game, the store's dearest
// case: the program's exit batches them into one) and restored at the next start, through
// the profile store and through QSettings writing and reading the same keys with one sync
// per game.

#include <benchmark/benchmark.h>

#include <QFile>
#include <QSettings>
#include <QString>
#include <QTemporaryDir>

#include <memory>
#include <string>
#include <vector>

#include "game/CCorvaneDoc.h"
#include "persistence/Journal.h"
#include "persistence/SavedGames.h"
#include "platform/ProfileStore.h"
#include "support/FakeGameHost.h"

namespace {

constexpr int GAMES = 10;
constexpr int STEPS = 150;

// One fixture serves all the benchmarks below. `host` is declared before `docs`, so it is built
// first and destroyed last, and the documents made on it never outlast it.
struct Games {
    FakeGameHost host;
    std::vector<std::unique_ptr<CCorvaneDoc>> docs;
    platform::WindowPlacement placement;

    Games() {
        placement.showCmd = 1;
        placement.rcNormalPosition = {10, 10, 630, 470};
        for (int g = 0; g < GAMES; ++g) {
            auto doc = std::make_unique<CCorvaneDoc>(host);
            doc->Deal(1000 + g);
            std::vector<UndoStep> steps;
            // The steps are made up from the counter, not played, so that every game has exactly
            // 150. They run from piles 8 to 17 to piles 4 to 7, every second one marked automatic:
            // i = 13 gives from pile 11, index 6, to pile 5, index 0, auto 1.
            for (int i = 0; i < STEPS; ++i)
                steps.emplace_back(8 + i % 10, i % 7, 4 + i % 4, 0, i % 2);
            // The position is 130 of 150, so each history has steps on both sides of it: 130 to
            // undo and 20 to redo.
            doc->RestoreHistory(std::move(steps), STEPS - 20);
            docs.push_back(std::move(doc));
        }
    }
};

// The keys and values of one saved game, as the store writes them.
std::vector<std::pair<QString, QString>> KeyValues(const CCorvaneDoc& doc) {
    std::vector<std::pair<QString, QString>> keys;
    // A pile becomes its count and then its cards, each number followed by a space, the last one
    // too. Three cards 5, 18 and 31 give "3 5 18 31 ", and an empty pile gives "0 ".
    const auto pile = [&](PileId p) {
        QString text = QString::number(doc.PileCount(p)) + ' ';
        for (int i = 0; i < doc.PileCount(p); ++i)
            text += QString::number(doc.CardAt(p, i)) + ' ';
        return text;
    };
    // The pile's own number goes into the key in all three groups, so numbering does not restart:
    // the keys are HOME0 to HOME3, MOVE4 to MOVE7 and PLAY8 to PLAY17.
    for (PileId p = 0; p < 4; ++p)
        keys.emplace_back("HOME" + QString::number(p), pile(p));
    // These piles are written as one card without a count, unlike the two groups around them.
    for (PileId p = 4; p < 8; ++p)
        keys.emplace_back("MOVE" + QString::number(p), QString::number(doc.TopCard(p)));
    for (PileId p = 8; p < 18; ++p)
        keys.emplace_back("PLAY" + QString::number(p), pile(p));
    keys.emplace_back("UNDO_INDEX", QString::number(doc.UndoIndex()));
    keys.emplace_back("UNDO_COUNT", QString::number(doc.UndoCount()));
    // Each step takes a key of its own, so the history makes up most of a game's keys. The step
    // built from i = 13 is stored as UNDO_STEP13 with the value "11 6 5 0 1".
    for (int i = 0; i < doc.UndoCount(); ++i) {
        const UndoStep& s = doc.UndoList()[static_cast<size_t>(i)];
        keys.emplace_back("UNDO_STEP" + QString::number(i), QString("%1 %2 %3 %4 %5")
                                                                .arg(s.m_fromPile)
                                                                .arg(s.m_fromIndex)
                                                                .arg(s.m_toPile)
                                                                .arg(s.m_toIndex)
                                                                .arg(s.m_auto));
    }
    keys.emplace_back("GAME_NUMBER", QString::number(doc.GameNumber()));
    // Only the document is passed in, not the window's placement, so these nine keys get a fixed
    // value to keep their number right.
    for (const char* key : {"VIEW_STATE", "MINIMIZED_X", "MINIMIZED_Y", "MAXIMIZED_X",
                            "MAXIMIZED_Y", "WIN_TOP", "WIN_LEFT", "WIN_BOTTOM", "WIN_RIGHT"})
        keys.emplace_back(key, "1");
    return keys;
}

using Sections = std::vector<std::vector<std::pair<QString, QString>>>;

// Section g belongs to game g and is stored under GAME followed by g + 1. The texts are copies, so
// callers may pass a temporary Games that is gone once this returns.
Sections AllKeyValues(const Games& games) {
    Sections sections;
    for (const auto& doc : games.docs)
        sections.push_back(KeyValues(*doc));
    return sections;
}

void BM_StoreSave(benchmark::State& state) {
    const Games games;
    const QTemporaryDir dir;
    const QString path = dir.filePath("Corvane.ini");
    for (auto _ : state) {
        // The store is made inside the loop, so opening it counts in the time. From the second
        // pass on, the file already holds the games of the pass before.
        platform::ProfileStore store(path);
        AppRecord app;
        const persistence::SavedGamesGuard guard{true};
        for (const auto& doc : games.docs)
            persistence::SaveUnfinishedGame(store, app, guard, *doc, games.placement);
    }
}
BENCHMARK(BM_StoreSave)->Unit(benchmark::kMillisecond);

void BM_QSettingsSave(benchmark::State& state) {
    // The texts are made before the loop, so turning documents into strings is not part of the
    // QSettings time.
    const Sections keys = AllKeyValues(Games());
    const QTemporaryDir dir;
    const QString path = dir.filePath("Corvane.ini");
    for (auto _ : state) {
        QSettings settings(path, QSettings::IniFormat);
        // Clears what the last pass left. Removing GAME1 takes the keys below GAME1/ with it but
        // does not touch GAME10.
        for (int g = 0; g < GAMES; ++g)
            settings.remove("GAME" + QString::number(g + 1));
        for (int g = 0; g < GAMES; ++g) {
            settings.beginGroup("GAME" + QString::number(g + 1));
            for (const auto& [key, value] : keys[static_cast<size_t>(g)])
                settings.setValue(key, value);
            // The group must be closed before the next one opens, or the second game would land
            // under GAME1/GAME2.
            settings.endGroup();
            // Writes this game to the file now. Without it QSettings would gather the games and
            // write them together later, and there would be no write per game to compare.
            settings.sync();
        }
    }
}
BENCHMARK(BM_QSettingsSave)->Unit(benchmark::kMillisecond);

void BM_StoreRestore(benchmark::State& state) {
    Games games;
    const QTemporaryDir dir;
    const QString path = dir.filePath("Corvane.ini");
    {
        // The block ends the saving store before the timing starts, so each pass reads through a
        // store of its own.
        platform::ProfileStore store(path);
        AppRecord app;
        for (const auto& doc : games.docs)
            persistence::SaveUnfinishedGame(store, app, {true}, *doc, games.placement);
    }
    for (auto _ : state) {
        platform::ProfileStore store(path);
        for (int g = 1; g <= GAMES; ++g) {
            CCorvaneDoc doc(games.host);
            platform::WindowPlacement placement;
            persistence::RestoreGame(store, g, doc, placement);
            benchmark::DoNotOptimize(doc.UndoCount());
        }
    }
}
BENCHMARK(BM_StoreRestore)->Unit(benchmark::kMillisecond);

void BM_QSettingsRestore(benchmark::State& state) {
    const Sections keys = AllKeyValues(Games());
    const QTemporaryDir dir;
    const QString path = dir.filePath("Corvane.ini");
    {
        // Leaving this block destroys the QSettings object, which writes its pending changes, so
        // the file is complete before the loop copies it.
        QSettings settings(path, QSettings::IniFormat);
        for (int g = 0; g < GAMES; ++g)
            for (const auto& [key, value] : keys[static_cast<size_t>(g)])
                settings.setValue("GAME" + QString::number(g + 1) + "/" + key, value);
    }
    int run = 0;
    for (auto _ : state) {
        // QSettings caches files by path within a process; a new path forces a real read.
        state.PauseTiming();
        // The counter gives each copy an unused name, which is also needed because QFile::copy
        // does not overwrite an existing file. The copies stay until the temporary folder is
        // removed.
        const QString copy = dir.filePath(QString("copy%1.ini").arg(run++));
        QFile::copy(path, copy);
        state.ResumeTiming();
        QSettings settings(copy, QSettings::IniFormat);
        for (int g = 0; g < GAMES; ++g)
            for (const auto& [key, value] : keys[static_cast<size_t>(g)])
                benchmark::DoNotOptimize(
                    settings.value("GAME" + QString::number(g + 1) + "/" + key).toString());
    }
}
BENCHMARK(BM_QSettingsRestore)->Unit(benchmark::kMillisecond);

constexpr const char* LOG_KEY = "0b6c3c1e-5f0e-4a43-9a51-3c1a2f0e9d11";

// What the window's thread does for the journal after a change: a copy of each of ten games
// (the recording and the write run on the journal's thread).
void BM_CopyTenGamesForTheJournal(benchmark::State& state) {
    Games games;
    for (auto _ : state) {
        // The vector lives for one pass, so growing it and freeing the ten copies are timed as
        // well.
        std::vector<persistence::JournalGame> journal;
        for (const auto& doc : games.docs)
            journal.push_back(persistence::CopyForJournal(*doc, games.placement, LOG_KEY));
        benchmark::DoNotOptimize(journal);
    }
}
BENCHMARK(BM_CopyTenGamesForTheJournal)->Unit(benchmark::kMicrosecond);

// The journal's work on its own thread: ten games recorded, one checked atomic replacement,
// synced.
void BM_WriteJournalTenGames(benchmark::State& state) {
    Games games;
    QTemporaryDir dir;
    platform::ProfileStore store(dir.filePath(QStringLiteral("journal.ini")));
    std::vector<persistence::JournalGame> journal;
    // The entries point straight at the documents in `games` instead of at copies from
    // CopyForJournal, which keeps copying out of this time. `games` is declared first and so
    // outlives them.
    for (const auto& doc : games.docs)
        journal.push_back({doc.get(), games.placement, LOG_KEY, nullptr});
    AppRecord record;
    for (auto _ : state) {
        ++record.m_gamesWon;  // each journal differs from the one before
        platform::ProfileTransaction transaction(store);
        persistence::RecordJournal(transaction, record, 1, journal);
        // A failed commit marks the run as an error, so its time is not reported as that of a
        // written journal.
        if (!transaction.Commit())
            state.SkipWithError("the journal could not be written");
    }
}
BENCHMARK(BM_WriteJournalTenGames)->Unit(benchmark::kMillisecond);

}  // namespace

// Supplies main, which runs the benchmarks registered by the BENCHMARK lines. A program can hold
// only one of these.
BENCHMARK_MAIN();
