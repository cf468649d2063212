// corvane-solve: decides deals by their game numbers and prints one CSV line per deal, each as
// soon as it and every deal before it are decided; memory stays the same over any range.
#include <time.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <variant>
#include <vector>

#include "game/solver/Par.h"
#include "game/solver/Solver.h"
#include "platform/Plural.h"

namespace {

constexpr const char* USAGE =
    "usage: corvane-solve FROM TO [--moves] [--par] [--threads N] [--budget-nodes N]\n"
    "                     [--budget-mb N] [--par-budget-nodes N]\n"
    "  Decides the deals of game numbers FROM..TO (0..4294967295) and prints\n"
    "  game,verdict,moves,nodes,ms per deal, then a summary line.\n"
    "  --moves              adds the winning line: steps \"from index to index 0\" joined by ';'\n"
    "  --par                adds the par: the fewest moves that win (<=N where not proven);\n"
    "                       ms then counts its search too\n"
    "  --threads N          decides N deals at a time (default 1)\n"
    "  --budget-nodes N     positions one deal may expand before it is unknown\n"
    "  --budget-mb N        megabytes one deal's search may hold before it is unknown\n"
    "  --par-budget-nodes N positions one par search may expand before it stops unproven\n";

// Kept in 64 bits so that the size of the full range, 4294967296, can be computed without wrapping
// to 0.
constexpr uint64_t LAST_GAME = UINT32_MAX;

struct Options {
    uint64_t from = 0;
    uint64_t to = 0;
    bool moves = false;
    bool par = false;
    unsigned threads = 1;
    solver::Limits limits;
    solver::ParLimits parLimits;
};

// A whole decimal number from min to max; nothing for any other text.
std::optional<uint64_t> Number(std::string_view text, uint64_t min, uint64_t max) {
    uint64_t value = 0;
    // For an unsigned value from_chars takes no sign and no leading space, and reports an overflow
    // as an error. It stops at the first character that is not a digit, so "12x" is caught by
    // comparing end with the end of the text.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < min ||
        value > max)
        return std::nullopt;
    return value;
}

// The options, or the reason the arguments are refused.
std::variant<Options, std::string> Parse(int argc, char** argv) {
    // Options and the two numbers may come in any order. The first fault found ends the parse, and
    // a repeated option keeps its last value.
    Options options;
    std::vector<uint64_t> numbers;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--moves" || arg == "--par") {
            (arg == "--moves" ? options.moves : options.par) = true;
            continue;
        }
        if (arg == "--threads" || arg == "--budget-nodes" || arg == "--budget-mb" ||
            arg == "--par-budget-nodes") {
            if (i + 1 == argc)
                return arg + " needs a number";
            // The bound for the budgets is 2^64 / 2^20, rounded down, so a number of megabytes
            // still fits 64 bits when counted in bytes. The node budgets share it.
            const uint64_t max = arg == "--threads" ? 1024 : UINT64_MAX / (1024 * 1024);
            // The increment consumes the value, so the loop does not see it as an argument of its
            // own: in "--threads --par" the second word is refused as a number.
            const std::optional<uint64_t> value = Number(argv[++i], 1, max);
            if (!value)
                return arg + " takes a whole number from 1 to " + std::to_string(max) + ", not '" +
                       argv[i] + "'";
            if (arg == "--threads")
                options.threads = static_cast<unsigned>(*value);
            else if (arg == "--budget-nodes")
                options.limits.maxNodes = *value;
            else if (arg == "--budget-mb")
                options.limits.maxMegabytes = *value;
            else
                options.parLimits.maxNodes = *value;
            continue;
        }
        // Only a double dash marks an option; "-5" goes on to Number and is refused as a game
        // number.
        if (arg.rfind("--", 0) == 0)
            return "unknown option '" + arg + "'";
        if (numbers.size() == 2)
            return "one argument too many: '" + arg + "' (FROM and TO are given)";
        const std::optional<uint64_t> game = Number(arg, 0, LAST_GAME);
        if (!game)
            return "'" + arg + "' is not a game number (0 to " + std::to_string(LAST_GAME) + ")";
        numbers.push_back(*game);
    }
    if (numbers.empty())
        return "FROM and TO are missing";
    if (numbers.size() == 1)
        return "TO is missing";
    // Equal numbers are allowed and mean one deal. Refusing the reverse order keeps TO - FROM + 1
    // in main from wrapping round.
    if (numbers[0] > numbers[1])
        return "FROM (" + std::to_string(numbers[0]) + ") is greater than TO (" +
               std::to_string(numbers[1]) + ")";
    options.from = numbers[0];
    options.to = numbers[1];
    return options;
}

