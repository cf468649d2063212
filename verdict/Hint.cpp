/*
 * Turns what is known of a table into the hint to show. FindHint answers at once for every state
 * but Winnable; there it weighs a card that may go home against the first move of the known line,
 * and Describe fills in the card and target. Both moves are checked against the document, which is
 * only read.
 */
#include "verdict/Hint.h"

#include "game/CCorvaneDoc.h"
#include "game/MoveNumber.h"

namespace {

// The first card that may go home, in the order auto-play looks for one.
std::optional<UndoStep> HomeMove(const CCorvaneDoc& doc) {
    for (PileId from = FIRST_WORKSPACE; from < PILE_COUNT; ++from) {
        const int count = doc.PileCount(from);
        if (count == 0)
            continue;
        // A workspace's card lies at index 0; from any other pile only the last card is tried.
        const int index = IsWorkspace(from) ? 0 : count - 1;
        for (PileId home = FIRST_HOME; home < FIRST_WORKSPACE; ++home) {
            const UndoStep step(from, index, home, doc.PileCount(home));
            if (doc.IsValidMove(step))
                return step;
        }
    }
    return std::nullopt;
}

Hint Describe(const CCorvaneDoc& doc, const UndoStep& step) {
    Hint hint;
    hint.kind = Hint::Kind::Move;
    hint.move = step;
    hint.card = doc.CardAt(step.m_fromPile, step.m_fromIndex);
    // With 7 cards in the column, a move from index 5 takes 2 and is a run; one from index 6 is
    // not.
    hint.run = IsColumn(step.m_fromPile) && doc.PileCount(step.m_fromPile) - step.m_fromIndex > 1;
    if (IsHome(step.m_toPile)) {
        hint.target = Hint::Target::Home;
    } else if (IsWorkspace(step.m_toPile)) {
        hint.target = Hint::Target::Workspace;
    } else if (doc.PileCount(step.m_toPile) == 0) {
        hint.target = Hint::Target::EmptyColumn;
    } else {
        hint.target = Hint::Target::Card;
        hint.targetCard = doc.TopCard(step.m_toPile);
    }
    return hint;
}

Hint NoMove(Hint::Kind kind) {
    Hint hint;
    hint.kind = kind;
    return hint;
}

}  // namespace

// A winnable table is enough by itself; any other finished state counts only once nothing more is
// needed.
bool DecidesHint(const VerdictTracker::Assessment& known) {
    return known.state == VerdictTracker::State::Winnable ||
           (known.state != VerdictTracker::State::Thinking && !known.need);
}

Hint FindHint(const CCorvaneDoc& doc, const VerdictTracker::Assessment& known, bool autoPlayOn) {
    switch (known.state) {
        case VerdictTracker::State::Thinking:
            return NoMove(Hint::Kind::Thinking);
        case VerdictTracker::State::NotWinnable:
            return NoMove(Hint::Kind::NotWinnable);
        case VerdictTracker::State::Lost: {
            Hint hint = NoMove(Hint::Kind::Lost);
            hint.lostAtMove = PlayerMovesIn(doc, known.lostAtMove);
            return hint;
        }
        case VerdictTracker::State::Unknown:
            return NoMove(Hint::Kind::Undecided);
        case VerdictTracker::State::Winnable:
            break;
    }
    // A line may also take for granted that auto-play has already run on this table, as it
    // has not after Start Game Over.
    const std::optional<UndoStep> home = HomeMove(doc);
    // The line may belong to a table that differs from this one, so its first move is tried before
    // it is trusted.
    const bool lineFits = !known.line.empty() && doc.IsValidMove(known.line.front());
    std::optional<UndoStep> move;
    if (home && (!autoPlayOn || !lineFits))
        move = home;
    else if (lineFits)
        move = known.line.front();
    else if (known.line.empty())
        return NoMove(Hint::Kind::AllHome);
    else
        return NoMove(Hint::Kind::Thinking);
    return Describe(doc, *move);
}
