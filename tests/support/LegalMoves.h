#pragma once

// Every move the player's drag could propose that the rules allow: any card of a column
// together with the cards above it, or a workspace's card, onto any other pile, with the
// destination's count as callers record it (0 for a workspace).

#include <vector>

#include "game/CCorvaneDoc.h"

inline std::vector<UndoStep> LegalMoves(const CCorvaneDoc& doc) {
    std::vector<UndoStep> moves;
    for (PileId from = FIRST_WORKSPACE; from < PILE_COUNT; ++from) {
        const int count = doc.PileCount(from);
        for (int index = IsWorkspace(from) ? count - 1 : 0; index < count; ++index) {
            for (PileId to = 0; to < PILE_COUNT; ++to) {
                const UndoStep step(from, IsWorkspace(from) ? 0 : index, to,
                                    IsWorkspace(to) ? 0 : doc.PileCount(to));
                if (to != from && doc.IsValidMove(step))
                    moves.push_back(step);
            }
        }
    }
    return moves;
}

// The legal moves a drag can make: those with a card at their source. (The rules also let an
// empty workspace "move" to another empty one, which changes nothing.)
inline std::vector<UndoStep> PlayerMoves(const CCorvaneDoc& doc) {
    std::vector<UndoStep> moves = LegalMoves(doc);
    std::erase_if(moves,
                  [&doc](const UndoStep& step) { return doc.TopCard(step.m_fromPile) == 0; });
    return moves;
}
