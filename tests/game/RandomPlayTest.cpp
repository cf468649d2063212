/*
 * Plays many games with random input from fixed seeds, so a failure comes back the same way on the
 * next run. The first test makes legal moves with AutoPlay after each, checks the table as it
 * goes, and then walks the history to both ends, comparing snapshots. The second puts extreme pile
 * and slot numbers to IsValidMove and MakeMove and counts the cards in storage after each step, so
 * that a doubled card shows at once.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "TableChecks.h"
#include "game/CCorvaneDoc.h"
#include "support/FakeGameHost.h"
#include "support/RandomPlay.h"

namespace {

// How often each card stands anywhere in storage, above the counts included.
std::array<int, 16 * 16> CardsInStorage(const CCorvaneDoc& doc) {
    // Suit and rank are each cut to four bits, so the index is at most 15 * 16 + 15 = 255 and
    // stays inside the array for any code.
    std::array<int, 16 * 16> seen{};
    for (PileId pile = 0; pile < PILE_COUNT; ++pile) {
        for (int i = 0; i < table_checks::SLOTS_LOOKED_AT; ++i) {
            const CardCode card = doc.CardAt(pile, i);
            if (card != 0)
                ++seen[(SuitOf(card) & 0xF) * 16 + (RankOf(card) & 0xF)];
        }
    }
    return seen;
}

TEST(RandomPlayTest, LegalMovesKeepTheTableWholeAndUndoReturnsToTheDeal) {
    std::mt19937 random(20240611);
    FakeGameHost host;
    host.record.m_sound = 0;
    int movesMade = 0;
    for (int game = 0; game < 200; ++game) {
        // Games 0, 3, 6 and so on run with automatic play off, so both settings are covered.
        host.record.m_autoPlay = game % 3 != 0 ? 1 : 0;
        CCorvaneDoc doc(host);
        // The generator gives 32 unsigned bits, so negative game numbers are dealt too.
        doc.Deal(static_cast<int32_t>(random()));
        // Taken before AutoPlay, because the steps it makes are undone as well when the history is
        // walked to its start.
        const std::string dealt = table_checks::Snapshot(doc);
        doc.AutoPlay();
        for (int move = 0; move < 50 && !doc.IsWon(); ++move) {
            const std::vector<UndoStep> moves = LegalMoves(doc);
            if (moves.empty())
                break;
            // The remainder is used instead of a standard distribution, whose results may differ
            // between libraries.
            const UndoStep step = moves[random() % moves.size()];
            doc.PlayMove(step);
            doc.AutoPlay();
            ++movesMade;
            ASSERT_EQ(table_checks::Problems(doc), "")
                << "game " << doc.GameNumber() << " after " << StepText(step);
            // Now and then a step back and forth in the middle of the game.
            if (random() % 8 == 0) {
                const std::string before = table_checks::Snapshot(doc);
                // The unit taken back may include automatic steps; the redo must bring them all
                // back.
                doc.UndoUnit();
                ASSERT_EQ(table_checks::Problems(doc), "");
                doc.RedoUnit();
                ASSERT_EQ(table_checks::Snapshot(doc), before);
            }
        }
        const std::string played = table_checks::Snapshot(doc);
        while (doc.CanUndo())
            doc.UndoUnit();
        ASSERT_EQ(table_checks::Snapshot(doc), dealt) << "game " << doc.GameNumber();
        while (doc.CanRedo())
            doc.RedoUnit();
        ASSERT_EQ(table_checks::Snapshot(doc), played) << "game " << doc.GameNumber();
        // The history has just been redone to its end, so this goes back over the whole game at
        // once.
        doc.StartOver();
        ASSERT_EQ(table_checks::Snapshot(doc), dealt) << "game " << doc.GameNumber();
    }
    // At most 200 * 50 = 10000 moves are possible. Without this check the test would also pass if
    // LegalMoves found nothing to play.
    EXPECT_GT(movesMade, 2000);  // the games really were played
}

// Proposals no caller makes: the rules refuse or allow them without reading outside a pile,
// and carrying them out neither touches anything outside a pile nor duplicates a card.
TEST(RandomPlayTest, MalformedProposalsStayInsideThePiles) {
    // Both sides of the borders between homes, workspaces and columns (3 and 4, 7 and 8, 17 and
    // 18), plus values far outside any pile.
    const int32_t values[] = {INT32_MIN, -65536, -2, -1, 0,     1,     2,       3,        4,
                              5,         7,      8,  12, 13,    17,    18,      19,       20,
                              21,        23,     40, 64, 65535, 65536, 1 << 30, INT32_MAX};
    constexpr int VALUE_COUNT = sizeof(values) / sizeof(values[0]);
    std::mt19937 random(77);
    FakeGameHost host;
    host.record.m_sound = 0;
    for (int game = 0; game < 40; ++game) {
        CCorvaneDoc doc(host);
        doc.Deal(game);
        std::string message;
        for (int proposal = 0; proposal < 400; ++proposal) {
            const auto pick = [&] { return values[random() % VALUE_COUNT]; };
            const UndoStep step(pick(), pick(), pick(), pick(), pick());
            const bool allowed = doc.IsValidMove(step, &message);
            EXPECT_EQ(doc.IsValidMove(step), allowed);
            // Carried out even when refused, so MakeMove has to guard the piles by itself. The
            // table is not reset between proposals, and later ones meet what earlier ones left.
            doc.MakeMove(step);
            for (int seen : CardsInStorage(doc))
                ASSERT_LE(seen, 1) << "after " << StepText(step);
        }
    }
}

}  // namespace