// CPU time used by the calling thread alone, so two readings can be subtracted only when both come
// from the same thread. 2 s and 500000000 ns give 2500.0.
double ThreadCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

struct Decided {
    solver::Result result;
    solver::ParResult par;
    double ms = 0;  // CPU time of the searches and of the lines' replay
};

// Runs wholly on one worker and touches no shared state but the options, which it only reads. Game
// numbers above 2147483647 become negative in the cast: 4294967295 is dealt as -1.
Decided Decide(uint64_t game, const Options& options) {
    Decided decided;
    const solver::Table table = solver::DealtTable(static_cast<int32_t>(game));
    const double start = ThreadCpuMs();
    // Par takes the result of Solve, so the two cannot change places. Dealing the table is left
    // out of the time.
    decided.result = solver::Solve(table, options.limits);
    if (options.par)
        decided.par = solver::Par(table, decided.result, options.parLimits);
    decided.ms = ThreadCpuMs() - start;
    return decided;
}

std::string LineText(const std::vector<UndoStep>& moves) {
    std::string text;
    // Five 32-bit numbers of up to 11 characters and four spaces make 59, so a step always fits
    // with its terminator.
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

// A proven 85 gives "85" and an upper bound of 90 gives "<=90". The other kinds leave the field
// empty, so the row keeps its number of columns.
std::string ParText(const solver::ParResult& par) {
    switch (par.kind) {
        case solver::ParKind::Proven:
            return std::to_string(par.par);
        case solver::ParKind::AtMost:
            return "<=" + std::to_string(par.par);
        case solver::ParKind::NotWinnable:
        case solver::ParKind::Unknown:
            break;
    }
    return "";
}

// Deals handed out in order to the workers, their answers kept in a window of slots until the
// printer has written every deal before them: workers never run more than a window ahead. The
// window is wide enough that the other workers go on through a slow deal of a few seconds
// (64 deals each, 4096 slots at most, two for each worker at least), and small: a few
// kilobytes a slot.
class Stream {
  public:
    Stream(uint64_t count, unsigned threads)
        : m_count(count), m_slots(std::max(2 * threads, std::min(64 * threads, 4096u))) {}

    // The next deal's offset for a worker, or nothing when all are handed out.
    std::optional<uint64_t> Take() {
        std::unique_lock lock(m_mutex);
        // An offset is handed out only while its slot is free. With 64 slots and 10 deals printed,
        // offset 73 may go out, but 74 must wait: it shares slot 10 with the deal to be printed
        // next.
        m_changed.wait(lock,
                       [this] { return m_next == m_count || m_next < m_printed + m_slots.size(); });
        if (m_next == m_count)
            return std::nullopt;
        // Taking the last offset wakes no one here; workers still waiting see the end when that
        // deal is Put.
        return m_next++;
    }

    // Takes an offset got from Take, once. It never waits, because Take has made sure that the
    // slot is empty.
    void Put(uint64_t offset, Decided decided) {
        std::lock_guard lock(m_mutex);
        m_slots[offset % m_slots.size()] = std::move(decided);
        // Workers and the printer wait on the same condition, so waking just one could pick a
        // thread that cannot go on.
        m_changed.notify_all();
    }

    // The next deal in order, once decided.
    Decided Next() {
        // For a single caller, at most once per deal: a call beyond the count would wait for ever.
        // The reference to the slot stays good through the wait, since only this method moves
        // m_printed and the vector is never resized.
        std::unique_lock lock(m_mutex);
        std::optional<Decided>& slot = m_slots[m_printed % m_slots.size()];
        m_changed.wait(lock, [&slot] { return slot.has_value(); });
        Decided decided = std::move(*slot);
        // Moving the value out leaves the optional filled. Without the reset, the deal one window
        // later would seem decided before its worker had put it there.
        slot.reset();
        ++m_printed;
        m_changed.notify_all();
        return decided;
    }

  private:
    const uint64_t m_count;
    std::vector<std::optional<Decided>> m_slots;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    // Both count offsets from 0, not game numbers. m_printed <= m_next <= m_count holds, and
    // m_next is at most one window ahead of m_printed.
    uint64_t m_next = 0;
    uint64_t m_printed = 0;
};

}  // namespace

