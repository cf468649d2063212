#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

#include "game/CCorvaneDoc.h"
#include "support/FakeGameHost.h"
#include "support/RandomPlay.h"

namespace {

// A new game as the player gets it: the deal, then the opening auto-play.
void BM_DealWithAutoPlay(benchmark::State& state) {
    FakeGameHost host;
    host.record.m_sound = 0;
    int32_t number = 1;
    for (auto _ : state) {
        CCorvaneDoc doc(host);
        doc.Deal(number++ & 0x7FFF);
        doc.AutoPlay();
        benchmark::DoNotOptimize(doc.UndoCount());
    }
}
BENCHMARK(BM_DealWithAutoPlay);

// Every pile onto every pile, the top card of each source, on a table some moves into game 1.
void BM_IsValidMoveSweep(benchmark::State& state) {
    FakeGameHost host;
    host.record.m_sound = 0;
    CCorvaneDoc doc(host);
    doc.Deal(1);
    doc.AutoPlay();
    std::mt19937 random(5);
    PlayRandomly(doc, 20, random);
    std::vector<UndoStep> proposals;
    for (PileId from = 0; from < PILE_COUNT; ++from) {
        const int index = IsWorkspace(from) ? 0 : std::max(doc.PileCount(from) - 1, 0);
        for (PileId to = 0; to < PILE_COUNT; ++to)
            proposals.emplace_back(from, index, to, IsWorkspace(to) ? 0 : doc.PileCount(to));
    }
    for (auto _ : state) {
        int allowed = 0;
        for (const UndoStep& step : proposals)
            allowed += doc.IsValidMove(step) ? 1 : 0;
        benchmark::DoNotOptimize(allowed);
    }
    state.counters["proposals"] = static_cast<double>(proposals.size());
}
BENCHMARK(BM_IsValidMoveSweep);

// Start over and redo back through a history of 200 steps, one unit at a time.
void BM_UndoRedo200Steps(benchmark::State& state) {
    FakeGameHost host;
    host.record.m_sound = 0;
    CCorvaneDoc doc(host);
    std::mt19937 random(11);
    // Random play rarely lasts 200 steps in one game: replay moves back and forth instead.
    doc.Deal(1);
    doc.AutoPlay();
    PlayRandomly(doc, 40, random);
    std::vector<UndoStep> history = doc.UndoList();
    while (history.size() < 200) {
        // A step and its reverse leave the table as it was, so the history stays valid.
        const UndoStep& last = history[history.size() - 1];
        history.push_back(last.Reverse());
        history.push_back(last);
    }
    history.resize(200);
    doc.Deal(1);
    doc.RestoreHistory(history, 0);
    for (auto _ : state) {
        while (doc.CanRedo())
            doc.RedoUnit();
        while (doc.CanUndo())
            doc.UndoUnit();
    }
    state.counters["steps"] = static_cast<double>(doc.UndoCount());
}
BENCHMARK(BM_UndoRedo200Steps);

}  // namespace
