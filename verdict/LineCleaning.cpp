#include "verdict/LineCleaning.h"

#include <algorithm>
#include <optional>

#include "game/solver/Position.h"

namespace {

using solver::Card;
using solver::Move;
using solver::Position;

// A place a card can lie: on a card of a column, home, in a workspace, at a column's bottom.
// Which home, workspace or empty column does not matter: any of them serves the same.
struct Place {
    enum Kind : uint8_t { ONTO, HOME, WORKSPACE, EMPTY_COLUMN };
    Kind kind = ONTO;
    Card onto = 0;  // with ONTO
    bool operator==(const Place&) const = default;
};

// A move told by cards, so it can be found again on a table where the piles differ.
struct CardMove {
    Card moving = 0;  // the lowest moving card
    Place to;
};

struct Spot {
    int pile = -1;  // -1: home
    int index = 0;
    bool operator==(const Spot&) const = default;
};

Spot Locate(const Position& table, Card card) {
    for (int w = 0; w < WORKSPACE_COUNT; ++w) {
        if (table.Workspace(w) == card)
            return {FIRST_WORKSPACE + w, 0};
    }
    for (int c = 0; c < COLUMN_COUNT; ++c) {
        for (int i = 0; i < table.ColumnCount(c); ++i) {
            if (table.ColumnCard(c, i) == card)
                return {FIRST_COLUMN + c, i};
        }
    }
    return {};
}

Place Under(const Position& table, Spot spot) {
    if (IsWorkspace(spot.pile))
        return {Place::WORKSPACE};
    if (spot.index == 0)
        return {Place::EMPTY_COLUMN};
    return {Place::ONTO, table.ColumnCard(spot.pile - FIRST_COLUMN, spot.index - 1)};
}

Place Destination(const Position& table, PileId to) {
    if (IsHome(to))
        return {Place::HOME};
    if (IsWorkspace(to))
        return {Place::WORKSPACE};
    const int column = to - FIRST_COLUMN;
    if (table.ColumnCount(column) == 0)
        return {Place::EMPTY_COLUMN};
    return {Place::ONTO, table.ColumnCard(column, table.ColumnCount(column) - 1)};
}

// A line played on a table: the moves made, as cards and as the game's steps, the place each
// moving card left and where the card it left and the card it went onto lay then.
struct Played {
    std::vector<CardMove> moves;
    std::vector<UndoStep> steps;
    std::vector<Place> left;
    std::vector<Spot> leftCard;
    std::vector<Spot> ontoCard;
    bool won = false;

