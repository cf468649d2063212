// Decks at the size a window shows: a resize step with the nearest deck scaled, the sharp
// built-in deck drawn for a new size, a theme's first drawing and its reading from the disk
// cache. Wall times: the drawing is spread over threads.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "game/CCorvaneDoc.h"
#include "support/FakeGameHost.h"
#include "support/TableNotation.h"
#include "view/DeckCache.h"
#include "view/DeckRenderer.h"
#include "view/ResourceImageSource.h"
#include "view/TablePainter.h"
#include "view/ThemeRenderer.h"
#include "view/WindowDeck.h"

namespace {

// Eight long columns and a full top row: a table with every kind of pile drawn.
void FillTable(CCorvaneDoc& doc) {
    table_notation::RestoreTable(
        doc,
        "0: AH 2H; 1: AD; 2: AC 2C 3C; 3: AS; 4: 9D; 5: 8C; 6: 7H; 7: 6S;"
        "8: KS QH JC 10D 9S 8H 7C 6D 5S 4H 3C 2D; 9: KH QC JD 10S 9H 8C 7D 6S 5H 4C 3D 2S;"
        "10: KC QD JS 10H 9C 8D 7S 6H 5C 4D; 11: KD QS JH 10C 9D 8S 7H 6C 5D 4S 3H;"
        "12: 5C 4D 3S; 13: 10H 9C; 14: QC JD 10S 9H 8C; 15: JH 10C 9D 8S 7H 6C 5D");
}

struct Table {
    Table() : shared(source, [] { return 12; }), doc(host) {
        shared.LoadDeck(1);
        FillTable(doc);
    }
    ResourceImageSource source;
    CardImageSet shared;
    FakeGameHost host;
    CCorvaneDoc doc;
};

// A full paint of a 3840 x 2160 window with today's large deck: the frame to match.
void BM_FullPaintLargeDeck(benchmark::State& state) {
    Table table;
    platform::Surface surface(3840, 2160);
    for (auto _ : state) {
        DrawTable(surface, QRect(0, 0, 3840, 2160), table.doc, table.shared);
        benchmark::DoNotOptimize(surface.Image().constBits());
    }
}
BENCHMARK(BM_FullPaintLargeDeck)->Unit(benchmark::kMillisecond);

// One step of a resize of a fitted 3840 x 2160 window: its deck follows the new size, shown
// scaled from the deck drawn at the size before, and the whole table is painted.
void BM_ResizeStepScaledDeck(benchmark::State& state) {
    Table table;
    QTemporaryDir cacheDir;
    DeckCache cache(cacheDir.path());
    WindowDeck deck([] {}, [](const std::string&) {});
    const CardLook fit{true, {}};
    deck.Follow(fit, &cache, table.shared, QSize(3840, 2160));
    cache.WaitForDrawing();
    platform::Surface surface(3840, 2160);
    int step = 0;
    for (auto _ : state) {
        // Sizes one card pixel apart, none of them drawn yet.
        step = step % 20 + 1;
        const QSize client(3840 - 10 * step, 2160 - 8 * step);
        deck.Follow(fit, &cache, table.shared, client);
        DrawTable(surface, QRect(QPoint(0, 0), client), table.doc, deck.Images());
        benchmark::DoNotOptimize(surface.Image().constBits());
    }
    cache.WaitForDrawing();
}
BENCHMARK(BM_ResizeStepScaledDeck)->Unit(benchmark::kMillisecond)->UseRealTime();

// The sharp built-in deck a maximised 1920 x 1080 window fits (129 x 174), drawn anew.
void BM_SharpBuiltInDeck(benchmark::State& state) {
    const double ratio = state.range(0) / 100.0;
    for (auto _ : state)
        benchmark::DoNotOptimize(DrawBuiltInDeck({{}, QSize(129, 174), ratio, false, 1}));
    state.SetLabel("ratio " + std::to_string(ratio));
}
BENCHMARK(BM_SharpBuiltInDeck)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond)->UseRealTime();

// A theme's 52 faces and back at 150 x 203, four threads with a renderer each.
void BM_ThemeFirstDrawing(benchmark::State& state, const CardTheme& theme) {
    for (auto _ : state)
        benchmark::DoNotOptimize(DrawThemeDeck({theme, QSize(150, 203), 1.0}, 4));
}

void BM_ThemeFromDiskCache(benchmark::State& state, const CardTheme& theme) {
    QTemporaryDir cacheDir;
    const DeckDiskCache disk(cacheDir.path());
    const DeckKey key{theme, QSize(150, 203), 1.0};
    const QByteArray hash = DeckDiskCache::ContentHash(theme.file);
    disk.Store(*DrawThemeDeck(key), hash);
    for (auto _ : state)
        benchmark::DoNotOptimize(disk.Load(key, hash));
}

// Every installed KDE theme, by name, and the disk cache with the standard one.
const bool REGISTERED = [] {
    for (const CardTheme& theme : FindCardThemes({"/usr/share"}).themes) {
        if (theme.layout != CardTheme::Layout::Kde)
            continue;
        benchmark::RegisterBenchmark(("BM_ThemeFirstDrawing/" + theme.name).toStdString().c_str(),
                                     BM_ThemeFirstDrawing, theme)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
        if (theme.name == "Standard")
            benchmark::RegisterBenchmark("BM_ThemeFromDiskCache/Standard", BM_ThemeFromDiskCache,
                                         theme)
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime();
    }
    return true;
}();

}  // namespace