int main(int argc, char** argv) {
    const std::variant<Options, std::string> parsed = Parse(argc, argv);
    if (const std::string* why = std::get_if<std::string>(&parsed)) {
        std::fprintf(stderr, "corvane-solve: %s\n", why->c_str());
        std::fputs(USAGE, stderr);
        return 2;
    }
    const Options& options = std::get<Options>(parsed);
    // Each line leaves as soon as it is written, for whoever reads a long range as it goes.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const uint64_t count = options.to - options.from + 1;
    Stream stream(count, options.threads);
    const auto wallStart = std::chrono::steady_clock::now();
    std::vector<std::thread> workers;
    for (unsigned t = 0; t < options.threads; ++t) {
        // The workers hold references to stream and options, so both must outlive the joins below.
        workers.emplace_back([&] {
            while (const std::optional<uint64_t> offset = stream.Take())
                stream.Put(*offset, Decide(options.from + *offset, options));
        });
    }

    std::string header = "game,verdict,moves,nodes,ms";
    header += options.par ? ",par" : "";
    header += options.moves ? ",solution" : "";
    std::printf("%s\n", header.c_str());
    // Indexed by the verdict's numeric value; the summary reads 0 as winnable, 1 as unwinnable and
    // 2 as unknown, so the enum's order matters here.
    uint64_t counts[3] = {};
    uint64_t proven = 0;
    uint64_t atMost = 0;
    uint64_t nodes = 0;
    double cpu = 0;
    for (uint64_t i = 0; i < count; ++i) {
        const Decided decided = stream.Next();
        const solver::Result& result = decided.result;
        const bool won = result.verdict == solver::Verdict::Winnable;
        ++counts[static_cast<int>(result.verdict)];
        proven += decided.par.kind == solver::ParKind::Proven ? 1 : 0;
        atMost += decided.par.kind == solver::ParKind::AtMost ? 1 : 0;
        nodes += result.nodes;
        cpu += decided.ms;
        std::string line = std::to_string(options.from + i) + "," +
                           solver::VerdictName(result.verdict) + "," +
                           (won ? std::to_string(result.moves.size()) : "") + "," +
                           std::to_string(result.nodes) + ",";
        char ms[32];
        std::snprintf(ms, sizeof ms, "%.3f", decided.ms);
        line += ms;
        if (options.par)
            line += "," + ParText(decided.par);
        if (options.moves)
            line += "," + (won ? LineText(result.moves) : "");
        std::printf("%s\n", line.c_str());
    }
    // Every deal has been printed by now, so each worker gets nothing from Take and ends. A thread
    // destroyed without being joined would terminate the program.
    for (std::thread& worker : workers)
        worker.join();
    const std::chrono::duration<double, std::milli> wall =
        std::chrono::steady_clock::now() - wallStart;
    // The leading '#' sets the summary apart from the rows. CPU time is summed over all deals and
    // can exceed the wall time when several threads run.
    std::printf(
        "# %s: %llu winnable, %llu unwinnable, %llu unknown; %s; %.1f ms CPU, %.1f ms wall",
        platform::Counted(static_cast<int64_t>(count), "deal", "deals").c_str(),
        static_cast<unsigned long long>(counts[0]), static_cast<unsigned long long>(counts[1]),
        static_cast<unsigned long long>(counts[2]),
        platform::Counted(static_cast<int64_t>(nodes), "node", "nodes").c_str(), cpu, wall.count());
    if (options.par)
        std::printf("; par proven %llu, at most %llu", static_cast<unsigned long long>(proven),
                    static_cast<unsigned long long>(atMost));
    std::printf("\n");
    return 0;
}
