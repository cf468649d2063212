#include "verdict/WinningLines.h"

#include <gtest/gtest.h>

#include "solver/PlayLine.h"
#include "support/FakeGameHost.h"
#include "support/RandomPlay.h"
#include "verdict/LineCleaning.h"

namespace {

std::vector<UndoStep> Rest(const std::vector<UndoStep>& line, size_t made) {
    return {line.begin() + static_cast<std::ptrdiff_t>(made), line.end()};
}

CCorvaneDoc& Restored(CCorvaneDoc& doc, const solver::Table& table) {
    for (PileId pile = 0; pile < PILE_COUNT; ++pile)
        doc.RestorePile(pile, table.piles[pile]);
    return doc;
}

// Along a line: every table the player reaches by its moves has the rest of it, a table
// auto-play has yet to finish too (with auto-play off the cards that may go home wait), and
// a table off the line has none.
TEST(WinningLines, EveryTableAlongALineHasTheRestOfIt) {
    const solver::Table deal = solver::DealtTable(1);
    const std::vector<UndoStep> line = solver::Solve(deal, {}).moves;
    ASSERT_GT(line.size(), 10u);
    WinningLines lines;
    lines.Add(deal, line);
    FakeGameHost on;
    on.record.m_autoPlay = 1;
    FakeGameHost off;
    off.record.m_autoPlay = 0;
    CCorvaneDoc doc(on);
    Restored(doc, deal);
    int waiting = 0;  // tables where auto-play had cards to send home
    for (size_t made = 0; made < line.size(); ++made) {
        const solver::Table table = solver::TableOf(doc);
        EXPECT_EQ(lines.From(table), Rest(line, made)) << made;
        EXPECT_TRUE(lines.Passes(table)) << made;
        CCorvaneDoc unfinished(off);
        PlayStep(Restored(unfinished, table), line[made]);
        EXPECT_EQ(lines.From(solver::TableOf(unfinished)), Rest(line, made + 1)) << made;
        PlayStep(doc, line[made]);
        waiting += solver::TableOf(unfinished).piles != solver::TableOf(doc).piles ? 1 : 0;
    }
    EXPECT_TRUE(doc.IsWon());
    EXPECT_GT(waiting, 0);

    CCorvaneDoc offLine(on);
    Restored(offLine, deal);
    for (const UndoStep& step : PlayerMoves(offLine)) {
        if (step == line[0])
            continue;
        PlayStep(offLine, step);
        EXPECT_FALSE(lines.From(solver::TableOf(offLine)));
        break;
    }
}

// Two lines through one table: the newer one is followed.
TEST(WinningLines, TheNewerLineThroughATableIsFollowed) {
    for (int32_t number = 1; number < 100; ++number) {
        const solver::Table deal = solver::DealtTable(number);
        const std::vector<UndoStep> raw = solver::Solve(deal, {}).moves;
        const std::vector<UndoStep> clean = WithoutUndoneMoves(deal, raw);
        if (raw == clean)
            continue;
        WinningLines lines;
        lines.Add(deal, raw);
        EXPECT_EQ(lines.From(deal), raw);
        lines.Add(deal, clean);
        EXPECT_EQ(lines.From(deal), clean);
        return;
    }
    FAIL() << "no deal of 1..99 has a line with a detour";
}

}  // namespace
