#include "verdict/MoveVerdicts.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <random>

#include "support/FakeGameHost.h"
#include "support/RandomPlay.h"
#include "verdict/WinningLines.h"

namespace {

bool Holds(const std::vector<solver::Table>& tables, const solver::Table& table) {
    return std::any_of(tables.begin(), tables.end(),
                       [&](const solver::Table& t) { return t.piles == table.piles; });
}

// Whatever a drop can make is decided ahead: on deals and on tables of random games, the table
// every legal drop leaves (to any empty workspace or column too) is among those listed, and
// each is listed once.
TEST(MoveVerdictsTest, EveryDropsTableIsListedOnce) {
    std::mt19937 random(11);
    int drops = 0;
    for (int32_t number = 1; number <= 60; ++number) {
        FakeGameHost host;
        host.record.m_autoPlay = 1;
        host.record.m_requestedGameNumber = number;
        CCorvaneDoc doc(host);
        doc.OnNewDocument();
        doc.AutoPlay();
        PlayRandomly(doc, static_cast<int>(random() % 30), random);
        const solver::Table table = solver::TableOf(doc);
        const std::vector<solver::Table> listed = TablesAfterMoves(table);
        for (size_t i = 0; i < listed.size(); ++i) {
            for (size_t j = i + 1; j < listed.size(); ++j)
                EXPECT_NE(listed[i].piles, listed[j].piles) << number;
        }
        for (const UndoStep& step : PlayerMoves(doc)) {
            const std::optional<solver::Table> after = TableAfter(table, step);
            ASSERT_TRUE(after) << number;
            EXPECT_TRUE(Holds(listed, *after))
                << number << ": from " << step.m_fromPile << " to " << step.m_toPile;
            ++drops;
        }
    }
    EXPECT_GT(drops, 250);
}

// Each table is decided in turn and handed back with its batch's tag; a newer batch cancels
// the one under way, whose remaining tables are not decided.
TEST(MoveVerdictsTest, ANewerBatchCancelsTheOneUnderWay) {
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<std::pair<uint64_t, solver::Verdict>> decided;
    bool release = false;
    const SolveFunction solve = [&](const solver::Table& table, const solver::Limits&,
                                    const std::atomic<bool>* cancel) {
        std::unique_lock lock(mutex);
        // The first batch's first table waits until it is cancelled.
        if (table.piles[0].empty())
            changed.wait(lock, [&] { return release || cancel->load(); });
        solver::Result result;
        result.verdict =
            table.piles[0].empty() ? solver::Verdict::NotWinnable : solver::Verdict::Winnable;
        return result;
    };
    MoveVerdicts verdicts(solve, {},
                          [&](uint64_t tag, const solver::Table&, const solver::Result& result) {
                              std::lock_guard lock(mutex);
                              decided.emplace_back(tag, result.verdict);
                              changed.notify_all();
                          });
    const solver::Table empty;
    const solver::Table dealt = solver::DealtTable(1);
    solver::Table homed = dealt;
    homed.piles[0] = {1};
    verdicts.Decide(1, {empty, empty});
    verdicts.Decide(2, {homed, homed});
    std::unique_lock lock(mutex);
    ASSERT_TRUE(
        changed.wait_for(lock, std::chrono::seconds(10), [&] { return decided.size() >= 2; }));
    EXPECT_EQ(decided, (std::vector<std::pair<uint64_t, solver::Verdict>>{
                           {2, solver::Verdict::Winnable}, {2, solver::Verdict::Winnable}}));
    release = true;
    changed.notify_all();
}

}  // namespace
