#pragma once

// Random play for tests and benchmarks: the moves a player could make now, and a game
// played with them.
//
//   std::mt19937 random(7);
//   PlayRandomly(doc, 40, random);  // until 40 steps are recorded, auto-play included

#include <random>
#include <vector>

#include "game/CCorvaneDoc.h"

// Every move the player's drag could propose that the rules allow: any card of a column
// together with the cards above it, or a workspace's card, onto any other pile, with the
// destination's count as callers record it (0 for a workspace).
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

// Plays random legal moves (LegalMoves, so now and then an empty workspace's move that
// changes nothing), each followed by auto-play when the host has it on, until the history
// holds at least `steps` steps. False when the game is won or runs out of moves first.
inline bool PlayRandomly(CCorvaneDoc& doc, int steps, std::mt19937& random) {
    while (doc.UndoCount() < steps) {
        const std::vector<UndoStep> moves = LegalMoves(doc);
        if (moves.empty() || doc.IsWon())
            return false;
        doc.PlayMove(moves[random() % moves.size()]);
        doc.AutoPlay();
    }
    return true;
}
