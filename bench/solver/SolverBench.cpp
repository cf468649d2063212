// The solver's figures: every deal of a range on one thread, and the positions of randomly
// played games as the live pane meets them.
//
//   solver_bench deals [FROM TO]   (default 1 10000)
//   solver_bench par [FROM TO]     (default 1 10000; par-csv also lists each deal)
//   solver_bench live [GAMES]      (default 100)
//   solver_bench bound-lines [FROM TO]   (default 1 200; see BoundCheck.h)
//   solver_bench bound-random [POSITIONS] (default 300)
#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "BoundCheck.h"
#include "game/CCorvaneDoc.h"
#include "game/solver/Par.h"
#include "game/solver/Solver.h"
#include "support/FakeGameHost.h"
#include "support/RandomPlay.h"

namespace {

// CPU time used by the calling thread alone, so waiting and other processes do not count. Only the
// difference of two readings is of use; 2 s and 500000000 ns read as 2500 ms.
double ThreadCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// Nearest-rank quantile without interpolation, for q from 0 to 1. The vector comes by value, so
// sorting leaves the caller's order alone. It must hold at least one value, because size() - 1 is
// unsigned. With 10 values, q 0.5 gives 4.5 + 0.5, index 5, the sixth smallest; q 1.0 gives 9.5,
// cut to 9, the largest.
double Quantile(std::vector<double> values, double q) {
    std::sort(values.begin(), values.end());
    const auto at = static_cast<size_t>(q * static_cast<double>(values.size() - 1) + 0.5);
    return values[std::min(at, values.size() - 1)];
}

// Linux gives ru_maxrss in kilobytes, so one division makes megabytes: 51200 is 50 MB. It is the
// high-water mark of the whole process and does not fall when memory is freed.
double PeakRssMb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// The figures of one solved deal. Only the length of the solution is kept, so a long range does
// not hold on to its move lists.
struct Deal {
    int32_t game;
    solver::Verdict verdict;
    double ms;
    uint64_t nodes;
    uint64_t bytes;
    size_t moves;
};

int Deals(int32_t from, int32_t to) {
    std::vector<Deal> deals;
    for (int32_t game = from; game <= to; ++game) {
        // Built before the clock is read, so dealing is not part of the time.
        const solver::Table table = solver::DealtTable(game);
        const double start = ThreadCpuMs();
        const solver::Result result = solver::Solve(table, solver::Limits());
        // The clock is read while the arguments are built, before push_back may have to grow the
        // vector, so that cost stays out of the deal's time.
        deals.push_back({game, result.verdict, ThreadCpuMs() - start, result.nodes,
                         result.peakBytes, result.moves.size()});
    }
    // Indexed by the verdict's numeric value. The line printed below needs the enum to run
    // winnable, unwinnable, unknown from 0.
    int counts[3] = {};
    double total = 0;
    uint64_t peak = 0;
    std::vector<double> times;
    std::vector<double> lengths;
    for (const Deal& deal : deals) {
        ++counts[static_cast<int>(deal.verdict)];
        total += deal.ms;
        peak = std::max(peak, deal.bytes);
        times.push_back(deal.ms);
        // Lengths come from winnable deals alone; zeros from the others would pull the median
        // down. The list may therefore be empty, which Quantile cannot take.
        if (deal.verdict == solver::Verdict::Winnable)
            lengths.push_back(static_cast<double>(deal.moves));
    }
    std::printf("deals %d..%d: %d winnable, %d unwinnable, %d unknown\n", from, to, counts[0],
                counts[1], counts[2]);
    std::printf("CPU total %.0f ms, median %.3f ms, p99 %.2f ms, max %.1f ms\n", total,
                Quantile(times, 0.5), Quantile(times, 0.99), Quantile(times, 1.0));
    std::printf("peak search memory of any deal %.1f MB; whole run peak RSS %.1f MB\n",
                static_cast<double>(peak) / (1024.0 * 1024.0), PeakRssMb());
    if (!lengths.empty())
        std::printf("solution length median %.0f, max %.0f player moves\n", Quantile(lengths, 0.5),
                    Quantile(lengths, 1.0));
    // Slowest first, for the list of at most ten below; the figures above do not depend on the
    // order.
    std::sort(deals.begin(), deals.end(), [](const Deal& a, const Deal& b) { return a.ms > b.ms; });
    std::printf("slowest deals:\n");
    for (size_t i = 0; i < std::min<size_t>(10, deals.size()); ++i)
        std::printf("  %d %s %.1f ms %llu nodes %.1f MB\n", deals[i].game,
                    solver::VerdictName(deals[i].verdict), deals[i].ms,
                    static_cast<unsigned long long>(deals[i].nodes),
                    static_cast<double>(deals[i].bytes) / (1024.0 * 1024.0));
    return 0;
}

// Par of every deal of a range on one thread: each deal's whole time, winnability search
// included, its par line to standard output when asked.
int Pars(int32_t from, int32_t to, bool csv) {
    struct Timed {
        int32_t game;
        solver::ParResult result;
        double ms;
    };
    std::vector<Timed> deals;
    if (csv)
        std::printf("game,par,ms,nodes\n");
    for (int32_t game = from; game <= to; ++game) {
        const solver::Table table = solver::DealtTable(game);
        const double start = ThreadCpuMs();
        solver::ParResult result = solver::Par(table, solver::ParLimits());
        const double ms = ThreadCpuMs() - start;
        // Emptied after the timing and before the result is copied into the list, so the moves of
        // a whole range do not pile up in memory and in the peak RSS.
        result.moves.clear();
        if (csv) {
            // A proven par of 42 is written as 42, an upper limit as <=42, an unknown one as a
            // question mark, and a deal that cannot be won leaves the field empty.
            const std::string par =
                result.kind == solver::ParKind::Proven    ? std::to_string(result.par)
                : result.kind == solver::ParKind::AtMost  ? "<=" + std::to_string(result.par)
                : result.kind == solver::ParKind::Unknown ? "?"
                                                          : "";
            std::printf("%d,%s,%.3f,%llu\n", game, par.c_str(), ms,
                        static_cast<unsigned long long>(result.nodes));
            // Each row goes out at once, so a long run can be followed through a pipe and keeps
            // its finished rows if stopped.
            std::fflush(stdout);
        }
        deals.push_back({game, result, ms});
    }
    // Indexed by the numeric value of ParKind; the summary needs the order proven, at most, not
    // winnable, unknown.
    int counts[4] = {};
    double total = 0;
    std::vector<double> times;
    std::vector<double> pars;
    for (const Timed& deal : deals) {
        ++counts[static_cast<int>(deal.result.kind)];
        total += deal.ms;
        times.push_back(deal.ms);
        // An upper limit is not a par, so only proven deals enter the par quantiles.
        if (deal.result.kind == solver::ParKind::Proven)
            pars.push_back(deal.result.par);
    }
    // The summary goes to standard error, which leaves only CSV rows on standard output.
    std::fprintf(stderr, "deals %d..%d: %d proven, %d at most, %d not winnable, %d unknown\n", from,
                 to, counts[0], counts[1], counts[2], counts[3]);
    std::fprintf(stderr,
                 "CPU total %.1f s, median %.2f ms, p99 %.1f ms, max %.0f ms; peak RSS %.0f MB\n",
                 total / 1e3, Quantile(times, 0.5), Quantile(times, 0.99), Quantile(times, 1.0),
                 PeakRssMb());
    if (!pars.empty())
        std::fprintf(stderr, "par median %.0f, p90 %.0f, p99 %.0f, max %.0f\n", Quantile(pars, 0.5),
                     Quantile(pars, 0.9), Quantile(pars, 0.99), Quantile(pars, 1.0));
    std::sort(deals.begin(), deals.end(),
              [](const Timed& a, const Timed& b) { return a.ms > b.ms; });
    std::fprintf(stderr, "slowest deals:\n");
    for (size_t i = 0; i < std::min<size_t>(10, deals.size()); ++i)
        std::fprintf(stderr, "  %d par %d %.0f ms %llu nodes\n", deals[i].game, deals[i].result.par,
                     deals[i].ms, static_cast<unsigned long long>(deals[i].result.nodes));
    return 0;
}

// Plays random legal moves from random deals and solves the table at each position reached. The
// seed is fixed, so a repeated run with the same count meets the same positions and timings can be
// compared.
int Live(int games) {
    std::mt19937 random(20261222);
    FakeGameHost host;
    host.record.m_sound = 0;
    host.record.m_autoPlay = 1;
    std::vector<double> times;
    int counts[3] = {};
    for (int g = 0; g < games; ++g) {
        CCorvaneDoc doc(host);
        doc.Deal(static_cast<int32_t>(random() % 1000000 + 1));
        doc.AutoPlay();
        // The position is solved before the tests for the end, so the last one counts too. The cap
        // at move 200 allows at most 201 positions a game.
        for (int move = 0;; ++move) {
            // Wall time, unlike the CPU time of the other modes, since this is the wait for a
            // verdict. The clock starts before TableOf, so reading the table out of the document
            // is included.
            const auto start = std::chrono::steady_clock::now();
            const solver::Result result = solver::Solve(solver::TableOf(doc), solver::Limits());
            const std::chrono::duration<double, std::milli> took =
                std::chrono::steady_clock::now() - start;
            times.push_back(took.count());
            ++counts[static_cast<int>(result.verdict)];
            const std::vector<UndoStep> moves = LegalMoves(doc);
            if (doc.IsWon() || moves.empty() || move == 200)
                break;
            const UndoStep step = moves[random() % moves.size()];
            doc.PlayMove(step);
            doc.AutoPlay();
        }
    }
    const auto over = [&times](double ms) {
        return std::count_if(times.begin(), times.end(), [ms](double t) { return t > ms; });
    };
    std::printf("live: %zu positions of %d random games: %d winnable, %d not, %d unknown\n",
                times.size(), games, counts[0], counts[1], counts[2]);
    std::printf(
        "table to verdict: median %.3f ms, p90 %.3f ms, p99 %.2f ms, max %.1f ms; "
        "%td over 10 ms, %td over 250 ms\n",
        Quantile(times, 0.5), Quantile(times, 0.9), Quantile(times, 0.99), Quantile(times, 1.0),
        over(10), over(250));
    return 0;
}

}  // namespace

// Each argument has its own default, so "deals 9000" runs 9000 to 10000. The exit code is that of
// the chosen mode, where the bound checks give 1 for a bound over par, and 2 for an unknown mode.
int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "deals")
        return Deals(argc > 2 ? std::atoi(argv[2]) : 1, argc > 3 ? std::atoi(argv[3]) : 10000);
    if (mode == "par" || mode == "par-csv")
        return Pars(argc > 2 ? std::atoi(argv[2]) : 1, argc > 3 ? std::atoi(argv[3]) : 10000,
                    mode == "par-csv");
    if (mode == "bound-lines")
        return BoundAlongParLines(argc > 2 ? std::atoi(argv[2]) : 1,
                                  argc > 3 ? std::atoi(argv[3]) : 200);
    if (mode == "bound-random")
        return BoundAtRandomPositions(argc > 2 ? std::atoi(argv[2]) : 300);
    if (mode == "live")
        return Live(argc > 2 ? std::atoi(argv[2]) : 100);
    std::fputs(
        "usage: solver_bench deals [FROM TO] | par [FROM TO] | par-csv [FROM TO] | live [GAMES]\n"
        "                  | bound-lines [FROM TO] | bound-random [POSITIONS]\n",
        stderr);
    return 2;
}
