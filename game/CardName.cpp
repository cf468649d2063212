#include "game/CardName.h"

std::string CardName(CardCode card) {
    std::string name;
    switch (RankOf(card)) {
        case 1:
            name = "Ace ";
            break;
        case 11:
            name = "Jack ";
            break;
        case 12:
            name = "Queen ";
            break;
        case 13:
            name = "King ";
            break;
        default:
            name = std::to_string(RankOf(card)) + " ";
            break;
    }
    name += "of ";
    switch (SuitOf(card)) {
        case HEARTS:
            name += "Hearts";
            break;
        case DIAMONDS:
            name += "Diamonds";
            break;
        case CLUBS:
            name += "Clubs";
            break;
        case SPADES:
            name += "Spades";
            break;
        default:
            break;
    }
    return name;
}
