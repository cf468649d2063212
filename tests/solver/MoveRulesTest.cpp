#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <tuple>
#include <vector>

#include "game/CCorvaneDoc.h"
#include "game/solver/Position.h"
#include "game/solver/Solver.h"
#include "support/FakeGameHost.h"
#include "support/RandomPlay.h"

namespace {

using StepSet = std::set<std::tuple<int, int, int, int>>;

StepSet SetOf(const std::vector<UndoStep>& steps) {
    StepSet set;
    for (const UndoStep& step : steps)
        set.insert({step.m_fromPile, step.m_fromIndex, step.m_toPile, step.m_toIndex});
    return set;
}

// What the rules allow: every card of a column with the cards above it, a workspace's card
// and a home's top card, onto every other pile, as IsValidMove judges them. IsValidMove also
// lets an empty workspace go onto another empty one, which moves no card: left out.
StepSet AllowedByTheGame(const CCorvaneDoc& doc) {
    std::vector<UndoStep> steps = LegalMoves(doc);
    std::erase_if(steps, [&doc](const UndoStep& step) {
        return IsWorkspace(step.m_fromPile) && doc.PileCount(step.m_fromPile) == 0;
    });
    for (PileId home = FIRST_HOME; home < FIRST_WORKSPACE; ++home) {
        for (PileId to = 0; to < PILE_COUNT && doc.PileCount(home) != 0; ++to) {
            const UndoStep step(home, doc.PileCount(home) - 1, to,
                                IsWorkspace(to) ? 0 : doc.PileCount(to));
            if (to != home && doc.IsValidMove(step))
                steps.push_back(step);
        }
    }
    return SetOf(steps);
}

std::vector<UndoStep> StepsOf(const solver::Position& position,
                              const std::vector<solver::Move>& moves) {
    std::vector<UndoStep> steps;
    for (const solver::Move& move : moves)
        steps.push_back(position.StepOf(move));
    return steps;
}

bool SameKey(const solver::Key& a, const solver::Key& b) {
    return a.length == b.length &&
           std::equal(a.bytes.begin(), a.bytes.begin() + a.length, b.bytes.begin());
}

// Random games with random moves of every kind (off the homes too, auto-play now on, now
// off), checked at every table along the way: the solver's moves before pruning are exactly
// the game's, each carried out gives the game's table, its auto-play is the game's (and its
// auto-play in an order of its own homes the same cards), and every move the pruning drops goes
// home, comes off a home, or reaches a table another kept move reaches (or the table itself)
// under the canonical key.
TEST(SolverMoveRulesTest, MovesBeforePruningAreExactlyTheGamesOnRandomTables) {
    std::mt19937 random(1212);
    FakeGameHost host;
    host.record.m_sound = 0;
    int tables = 0;
    int pruned = 0;
    for (int game = 0; game < 150; ++game) {
        host.record.m_autoPlay = game % 4 != 0 ? 1 : 0;
        CCorvaneDoc doc(host);
        doc.Deal(static_cast<int32_t>(random() % 100000 + 1));
        doc.AutoPlay();
        for (int move = 0; move < 120 && !doc.IsWon(); ++move) {
            solver::Position position;
            ASSERT_TRUE(position.Load(solver::TableOf(doc)));
            std::vector<solver::Move> legal;
            position.LegalMoves(legal);
            const StepSet allowed = AllowedByTheGame(doc);
            ASSERT_EQ(SetOf(StepsOf(position, legal)), allowed) << "game " << doc.GameNumber();
            ++tables;

            // Auto-play in the search's own order homes the same cards, each home one suit's.
            solver::Position autoPlayed = position;
            autoPlayed.AutoPlay();
            solver::Position homed = position;
            homed.HomeAll();
            solver::Key playedKey;
            autoPlayed.KeyOf(playedKey);
            solver::Key homedKey;
            homed.KeyOf(homedKey);
            ASSERT_TRUE(SameKey(homedKey, playedKey)) << "game " << doc.GameNumber();
            ASSERT_TRUE(solver::Position().Load(homed.ToTable()));

            // The pruning, on the table's normal position.
            solver::Position normal = position;
            normal.Normalize();
            std::vector<solver::Move> normalLegal;
            normal.LegalMoves(normalLegal);
            std::vector<solver::Move> kept;
            normal.SearchMoves(kept);
            const auto keyAfter = [&normal](const solver::Move& m) {
                solver::Position next = normal;
                next.Apply(m);
                next.Normalize();
                solver::Key key;
                next.KeyOf(key);
                return key;
            };
            std::vector<solver::Key> reached(1);
            normal.KeyOf(reached[0]);
            for (const solver::Move& m : kept) {
                if (m.kind == solver::Move::PLAIN) {
                    ASSERT_NE(std::find(normalLegal.begin(), normalLegal.end(), m),
                              normalLegal.end());
                }
                reached.push_back(keyAfter(m));
            }
            for (const solver::Move& m : normalLegal) {
                // Moves home are auto-play's (rule 1), moves off a home are rule 2's.
                if (std::find(kept.begin(), kept.end(), m) != kept.end() || IsHome(m.from) ||
                    IsHome(m.to))
                    continue;
                const solver::Key key = keyAfter(m);
                ASSERT_TRUE(std::any_of(reached.begin(), reached.end(),
                                        [&](const solver::Key& k) { return SameKey(k, key); }))
                    << "dropped " << StepText(normal.StepOf(m));
                ++pruned;
            }

            // One of the game's moves, taken on both sides.
            const std::vector<UndoStep> steps(StepsOf(position, legal));
            if (steps.empty())
                break;
            const size_t pick = random() % steps.size();
            doc.PlayMove(steps[pick]);
            position.Apply(legal[pick]);
            solver::Position played;
            ASSERT_TRUE(played.Load(solver::TableOf(doc)));
            ASSERT_EQ(played.ToTable().piles, position.ToTable().piles)
                << "after " << StepText(steps[pick]);
            if (doc.IsWon())
                break;
            doc.AutoPlay();
            if (host.AutoPlayOn())
                position.AutoPlay();
            ASSERT_EQ(solver::TableOf(doc).piles, position.ToTable().piles);
        }
    }
    EXPECT_GT(tables, 5000);
    EXPECT_GT(pruned, 1000);  // the pruning was really put to the test
}

}  // namespace
