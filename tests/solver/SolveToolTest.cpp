#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "PlayLine.h"
#include "game/CCorvaneDoc.h"
#include "game/solver/Par.h"
#include "game/solver/Solver.h"
#include "support/FakeGameHost.h"

namespace {

struct ToolRun {
    std::string out;
    int status = -1;
};

// The tool with its arguments, its exit status and its standard output (or its standard error);
// the other dropped.
ToolRun SolveTool(const std::string& arguments, bool errors = false) {
    ToolRun run;
    const std::string command = std::string(CORVANE_SOLVE) + " " + arguments +
                                (errors ? " 2>&1 >/dev/null" : " 2>/dev/null");
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr)
        return run;
    char buffer[4096];
    size_t read = 0;
    while ((read = fread(buffer, 1, sizeof buffer, pipe)) > 0)
        run.out.append(buffer, read);
    const int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream stream(text);
    while (std::getline(stream, part, separator))
        parts.push_back(part);
    if (!text.empty() && text.back() == separator)
        parts.emplace_back();
    return parts;
}

// A solution column back as steps, each written again exactly as the tool wrote it.
std::vector<UndoStep> ParseLine(const std::string& column) {
    std::vector<UndoStep> played;
    for (const std::string& text : Split(column, ';')) {
        UndoStep step;
        if (std::sscanf(text.c_str(), "%d %d %d %d %d", &step.m_fromPile, &step.m_fromIndex,
                        &step.m_toPile, &step.m_toIndex, &step.m_auto) != 5 ||
            StepText(step) != text)
            return {};
        played.push_back(step);
    }
    return played;
}

// Deals 1..500 on two threads: a header, one well-formed line per deal in order, each decided,
// and a summary whose counts add up.
TEST(SolveToolTest, DecidesEveryDealOfASlice) {
    const ToolRun run = SolveTool("1 500 --threads 2");
    ASSERT_EQ(run.status, 0);
    const std::vector<std::string> lines = Split(run.out, '\n');
    ASSERT_EQ(lines.size(), 503u);  // header, 500 deals, summary, and the final newline
    EXPECT_EQ(lines[0], "game,verdict,moves,nodes,ms");
    int winnable = 0;
    for (int game = 1; game <= 500; ++game) {
        const std::vector<std::string> fields = Split(lines[game], ',');
        ASSERT_EQ(fields.size(), 5u) << lines[game];
        EXPECT_EQ(fields[0], std::to_string(game));
        ASSERT_TRUE(fields[1] == "winnable" || fields[1] == "unwinnable") << lines[game];
        if (fields[1] == "winnable") {
            ++winnable;
            EXPECT_GT(std::stoi(fields[2]), 0) << lines[game];
        } else {
            EXPECT_EQ(fields[2], "") << lines[game];
        }
        EXPECT_GT(std::stoull(fields[3]), 0u) << lines[game];
        EXPECT_GE(std::stod(fields[4]), 0.0) << lines[game];
    }
    EXPECT_EQ(lines[501].rfind("# 500 deals: " + std::to_string(winnable) + " winnable, " +
                                   std::to_string(500 - winnable) + " unwinnable, 0 unknown;",
                               0),
              0u)
        << lines[501];
}

// One deal is one in the summary, not "1 deals".
TEST(SolveToolTest, TheSummaryCountsOneDealAsOne) {
    const ToolRun run = SolveTool("7 7");
    ASSERT_EQ(run.status, 0);
    const std::vector<std::string> lines = Split(run.out, '\n');
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[2].rfind("# 1 deal: 1 winnable, 0 unwinnable, 0 unknown; ", 0), 0u) << lines[2];
}

