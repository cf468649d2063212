#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <vector>

#include "game/solver/ParKey.h"
#include "game/solver/Solver.h"

namespace {

std::string CanonicalKey(const solver::Position& position) {
    solver::Key key;
    position.KeyOf(key);
    return {key.bytes.begin(), key.bytes.begin() + key.length};
}

std::string Text(const solver::ParKey& key) {
    return std::to_string(key.words[1]) + ":" + std::to_string(key.words[0]);
}

// Random walks of the par search's moves from deals and from a walk's later position taken as
// a start: every position met, and every move's result, keyed as the search keys them. A key
// names exactly one canonical position and makes it again, pile for pile as the canonical key
// does; the key a move's result gets from its parent's key alone is the one the whole result
// gets (cards put back where they lay at the start, a King that was a column's bottom card into
// an empty column, auto-play after).
TEST(ParKeyTest, KeysNameCanonicalPositionsAndFollowEachMove) {
    std::mt19937 random(7);
    std::vector<solver::Move> moves;
    int movesChecked = 0;
    int homingChecked = 0;
    for (int32_t game = 1; game <= 40; ++game) {
        solver::Position start;
        ASSERT_TRUE(start.Load(solver::DealtTable(game)));
        start.AutoPlay();
        for (int restart = 0; restart < 2; ++restart) {
            const solver::ParKeyCoder coder(start);
            std::map<std::string, std::string> canonicalOf;  // by key
            std::map<std::string, std::string> keyOf;        // by canonical key
            solver::Position position = start;
            solver::Position later = start;
            for (int step = 0; step < 80 && !position.IsWon(); ++step) {
                const solver::ParKey key = coder.KeyOf(position);
                const std::string canonical = CanonicalKey(position);
                EXPECT_EQ(canonicalOf.emplace(Text(key), canonical).first->second, canonical);
                EXPECT_EQ(keyOf.emplace(canonical, Text(key)).first->second, Text(key));
                solver::Position made;
                solver::ParKeyCoder::Layout layout;
                coder.PositionOf(key, made, layout);
                ASSERT_EQ(CanonicalKey(made), canonical) << "game " << game << " step " << step;
                // Pile for pile as the canonical key makes it: the search's moves come in the
                // piles' order.
                solver::Key canonicalKey;
                position.KeyOf(canonicalKey);
                solver::Position fromKey;
                fromKey.FromKey(canonicalKey.bytes.data(), canonicalKey.length);
                EXPECT_EQ(made.ToTable().piles, fromKey.ToTable().piles)
                    << "game " << game << " step " << step;
                made.PlayerMoves(moves);
                if (moves.empty())
                    break;
                for (const solver::Move& move : moves) {
                    solver::Position after = made;
                    after.Apply(move);
                    if (solver::Position played = after; played.AutoPlay().from < 0) {
                        EXPECT_EQ(coder.KeyAfter(key, layout, made, move), coder.KeyOf(after))
                            << "game " << game << " step " << step;
                        ++movesChecked;
                    } else {
                        after.HomeAll();
                        EXPECT_EQ(coder.KeyAfterHoming(key, layout, made, move, after),
                                  coder.KeyOf(after))
                            << "game " << game << " step " << step;
                        ++homingChecked;
                    }
                }
                position = made;
                position.Apply(moves[random() % moves.size()]);
                position.AutoPlay();
                if (step == 30)
                    later = position;
            }
            start = later;
        }
    }
    EXPECT_GT(movesChecked, 5'000);
    EXPECT_GT(homingChecked, 300);
}

}  // namespace
