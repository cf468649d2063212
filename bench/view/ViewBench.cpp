// Painting and dragging a full large-deck table, each beside a plain memory copy of the
// same number of bytes, measured in the same run.
#include "TableFixture.h"
#include "game/CCorvaneDoc.h"
#include "view/DragImage.h"

#include <QTest>

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

namespace {

constexpr int WIDTH = 800;
constexpr int HEIGHT = 600;
constexpr int RUN = 13;

// Ten columns of thirteen cards each, on the large deck.
void FillColumns(ViewFixture& f) {
    const char* column = "KS QS JS 10S 9S 8S 7S 6S 5S 4S 3S 2S AS";
    for (PileId pile = FIRST_COLUMN; pile < PILE_COUNT; ++pile)
        f.Set(pile, column);
}

void Memcpy(benchmark::State& state, size_t bytes) {
    std::vector<char> from(bytes, 1);
    std::vector<char> to(bytes, 0);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), bytes);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}

void BM_MemcpyTable(benchmark::State& state) {
    Memcpy(state, size_t{WIDTH} * HEIGHT * 4);
}
BENCHMARK(BM_MemcpyTable);

void BM_OnDrawLargeTable(benchmark::State& state) {
    ViewFixture f(1, WIDTH, HEIGHT);
    FillColumns(f);
    f.Start();
    platform::Surface target(WIDTH, HEIGHT);
    for (auto _ : state) {
        f.view->OnDraw(target);
        benchmark::DoNotOptimize(target.Image().constBits());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * WIDTH * HEIGHT * 4));
}
BENCHMARK(BM_OnDrawLargeTable);

// The image of a whole 13-card column of the large deck: 71 x (96 + 12 x 32).
size_t RunImageBytes() {
    return size_t{71} * (96 + (RUN - 1) * 32) * 4;
}

void BM_MemcpyRunImage(benchmark::State& state) {
    Memcpy(state, RunImageBytes());
}
BENCHMARK(BM_MemcpyRunImage);

// One compositing step on the window surface: the old and the new rectangle.
void BM_MoveDragImageRun(benchmark::State& state) {
    ViewFixture f(1, WIDTH, HEIGHT);
    FillColumns(f);
    f.Start();
    DragImage drag;
    if (!BuildDragImage(*f.doc, f.images, UndoStep(12, 0, -1, -1), drag)) {
        state.SkipWithError("no drag image");
        return;
    }
    platform::Surface screen = f.view->WindowSurface();
    QPoint last(400, 200);
    int i = 0;
    for (auto _ : state) {
        const QPoint q = last + ((++i & 1) ? QPoint(3, 2) : QPoint(-3, -2));
        benchmark::DoNotOptimize(MoveDragImage(drag, screen, last, q));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * RunImageBytes()));
}
BENCHMARK(BM_MoveDragImageRun);

// The same step as the player sees it: a mouse move, the composite and the repaint of
// the touched rectangles.
void BM_MouseMoveDraggingRun(benchmark::State& state) {
    ViewFixture f(1, WIDTH, HEIGHT);
    FillColumns(f);
    f.Start();
    const QPoint from = f.Position(12, 0) + QPoint(5, 5);
    QTest::mousePress(f.view, Qt::LeftButton, Qt::NoModifier, from);
    int i = 0;
    for (auto _ : state)
        QTest::mouseMove(f.view, from + ((++i & 1) ? QPoint(3, 2) : QPoint(0, 0)));
    QTest::mouseRelease(f.view, Qt::LeftButton, Qt::NoModifier, from);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * RunImageBytes()));
}
BENCHMARK(BM_MouseMoveDraggingRun);

}  // namespace
