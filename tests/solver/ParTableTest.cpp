#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "game/solver/Par.h"
#include "game/solver/Solver.h"

namespace {

// The table of pars of deals 0..32767 that corvane-solve --par made, as text lines.
std::vector<std::string> TableLines() {
    std::ifstream file(PAR_TABLE);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);)
        lines.push_back(line);
    return lines;
}

// Every deal once and in order, each par a number or empty; a sample spread over the whole
// range found again by the par search (an empty par by the winnability search).
TEST(ParTableTest, HoldsEveryDealAndASampleIsFoundAgain) {
    const std::vector<std::string> lines = TableLines();
    ASSERT_EQ(lines.size(), 32769u);
    EXPECT_EQ(lines[0], "game,par");
    int unwinnable = 0;
    for (int game = 0; game <= 32767; ++game) {
        const std::string& line = lines[game + 1];
        const std::string prefix = std::to_string(game) + ",";
        ASSERT_EQ(line.rfind(prefix, 0), 0u) << line;
        const std::string par = line.substr(prefix.size());
        ASSERT_TRUE(par.empty() || par.find_first_not_of("0123456789") == std::string::npos)
            << line;
        unwinnable += par.empty() ? 1 : 0;
        if (game % 1259 != 7)
            continue;
        const solver::ParResult found = solver::Par(solver::DealtTable(game), solver::ParLimits());
        if (par.empty()) {
            EXPECT_EQ(found.kind, solver::ParKind::NotWinnable) << line;
        } else {
            ASSERT_EQ(found.kind, solver::ParKind::Proven) << line;
            EXPECT_EQ(std::to_string(found.par), par) << line;
        }
    }
    // The share of unwinnable deals the searches have always found over this range.
    EXPECT_EQ(unwinnable, 3434);
}

}  // namespace
