#pragma once

// Checks on a whole table shared by the game tests.

#include <array>
#include <string>

#include "game/CCorvaneDoc.h"
#include "support/TableNotation.h"

namespace table_checks {

// How far past the counts the checks look: beyond any pile's storage in these tests.
constexpr int SLOTS_LOOKED_AT = 64;

// "" when each of the 52 cards stands exactly once and every slot above a count holds 0;
// otherwise what is wrong.
inline std::string Problems(const CCorvaneDoc& doc) {
    std::array<int, 16 * 16> seen{};
    std::string problems;
    auto see = [&](CardCode card) { ++seen[(SuitOf(card) & 0xF) * 16 + (RankOf(card) & 0xF)]; };
    for (PileId pile = 0; pile < PILE_COUNT; ++pile) {
        if (IsWorkspace(pile)) {
            if (doc.TopCard(pile) != 0)
                see(doc.TopCard(pile));
            continue;
        }
        const int count = doc.PileCount(pile);
        for (int i = 0; i < count; ++i)
            see(doc.CardAt(pile, i));
        for (int i = count; i < count + SLOTS_LOOKED_AT; ++i) {
            if (doc.CardAt(pile, i) != 0)
                problems += "pile " + std::to_string(pile) + " slot " + std::to_string(i) +
                            " above its count holds a card; ";
        }
    }
    for (int suit = HEARTS; suit <= SPADES; ++suit) {
        for (int rank = ACE; rank <= KING; ++rank) {
            const int times = seen[suit * 16 + rank];
            if (times != 1)
                problems += table_notation::Text(MakeCard(suit, rank)) + " stands " +
                            std::to_string(times) + " times; ";
        }
    }
    return problems;
}

// Every count and every storage slot, for comparing two moments of one game.
inline std::string Snapshot(const CCorvaneDoc& doc) {
    std::string text;
    for (PileId pile = 0; pile < PILE_COUNT; ++pile) {
        text += std::to_string(pile) + "(" + std::to_string(doc.PileCount(pile)) + "):";
        for (int i = 0; i < SLOTS_LOOKED_AT; ++i)
            text += " " + std::to_string(doc.CardAt(pile, i));
        text += "\n";
    }
    return text;
}

}  // namespace table_checks
