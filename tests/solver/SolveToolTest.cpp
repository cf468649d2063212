#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "PlayLine.h"
#include "game/CCorvaneDoc.h"
#include "game/solver/Solver.h"
#include "support/FakeGameHost.h"

namespace {

struct ToolRun {
    std::string out;
    int status = -1;
};

// The tool with its arguments, its standard output and exit status; standard error dropped.
ToolRun SolveTool(const std::string& arguments) {
    ToolRun run;
    const std::string command = std::string(CORVANE_SOLVE) + " " + arguments + " 2>/dev/null";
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
        const std::vector<std::string> steps = Split(fields[5], ';');
        EXPECT_EQ(std::to_string(steps.size()), fields[2]);
        std::vector<UndoStep> played;
        for (const std::string& text : steps) {
            UndoStep step;
            ASSERT_EQ(std::sscanf(text.c_str(), "%d %d %d %d %d", &step.m_fromPile,
                                  &step.m_fromIndex, &step.m_toPile, &step.m_toIndex, &step.m_auto),
                      5);
            ASSERT_EQ(StepText(step), text);
            played.push_back(step);
        }
        ASSERT_EQ(PlayLine(doc, played), "");
        EXPECT_TRUE(doc.IsWon()) << lines[line];
    }
}

TEST(SolveToolTest, BadArgumentsGiveTheUsageAndStatusTwo) {
    for (const char* arguments : {"", "1", "5 4", "0 3", "1 2 3", "1 x", "1 2 --threads",
                                  "1 2 --threads 0", "1 2 --budget-nodes -5", "1 2 --budget-mb 1e3",
                                  "1 2 --frobnicate", "-1 2", "1 4294967296"}) {
        const ToolRun run = SolveTool(arguments);
        EXPECT_EQ(run.status, 2) << "'" << arguments << "'";
        EXPECT_EQ(run.out, "") << "'" << arguments << "'";
    }
    EXPECT_EQ(SolveTool("4294967295 4294967295").status, 0);
}

}  // namespace
