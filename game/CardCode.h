#pragma once

#include <cstdint>

// A card: suit in bits 12-15 (1 Hearts, 2 Diamonds, 3 Clubs, 4 Spades), rank in bits 0-11
// (1 Ace .. 13 King); 0 is no card.
using CardCode = uint16_t;

enum Suit : int { HEARTS = 1, DIAMONDS = 2, CLUBS = 3, SPADES = 4 };

constexpr int ACE = 1;
constexpr int KING = 13;

// Picture codes of the presentation; never on the table.
constexpr CardCode BACK_IMAGE_CODE = 0xF001;
constexpr CardCode EMPTY_WORKSPACE_CODE = 0xF002;

constexpr int SuitOf(CardCode card) {
    return card >> 12;
}
constexpr int RankOf(CardCode card) {
    return card & 0xFFF;
}
constexpr CardCode MakeCard(int suit, int rank) {
    return static_cast<CardCode>((suit << 12) | rank);
}
// One of the 52 cards of the deck: not 0, not a picture code, nothing beyond 16 bits.
constexpr bool IsDeckCard(int32_t code) {
    if (code < 0 || code > 0xFFFF)
        return false;
    const CardCode card = static_cast<CardCode>(code);
    return SuitOf(card) >= HEARTS && SuitOf(card) <= SPADES && RankOf(card) >= ACE &&
           RankOf(card) <= KING;
}
