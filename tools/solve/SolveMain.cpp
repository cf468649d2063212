// corvane-solve: decides deals by their game numbers and prints one CSV line per deal.
#include <time.h>

#include <atomic>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "game/solver/Solver.h"

namespace {

constexpr const char* USAGE =
    "usage: corvane-solve FROM TO [--moves] [--threads N] [--budget-nodes N] [--budget-mb N]\n"
    "  Decides the deals of game numbers FROM..TO (1..4294967295) and prints\n"
    "  game,verdict,moves,nodes,ms per deal, then a summary line.\n"
    "  --moves           adds the winning line: steps \"from index to index 0\" joined by ';'\n"
    "  --threads N       decides N deals at a time (default 1)\n"
    "  --budget-nodes N  positions one deal may expand before it is unknown\n"
    "  --budget-mb N     megabytes one deal's search may hold before it is unknown\n";

struct Options {
    uint32_t from = 0;
    uint32_t to = 0;
    bool moves = false;
    unsigned threads = 1;
    solver::Limits limits;
};

// A whole decimal number from min to max; nothing for any other text.
std::optional<uint64_t> Number(std::string_view text, uint64_t min, uint64_t max) {
    uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < min ||
        value > max)
        return std::nullopt;
    return value;
}

std::optional<Options> Parse(int argc, char** argv) {
    Options options;
    std::vector<uint64_t> numbers;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--moves") {
            options.moves = true;
            continue;
        }
        if (arg == "--threads" || arg == "--budget-nodes" || arg == "--budget-mb") {
            if (i + 1 == argc)
                return std::nullopt;
            const uint64_t max = arg == "--threads" ? 1024 : UINT64_MAX / (1024 * 1024);
            const std::optional<uint64_t> value = Number(argv[++i], 1, max);
            if (!value)
                return std::nullopt;
            if (arg == "--threads")
                options.threads = static_cast<unsigned>(*value);
            else if (arg == "--budget-nodes")
                options.limits.maxNodes = *value;
            else
                options.limits.maxMegabytes = *value;
            continue;
        }
        const std::optional<uint64_t> game = Number(arg, 1, UINT32_MAX);
        if (!game || numbers.size() == 2)
            return std::nullopt;
        numbers.push_back(*game);
    }
    if (numbers.size() != 2 || numbers[0] > numbers[1])
        return std::nullopt;
    options.from = static_cast<uint32_t>(numbers[0]);
    options.to = static_cast<uint32_t>(numbers[1]);
    return options;
}

double ThreadCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

struct Decided {
    solver::Result result;
    double ms = 0;  // CPU time of the search and of the line's replay
};

std::string LineText(const std::vector<UndoStep>& moves) {
    std::string text;
    char step[64];
    for (const UndoStep& move : moves) {
        std::snprintf(step, sizeof step, "%d %d %d %d %d", move.m_fromPile, move.m_fromIndex,
                      move.m_toPile, move.m_toIndex, move.m_auto);
        if (!text.empty())
            text += ';';
        text += step;
    }
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    const std::optional<Options> options = Parse(argc, argv);
    if (!options) {
        std::fputs(USAGE, stderr);
        return 2;
    }
    const uint64_t count = uint64_t{options->to} - options->from + 1;
    std::vector<Decided> decided(count);
    std::atomic<uint64_t> next{0};
    const auto work = [&] {
        for (uint64_t i = next++; i < count; i = next++) {
            const solver::Table table = solver::DealtTable(static_cast<int32_t>(options->from + i));
            const double start = ThreadCpuMs();
            decided[i].result = solver::Solve(table, options->limits);
            decided[i].ms = ThreadCpuMs() - start;
        }
    };
    const auto wallStart = std::chrono::steady_clock::now();
    std::vector<std::thread> workers;
    for (unsigned t = 1; t < options->threads; ++t)
        workers.emplace_back(work);
    work();
    for (std::thread& worker : workers)
        worker.join();
    const std::chrono::duration<double, std::milli> wall =
        std::chrono::steady_clock::now() - wallStart;

    std::printf(options->moves ? "game,verdict,moves,nodes,ms,solution\n"
                               : "game,verdict,moves,nodes,ms\n");
    uint64_t counts[3] = {};
    uint64_t nodes = 0;
    double cpu = 0;
    for (uint64_t i = 0; i < count; ++i) {
        const solver::Result& result = decided[i].result;
        const bool won = result.verdict == solver::Verdict::Winnable;
        ++counts[static_cast<int>(result.verdict)];
        nodes += result.nodes;
        cpu += decided[i].ms;
        std::printf("%llu,%s,%s,%llu,%.3f", static_cast<unsigned long long>(options->from + i),
                    solver::VerdictName(result.verdict),
                    won ? std::to_string(result.moves.size()).c_str() : "",
                    static_cast<unsigned long long>(result.nodes), decided[i].ms);
        if (options->moves)
            std::printf(",%s", won ? LineText(result.moves).c_str() : "");
        std::printf("\n");
    }
    std::printf(
        "# %llu deals: %llu winnable, %llu unwinnable, %llu unknown; %llu nodes; "
        "%.1f ms CPU, %.1f ms wall\n",
        static_cast<unsigned long long>(count), static_cast<unsigned long long>(counts[0]),
        static_cast<unsigned long long>(counts[1]), static_cast<unsigned long long>(counts[2]),
        static_cast<unsigned long long>(nodes), cpu, wall.count());
    return 0;
}
