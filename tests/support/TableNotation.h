#pragma once

// A short text for a table, for tests: one pile per line (or per ';'), the pile id, a colon,
// then its cards from the bottom up.
//
//   "8: 8C 10S 5S; 5: 6D; 0: AH 2H"
//
// is column 8 holding 8C (bottom), 10S and 5S (top), workspace 5 holding 6D and home 0
// holding AH and 2H. Ranks A 2..10 J Q K, suits H D C S. A pile with no cards ("9:") is
// empty. RestoreTable fills a document through the saved-game restore calls, so the
// piles not named stay as they were (empty in a new document).

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "game/CCorvaneDoc.h"
#include "game/CardCode.h"
#include "game/PileId.h"

namespace table_notation {

// "10S" -> the 10 of Spades; 0 for text that names no card.
inline CardCode Card(std::string_view text) {
    if (text.size() < 2)
        return 0;
    const std::string_view rankText = text.substr(0, text.size() - 1);
    int rank = 0;
    if (rankText == "A")
        rank = ACE;
    else if (rankText == "J")
        rank = 11;
    else if (rankText == "Q")
        rank = 12;
    else if (rankText == "K")
        rank = KING;
    else if (rankText == "10")
        rank = 10;
    else if (rankText.size() == 1 && rankText[0] >= '2' && rankText[0] <= '9')
        rank = rankText[0] - '0';
    const std::string_view suits = "HDCS";
    const size_t suit = suits.find(text.back());
    if (rank == 0 || suit == std::string_view::npos)
        return 0;
    return MakeCard(static_cast<int>(suit) + 1, rank);
}

// The 10 of Spades -> "10S"; "?" for a value that is no card.
inline std::string Text(CardCode card) {
    static const char* const ranks[] = {"",  "A", "2", "3",  "4", "5", "6",
                                        "7", "8", "9", "10", "J", "Q", "K"};
    const int suit = SuitOf(card);
    const int rank = RankOf(card);
    if (suit < HEARTS || suit > SPADES || rank < ACE || rank > KING)
        return "?";
    return std::string(ranks[rank]) + "HDCS"[suit - 1];
}

// Pile id -> cards, bottom first.
inline std::map<PileId, std::vector<CardCode>> Parse(std::string_view text) {
    std::map<PileId, std::vector<CardCode>> piles;
    while (!text.empty()) {
        const size_t end = text.find_first_of(";\n");
        const std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        const size_t colon = line.find(':');
        if (colon == std::string_view::npos)
            continue;
        const PileId pile = std::stoi(std::string(line.substr(0, colon)));
        std::vector<CardCode>& cards = piles[pile];
        std::string_view rest = line.substr(colon + 1);
        while (!rest.empty()) {
            const size_t start = rest.find_first_not_of(' ');
            if (start == std::string_view::npos)
                break;
            rest = rest.substr(start);
            const size_t stop = rest.find(' ');
            cards.push_back(Card(rest.substr(0, stop)));
            rest = stop == std::string_view::npos ? std::string_view() : rest.substr(stop);
        }
    }
    return piles;
}

inline void RestoreTable(CCorvaneDoc& doc, std::string_view text) {
    for (const auto& [pile, cards] : Parse(text))
        doc.RestorePile(pile, cards);
}

// A whole table from the cards off the homes: every other card is home, each suit on its own
// home from the Ace up (so each suit's cards off the homes must be its highest ones).
inline std::map<PileId, std::vector<CardCode>> ParseWithHomes(std::string_view offHome) {
    std::map<PileId, std::vector<CardCode>> piles = Parse(offHome);
    std::array<int, 5> lowestOut = {0, 14, 14, 14, 14};
    for (const auto& [pile, cards] : piles) {
        for (CardCode card : cards)
            lowestOut[SuitOf(card)] = std::min(lowestOut[SuitOf(card)], RankOf(card));
    }
    for (int suit = HEARTS; suit <= SPADES; ++suit) {
        std::vector<CardCode>& home = piles[FIRST_HOME + suit - 1];
        for (int rank = ACE; rank < lowestOut[suit]; ++rank)
            home.push_back(MakeCard(suit, rank));
    }
    return piles;
}

inline void RestoreWithHomes(CCorvaneDoc& doc, std::string_view offHome) {
    for (const auto& [pile, cards] : ParseWithHomes(offHome))
        doc.RestorePile(pile, cards);
}

// One pile as the notation writes it: "8C 10S 5S", "" when empty.
inline std::string PileText(const CCorvaneDoc& doc, PileId pile) {
    std::string text;
    for (int i = 0; i < doc.PileCount(pile); ++i) {
        if (!text.empty())
            text += ' ';
        text += Text(IsWorkspace(pile) ? doc.TopCard(pile) : doc.CardAt(pile, i));
    }
    return text;
}

}  // namespace table_notation
