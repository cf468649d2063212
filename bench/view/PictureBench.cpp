// Loading the large deck (52 faces, a back, the empty workspace) as the program does, from
// its packed pictures, against decoding the same pictures from their PNG files, one after
// another and on every core.
#include <atomic>
#include <thread>
#include <vector>

#include <QImage>
#include <QString>

#include <benchmark/benchmark.h>

#include "view/CardImageSet.h"
#include "view/ResourceImageSource.h"

namespace {

// The pictures LoadDeck(1) reads: the back, the empty workspace and the 52 faces.
std::vector<QString> LargeDeckFiles() {
    std::vector<QString> files;
    for (int number : {1061, 1060})
        files.push_back(QStringLiteral(CORVANE_SOURCE_DIR "/resources/cards/%1.png").arg(number));
    for (int number = 1000; number < 1052; ++number)
        files.push_back(QStringLiteral(CORVANE_SOURCE_DIR "/resources/cards/%1.png").arg(number));
    return files;
}

void BM_LoadDeckPacked(benchmark::State& state) {
    ResourceImageSource source;
    CardImageSet images(source, [] { return 12; });
    for (auto _ : state) {
        if (!images.LoadDeck(1)) {
            state.SkipWithError("no deck");
            return;
        }
        images.ReleaseImages();
    }
}
BENCHMARK(BM_LoadDeckPacked)->Unit(benchmark::kMicrosecond);

void BM_LoadDeckPng(benchmark::State& state) {
    const std::vector<QString> files = LargeDeckFiles();
    std::vector<platform::Surface> pictures(files.size());
    for (auto _ : state) {
        for (size_t i = 0; i < files.size(); ++i)
            pictures[i] = platform::Surface(QImage(files[i]));
        benchmark::DoNotOptimize(pictures.data());
    }
}
BENCHMARK(BM_LoadDeckPng)->Unit(benchmark::kMicrosecond);

void BM_LoadDeckPngParallel(benchmark::State& state) {
    const std::vector<QString> files = LargeDeckFiles();
    std::vector<platform::Surface> pictures(files.size());
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    for (auto _ : state) {
        std::atomic<size_t> next{0};
        std::vector<std::thread> workers;
        for (unsigned t = 0; t < cores; ++t) {
            workers.emplace_back([&] {
                for (size_t i = next++; i < files.size(); i = next++)
                    pictures[i] = platform::Surface(QImage(files[i]));
            });
        }
        for (std::thread& worker : workers)
            worker.join();
        benchmark::DoNotOptimize(pictures.data());
    }
    state.counters["threads"] = cores;
}
BENCHMARK(BM_LoadDeckPngParallel)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
