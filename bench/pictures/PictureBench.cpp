// The large deck as the program loads it (52 faces, the back, the empty workspace) at
// device pixel ratio 1, 1.5, 2 and 3: decoded from the built-in pictures, against drawn by
// the card art generator, which is what drawing them at start-up would cost.

#include <benchmark/benchmark.h>

#include "CardArt.h"
#include "view/CardImageSet.h"
#include "view/ResourceImageSource.h"

namespace {

constexpr double RATIOS[] = {1.0, 1.5, 2.0, 3.0};

double RatioOf(const benchmark::State& state) {
    return RATIOS[state.range(0)];
}

void BM_DecodeLargeDeck(benchmark::State& state) {
    ResourceImageSource source;
    const double ratio = RatioOf(state);
    for (auto _ : state) {
        CardImageSet images(source, [] { return 12; });
        images.SetDevicePixelRatio(ratio);
        benchmark::DoNotOptimize(images.LoadDeck(1));
    }
    state.SetLabel("ratio " + std::to_string(ratio));
}
BENCHMARK(BM_DecodeLargeDeck)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

void BM_DrawLargeDeck(benchmark::State& state) {
    constexpr ArtSuit SUITS[] = {ArtSuit::Spades, ArtSuit::Diamonds, ArtSuit::Hearts,
                                 ArtSuit::Clubs};
    const double ratio = RatioOf(state);
    for (auto _ : state) {
        for (ArtSuit suit : SUITS)
            for (int rank = 1; rank <= 13; ++rank)
                benchmark::DoNotOptimize(
                    DrawFace(suit, rank, FaceSize(true), SuitInks::Classic, ratio));
        benchmark::DoNotOptimize(DrawEmptyWorkspace(FaceSize(true), ratio));
        benchmark::DoNotOptimize(DrawBack(1, FaceSize(true), ratio));
    }
    state.SetLabel("ratio " + std::to_string(ratio));
}
BENCHMARK(BM_DrawLargeDeck)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

}  // namespace
