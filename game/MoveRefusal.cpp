#include "game/MoveRefusal.h"

#include "game/CardName.h"

const char* FixedRefusalText(MoveRefusal::Reason reason) {
    using Reason = MoveRefusal::Reason;
    switch (reason) {
        case Reason::RunNotSameSuit:
            return "Cards being moved are not in the same suit.";
        case Reason::RunNotInOrder:
            return "Cards being moved are not in correct order.";
        case Reason::KingOnlyToEmptyColumn:
            return "Can only move a King into an empty play area.";
        case Reason::NotSameSuit:
            return "The destination card is not in the same suit.";
        case Reason::KingOnlyToEmptyArea:
            return "Can only put a King into an empty area.";
        case Reason::OneCardAtATime:
            return "Can only put one card there at a time.";
        case Reason::AceOnly:
            return "Can only put an ace there.";
        case Reason::CardAlreadyThere:
            return "A card is already there.";
        case Reason::OnlyOneCardFits:
            return "Only one card will fit there.";
        case Reason::None:
        case Reason::TooManyCards:
        case Reason::MustBeCard:
            break;
    }
    return nullptr;
}

std::string RefusalText(const MoveRefusal& refusal) {
    switch (refusal.reason) {
        case MoveRefusal::Reason::TooManyCards:
            return "You can only move " + std::to_string(refusal.cards) +
                   " cards right now (see \"How to Play\").";
        case MoveRefusal::Reason::MustBeCard:
            return "The destination card must be the " + CardName(refusal.card) + ".";
        default:
            break;
    }
    const char* text = FixedRefusalText(refusal.reason);
    return text ? text : std::string();
}
