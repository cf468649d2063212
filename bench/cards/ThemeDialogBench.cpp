// "Card Theme..." with the themes installed on this machine: from the dialog's making to every
// theme listed with its preview, at the first opening of a run and when opened again.
#include <benchmark/benchmark.h>

#include <QListWidget>

#include "app/CCardThemeDlg.h"
#include "view/ThemePreviewCache.h"

namespace {

void BM_ThemeDialogFirstOpening(benchmark::State& state) {
    int listed = 0;
    for (auto _ : state) {
        ThemePreviewCache kept;
        CCardThemeDlg dialog(QString(), kept, nullptr);
        dialog.WaitForThemes();
        listed = dialog.List()->count();
    }
    state.counters["listed"] = listed;
}
BENCHMARK(BM_ThemeDialogFirstOpening)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ThemeDialogOpenedAgain(benchmark::State& state) {
    ThemePreviewCache kept;
    CCardThemeDlg(QString(), kept, nullptr).WaitForThemes();
    int listed = 0;
    for (auto _ : state) {
        CCardThemeDlg dialog(QString(), kept, nullptr);
        dialog.WaitForThemes();
        listed = dialog.List()->count();
    }
    state.counters["listed"] = listed;
}
BENCHMARK(BM_ThemeDialogOpenedAgain)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