// The solution column of --moves, parsed back and played on the game: each step allowed, the
// game won.
TEST(SolveToolTest, MovesColumnPlaysToAWin) {
    const ToolRun run = SolveTool("7 9 --moves");
    ASSERT_EQ(run.status, 0);
    const std::vector<std::string> lines = Split(run.out, '\n');
    ASSERT_EQ(lines[0], "game,verdict,moves,nodes,ms,solution");
    for (int line = 1; line <= 3; ++line) {
        const std::vector<std::string> fields = Split(lines[line], ',');
        ASSERT_EQ(fields.size(), 6u);
        ASSERT_EQ(fields[1], "winnable");
        FakeGameHost host;
        host.record.m_sound = 0;
        host.record.m_requestedGameNumber = std::stoi(fields[0]);
        CCorvaneDoc doc(host);
        doc.OnNewDocument();
        doc.AutoPlay();
        const std::vector<UndoStep> played = ParseLine(fields[5]);
        EXPECT_EQ(std::to_string(played.size()), fields[2]);
        ASSERT_EQ(PlayLine(doc, played), "");
        EXPECT_TRUE(doc.IsWon()) << lines[line];
    }
}

// Each refused command line: status 2, nothing on standard output, and on standard error its
// own reason on one line, then the usage.
TEST(SolveToolTest, BadArgumentsGiveTheirReasonThenTheUsageAndStatusTwo) {
    const struct {
        const char* arguments;
        const char* reason;
    } cases[] = {
        {"", "FROM and TO are missing"},
        {"1", "TO is missing"},
        {"5 4", "FROM (5) is greater than TO (4)"},
        {"4294967295 0", "FROM (4294967295) is greater than TO (0)"},
        {"1 2 3", "one argument too many: '3' (FROM and TO are given)"},
        {"1 x", "'x' is not a game number (0 to 4294967295)"},
        {"-1 2", "'-1' is not a game number (0 to 4294967295)"},
        {"1 4294967296", "'4294967296' is not a game number (0 to 4294967295)"},
        {"1 2 --threads", "--threads needs a number"},
        {"1 2 --threads 0", "--threads takes a whole number from 1 to 1024, not '0'"},
        {"1 2 --threads 1025", "--threads takes a whole number from 1 to 1024, not '1025'"},
        {"1 2 --budget-nodes -5",
         "--budget-nodes takes a whole number from 1 to 17592186044415, not '-5'"},
        {"1 2 --budget-mb 1e3",
         "--budget-mb takes a whole number from 1 to 17592186044415, not '1e3'"},
        {"1 2 --par-budget-nodes", "--par-budget-nodes needs a number"},
        {"1 2 --frobnicate", "unknown option '--frobnicate'"},
    };
    for (const auto& [arguments, reason] : cases) {
        const ToolRun run = SolveTool(arguments, true);
        EXPECT_EQ(run.status, 2) << "'" << arguments << "'";
        const size_t lineEnd = run.out.find('\n');
        ASSERT_NE(lineEnd, std::string::npos) << "'" << arguments << "'";
        EXPECT_EQ(run.out.substr(0, lineEnd), std::string("corvane-solve: ") + reason);
        EXPECT_EQ(run.out.rfind("usage: corvane-solve FROM TO", lineEnd + 1), lineEnd + 1)
            << run.out;
        EXPECT_EQ(SolveTool(arguments).out, "") << "'" << arguments << "'";
    }
    EXPECT_EQ(SolveTool("4294967295 4294967295").status, 0);
}

// Game 0, which the program deals itself: decided, and its line wins the game the program
// deals as number 0.
TEST(SolveToolTest, GameZeroIsDecided) {
    const ToolRun run = SolveTool("0 0 --moves");
    ASSERT_EQ(run.status, 0);
    const std::vector<std::string> lines = Split(run.out, '\n');
    ASSERT_GE(lines.size(), 3u);
    const std::vector<std::string> fields = Split(lines[1], ',');
    ASSERT_EQ(fields.size(), 6u) << lines[1];
    EXPECT_EQ(fields[0], "0");
    const solver::Result result = solver::Solve(solver::DealtTable(0), solver::Limits());
    EXPECT_EQ(fields[1], solver::VerdictName(result.verdict));
    ASSERT_EQ(fields[1], "winnable");
    FakeGameHost host;
    host.record.m_sound = 0;
    CCorvaneDoc doc(host);
    doc.Deal(0);
    doc.AutoPlay();
    EXPECT_EQ(PlayLine(doc, ParseLine(fields[5])), "");
    EXPECT_TRUE(doc.IsWon());
}

