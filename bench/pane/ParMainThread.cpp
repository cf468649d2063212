// What the par costs the window's thread: a game's SolverService (the real solver, the
// shipped pars and the live par search) follows deals 1..N to their par at the start and
// after the line's first move. Every event the service handles on this thread is timed: its
// queued calls are the reading of the table, the verdict's answer and the par's answer. The
// same run without a par function gives the cost without the par; a third run adds "Warn
// Before Losing Moves", whose moves are listed on this thread and decided on a worker.
//
//   corvane_par_main_bench [DEALS]   (default 300)
#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "RunUntil.h"
#include "game/CCorvaneDoc.h"
#include "support/FakeGameHost.h"
#include "support/RandomPlay.h"
#include "verdict/ShippedPars.h"
#include "verdict/SolverLimits.h"
#include "verdict/SolverService.h"

namespace {

// Times each event sent to the object watched.
class TimingApplication : public QCoreApplication {
  public:
    using QCoreApplication::QCoreApplication;
    bool notify(QObject* receiver, QEvent* event) override {
        if (receiver != watched)
            return QCoreApplication::notify(receiver, event);
        QElapsedTimer clock;
        clock.start();
        const bool done = QCoreApplication::notify(receiver, event);
        nanoseconds.push_back(clock.nsecsElapsed());
        return done;
    }
    QObject* watched = nullptr;
    std::vector<qint64> nanoseconds;
};

double Ms(qint64 ns) {
    return static_cast<double>(ns) / 1e6;
}

// Follows the deals; the par shown at the start and after one move, with `par` set.
void Run(TimingApplication& app, int deals, bool withPar, bool decideMoves) {
    app.nanoseconds.clear();
    int pars = 0;
    int fromHere = 0;
    int losing = 0;
    std::vector<qint64> drops;
    std::vector<qint64> decidedAfter;  // from the deal to every move decided
    for (int number = 1; number <= deals; ++number) {
        FakeGameHost host;
        host.record.m_autoPlay = 1;
        host.record.m_requestedGameNumber = number;
        CCorvaneDoc doc(host);
        SolverService service(
            doc, &solver::Solve,
            withPar ? ShippedOrSearchedPar(SolverLimits::LIVE_PAR) : ParFunction());
        app.watched = &service;
        service.SetEnabled(true);
        service.SetDecideMoves(decideMoves);
        doc.OnNewDocument();
        doc.AutoPlay();
        QElapsedTimer dealt;
        dealt.start();
        const auto decided = [&] {
            return service.Current().state != VerdictTracker::State::Thinking;
        };
        const auto parShown = [&] { return service.Text().contains(QStringLiteral(", par ")); };
        RunUntil(decided, 10'000);
        if (service.Current().state != VerdictTracker::State::Winnable)
            continue;
        if (withPar)
            pars += RunUntil(parShown, 10'000) ? 1 : 0;
        if (decideMoves && RunUntil([&] { return service.MovesDecided(); }, 30'000)) {
            decidedAfter.push_back(dealt.nsecsElapsed());
            // Every drop the player could make now, asked as a drop asks.
            for (const UndoStep& step : PlayerMoves(doc)) {
                QElapsedTimer clock;
                clock.start();
                losing += service.WouldLose(step) ? 1 : 0;
                drops.push_back(clock.nsecsElapsed());
            }
        }
        doc.PlayMove(service.Current().line.at(0));
        doc.AutoPlay();
        RunUntil([&] { return decided() && !service.Text().isEmpty(); }, 10'000);
        if (withPar)
            fromHere +=
                RunUntil([&] { return service.Text().endsWith(QStringLiteral("from here")); },
                         10'000)
                    ? 1
                    : 0;
        QCoreApplication::processEvents();
        app.watched = nullptr;
    }
    std::vector<qint64> times = app.nanoseconds;
    std::sort(times.begin(), times.end());
    const auto at = [&times](double share) {
        return times.empty() ? 0 : times[static_cast<size_t>(share * (times.size() - 1))];
    };
    std::printf(
        "%s: deals 1..%d, %zu events on the window's thread: median %.3f ms, p99 %.3f ms, "
        "max %.3f ms; par shown at %d starts and %d times from here\n",
        decideMoves ? "with the par and the moves decided ahead"
        : withPar   ? "with the par"
                    : "without the par",
        deals, times.size(), Ms(at(0.5)), Ms(at(0.99)), Ms(times.empty() ? 0 : times.back()), pars,
        fromHere);
    if (!drops.empty()) {
        std::sort(drops.begin(), drops.end());
        std::printf("  %zu drops asked whether they lose (%d would): median %.3f ms, max %.3f ms\n",
                    drops.size(), losing, Ms(drops[drops.size() / 2]), Ms(drops.back()));
        std::sort(decidedAfter.begin(), decidedAfter.end());
        std::printf(
            "  every move decided after the deal: median %.1f ms, p99 %.1f ms, max %.1f ms\n",
            Ms(decidedAfter[decidedAfter.size() / 2]),
            Ms(decidedAfter[decidedAfter.size() * 99 / 100]), Ms(decidedAfter.back()));
    }
}

// The live search's share and time on deals past the shipped table, at their start (as a
// worker runs it, one deal at a time).
void LiveParOutsideTheTable(int deals) {
    int proven = 0;
    int atMost = 0;
    int winnable = 0;
    std::vector<qint64> times;
    for (int32_t number = 40'000; number < 40'000 + deals; ++number) {
        const solver::Table table = solver::DealtTable(number);
        QElapsedTimer clock;
        clock.start();
        const solver::ParResult par = solver::Par(table, SolverLimits::LIVE_PAR);
        times.push_back(clock.nsecsElapsed());
        winnable += par.kind == solver::ParKind::Proven || par.kind == solver::ParKind::AtMost;
        proven += par.kind == solver::ParKind::Proven;
        atMost += par.kind == solver::ParKind::AtMost;
    }
    std::sort(times.begin(), times.end());
    std::printf(
        "live par of deals 40000..%d at their start: %d winnable, %d proven, %d at most; "
        "median %.1f ms, p99 %.1f ms, max %.1f ms\n",
        40'000 + deals - 1, winnable, proven, atMost, Ms(times[times.size() / 2]),
        Ms(times[times.size() * 99 / 100]), Ms(times.back()));
}

}  // namespace

int main(int argc, char** argv) {
    TimingApplication app(argc, argv);
    const int deals = argc > 1 ? std::atoi(argv[1]) : 300;
    // Reading the shipped table happens once, on the first par worker that asks.
    QElapsedTimer clock;
    clock.start();
    const bool read = ShippedParOf(0).has_value();
    const qint64 readNs = clock.nsecsElapsed();
    clock.restart();
    int shipped = 0;
    for (int32_t number = 0; number <= 32767; ++number)
        shipped += ShippedParOf(number).has_value() ? 1 : 0;
    std::printf(
        "the shipped pars read in %.2f ms (%s); then all 32,768 looked up in %.3f ms, "
        "%d found\n",
        Ms(readNs), read ? "ok" : "FAILED", Ms(clock.nsecsElapsed()), shipped);
    LiveParOutsideTheTable(deals);
    Run(app, deals, false, false);
    Run(app, deals, true, false);
    Run(app, deals, true, true);
    return 0;
}