    // Whether move j puts the card of move i back where move i took it from: onto the same
    // card, which has not moved meanwhile, or into a workspace or an empty column again.
    bool Returns(size_t i, size_t j) const {
        return moves[j].moving == moves[i].moving && moves[j].to == left[i] &&
               (left[i].kind != Place::ONTO || ontoCard[j] == leftCard[i]);
    }
};

void Make(Position& table, const Move& move, const CardMove& named, Played& played) {
    const Spot at = Locate(table, named.moving);
    played.left.push_back(Under(table, at));
    played.leftCard.push_back(at.index > 0 && IsColumn(at.pile) ? Spot{at.pile, at.index - 1}
                                                                : Spot{});
    played.ontoCard.push_back(named.to.kind == Place::ONTO
                                  ? Spot{move.to, table.ColumnCount(move.to - FIRST_COLUMN) - 1}
                                  : Spot{});
    played.steps.push_back(table.StepOf(move));
    played.moves.push_back(named);
    table.Apply(move);
    table.AutoPlay();
}

// The move of a card from where it lies to a place, if the rules allow it.
std::optional<Move> Find(const Position& table, Spot at, Place to, std::vector<Move>& legal) {
    table.LegalMoves(legal);
    const int index = IsWorkspace(at.pile) ? 0 : at.index;
    for (const Move& move : legal) {
        if (move.from == at.pile && move.index == index && Destination(table, move.to) == to)
            return move;
    }
    return std::nullopt;
}

// Plays the moves, each where its card now lies, leaving out those of cards that auto-play
// has sent home or that already lie where they would go. Where a workspace is wanted and none
// is free, an empty column serves, and the other way round: a line with moves left out may
// have used them otherwise. Nothing when a move cannot be made.
std::optional<Played> Replay(Position table, const std::vector<CardMove>& moves) {
    Played played;
    std::vector<Move> legal;
    for (const CardMove& named : moves) {
        const Spot at = Locate(table, named.moving);
        if (at.pile < 0 || Under(table, at) == named.to)
            continue;
        std::optional<Move> move = Find(table, at, named.to, legal);
        if (!move && (named.to.kind == Place::WORKSPACE || named.to.kind == Place::EMPTY_COLUMN)) {
            const Place other{named.to.kind == Place::WORKSPACE ? Place::EMPTY_COLUMN
                                                                : Place::WORKSPACE};
            if (Under(table, at) == other)
                continue;
            move = Find(table, at, other, legal);
        }
        if (!move)
            return std::nullopt;
        Make(table, *move, {named.moving, Destination(table, move->to)}, played);
    }
    played.won = table.IsWon();
    return played;
}

// The game's steps as card moves; nothing when one is not a legal move of a card.
std::optional<Played> FromSteps(Position table, const std::vector<UndoStep>& line) {
    Played played;
    std::vector<Move> legal;
    for (const UndoStep& step : line) {
        table.LegalMoves(legal);
        const Move move{static_cast<int8_t>(step.m_fromPile), static_cast<int8_t>(step.m_fromIndex),
                        static_cast<int8_t>(step.m_toPile)};
        if (IsHome(step.m_fromPile) || std::find(legal.begin(), legal.end(), move) == legal.end())
            return std::nullopt;
        const Card moving = IsWorkspace(move.from)
                                ? table.Workspace(move.from - FIRST_WORKSPACE)
                                : table.ColumnCard(move.from - FIRST_COLUMN, move.index);
        Make(table, move, {moving, Destination(table, move.to)}, played);
    }
    played.won = table.IsWon();
    return played;
}

// The line without the moves of move i's card from i to j.
std::vector<CardMove> Without(const std::vector<CardMove>& moves, size_t i, size_t j) {
    std::vector<CardMove> kept;
    for (size_t k = 0; k < moves.size(); ++k) {
        if (k < i || k > j || moves[k].moving != moves[i].moving)
            kept.push_back(moves[k]);
    }
    return kept;
}

// A shorter winning line without one move that a later one undoes, or nothing.
std::optional<Played> DropOneReturn(const Position& start, const Played& line) {
    for (size_t i = 0; i < line.moves.size(); ++i) {
        for (size_t j = i + 1; j < line.moves.size(); ++j) {
            if (!line.Returns(i, j))
                continue;
            std::optional<Played> shorter = Replay(start, Without(line.moves, i, j));
            if (shorter && shorter->won && shorter->moves.size() < line.moves.size())
                return shorter;
        }
    }
    return std::nullopt;
}

}  // namespace

std::vector<UndoStep> WithoutUndoneMoves(const solver::Table& table,
                                         const std::vector<UndoStep>& line) {
    Position start;
    if (!start.Load(table))
        return line;
    std::optional<Played> played = FromSteps(start, line);
    if (!played || !played->won)
        return line;
    while (std::optional<Played> shorter = DropOneReturn(start, *played))
        played = std::move(shorter);
    return played->steps;
}

SolveFunction CleaningLines(SolveFunction solve) {
    return [solve = std::move(solve)](const solver::Table& table, const solver::Limits& limits,
                                      const std::atomic<bool>* cancel) {
        solver::Result result = solve(table, limits, cancel);
        if (result.verdict == solver::Verdict::Winnable)
            result.moves = WithoutUndoneMoves(table, result.moves);
        return result;
    };
}