// The whole range of game numbers on two threads: the first lines come in order while the rest
// is far from decided, and the tool holds no more memory for them than for a short range.
TEST(SolveToolTest, StreamsAHugeRangeInBoundedMemory) {
    int out[2];
    ASSERT_EQ(pipe(out), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        close(out[1]);
        execl(CORVANE_SOLVE, CORVANE_SOLVE, "1", "4294967295", "--threads", "2", nullptr);
        _exit(127);
    }
    close(out[1]);
    FILE* lines = fdopen(out[0], "r");
    std::vector<std::string> read;
    char buffer[512];
    while (read.size() < 41 && std::fgets(buffer, sizeof buffer, lines) != nullptr)
        read.emplace_back(buffer);
    std::ifstream status("/proc/" + std::to_string(child) + "/status");
    long rssKb = -1;
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0)
            rssKb = std::stol(line.substr(6));
    }
    kill(child, SIGKILL);
    int exit = 0;
    waitpid(child, &exit, 0);
    std::fclose(lines);
    ASSERT_EQ(read.size(), 41u);
    EXPECT_EQ(read[0], "game,verdict,moves,nodes,ms\n");
    for (int game = 1; game <= 40; ++game)
        EXPECT_EQ(read[game].substr(0, read[game].find(',')), std::to_string(game));
    EXPECT_GT(rssKb, 0);
    EXPECT_LT(rssKb, 200 * 1024);
}

// The par column: the proven par of each deal as Par finds it, empty for an unwinnable deal,
// and "<=N" with N no less than par when the par search's budget runs out.
TEST(SolveToolTest, ParColumnGivesProvenParsOrAnUpperBound) {
    const std::vector<std::string> proven = Split(SolveTool("10 16 --par").out, '\n');
    const std::vector<std::string> bounded =
        Split(SolveTool("10 16 --par --par-budget-nodes 3").out, '\n');
    ASSERT_EQ(proven.size(), 10u);
    ASSERT_EQ(bounded.size(), 10u);
    EXPECT_EQ(proven[0], "game,verdict,moves,nodes,ms,par");
    int atMost = 0;
    for (int game = 10; game <= 16; ++game) {
        const std::vector<std::string> fields = Split(proven[game - 9], ',');
        const std::vector<std::string> unproven = Split(bounded[game - 9], ',');
        ASSERT_EQ(fields.size(), 6u) << proven[game - 9];
        ASSERT_EQ(unproven.size(), 6u) << bounded[game - 9];
        const solver::ParResult par = solver::Par(solver::DealtTable(game), solver::ParLimits());
        if (par.kind == solver::ParKind::NotWinnable) {
            EXPECT_EQ(fields[1], "unwinnable");
            EXPECT_EQ(fields[5], "");
            EXPECT_EQ(unproven[5], "");
            continue;
        }
        ASSERT_EQ(par.kind, solver::ParKind::Proven);
        EXPECT_EQ(fields[5], std::to_string(par.par));
        if (unproven[5] != fields[5]) {
            ASSERT_EQ(unproven[5].rfind("<=", 0), 0u) << bounded[game - 9];
            EXPECT_GE(std::stoi(unproven[5].substr(2)), par.par);
            ++atMost;
        }
    }
    EXPECT_GT(atMost, 0);
    EXPECT_NE(proven[8].find("; par proven 5, at most 0"), std::string::npos) << proven[8];
}

}  // namespace
