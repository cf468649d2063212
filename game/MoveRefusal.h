#pragma once

#include <string>

#include "game/CardCode.h"

// Why the rules refuse a move, and what the sentence saying so names. The game writes the
// sentence in English (RefusalText); the table composes it in the player's language.
struct MoveRefusal {
    enum class Reason {
        None,  // allowed, or refused without a reason (a malformed proposal)
        TooManyCards,
        RunNotSameSuit,
        RunNotInOrder,
        KingOnlyToEmptyColumn,
        NotSameSuit,
        KingOnlyToEmptyArea,
        MustBeCard,
        OneCardAtATime,
        AceOnly,
        CardAlreadyThere,
        OnlyOneCardFits,
    };
    Reason reason = Reason::None;
    CardCode card = 0;  // MustBeCard: the card the destination must be
    int cards = 0;      // TooManyCards: how many cards may move now
};

// The sentence of a reason that names nothing, as written; null for the others.
const char* FixedRefusalText(MoveRefusal::Reason reason);

// The whole sentence in English: "The destination card must be the Queen of Hearts."
std::string RefusalText(const MoveRefusal& refusal);
