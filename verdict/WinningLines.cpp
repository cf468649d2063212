/*
 * Replays each winning line on a Position, a move and then auto-play, and files every table
 * reached under a string key with the line's index and the moves made so far. Lookups build the
 * same key from the table asked about, so they need no search. A table that Position cannot load
 * is not filed.
 */
#include "verdict/WinningLines.h"

#include <algorithm>

#include "game/solver/Position.h"

namespace {

// A table as a string of its cards, pile by pile, each pile closed by a 0.
std::string Key(const solver::Table& table) {
    std::string key;
    key.reserve(solver::DECK + PILE_COUNT);
    for (const std::vector<CardCode>& pile : table.piles) {
        for (CardCode card : pile)
            key.push_back(static_cast<char>(solver::CardNumber(card)));
        // Without the closing 0, piles holding 5 6 and nothing would read the same as 5 and 6;
        // with it they give 5 6 0 0 and 5 0 6 0.
        key.push_back(0);
    }
    return key;
}

// The step as the solver's move, if the rules allow it on the position.
bool Legal(const solver::Position& position, const UndoStep& step, solver::Move& move,
           std::vector<solver::Move>& legal) {
    // Only source pile, source index and destination pile count here; the step's destination index
    // is not compared.
    move = {static_cast<int8_t>(step.m_fromPile), static_cast<int8_t>(step.m_fromIndex),
            static_cast<int8_t>(step.m_toPile)};
    position.LegalMoves(legal);
    return std::find(legal.begin(), legal.end(), move) != legal.end();
}

}  // namespace

std::optional<solver::Table> TableAfter(const solver::Table& table, const UndoStep& step) {
    solver::Position position;
    solver::Move move;
    std::vector<solver::Move> legal;
    if (!position.Load(table) || !Legal(position, step, move, legal))
        return std::nullopt;
    position.Apply(move);
    position.AutoPlay();
    return position.ToTable();
}

void WinningLines::Add(const solver::Table& table, const std::vector<UndoStep>& line) {
    solver::Position position;
    if (!position.Load(table))
        return;
    const size_t index = m_lines.size();
    m_lines.push_back(line);
    m_tables[Key(table)] = {index, 0};
    std::vector<solver::Move> legal;
    for (size_t made = 0; made < line.size(); ++made) {
        solver::Move move;
        // A line that leaves the rules is followed no further than they allow.
        if (!Legal(position, line[made], move, legal))
            return;
        position.Apply(move);
        position.AutoPlay();
        // In a line of three moves, the table after the second is filed with 2, so From returns
        // just the third.
        m_tables[Key(position.ToTable())] = {index, made + 1};
    }
}

std::optional<std::vector<UndoStep>> WinningLines::From(const solver::Table& table) const {
    auto found = m_tables.find(Key(table));
    if (found == m_tables.end()) {
        // Tables are filed after auto-play, so one with cards still to go home is played on before
        // the second lookup.
        solver::Position played;
        if (!played.Load(table))
            return std::nullopt;
        played.AutoPlay();
        found = m_tables.find(Key(played.ToTable()));
        if (found == m_tables.end())
            return std::nullopt;
    }
    const std::vector<UndoStep>& line = m_lines[found->second.line];
    // At the line's last table this is an empty list, which differs from nullopt, no line known.
    return std::vector<UndoStep>(line.begin() + static_cast<std::ptrdiff_t>(found->second.made),
                                 line.end());
}

bool WinningLines::Passes(const solver::Table& table) const {
    return m_tables.contains(Key(table));
}
