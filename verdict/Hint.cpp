#include "verdict/Hint.h"

#include "game/CCorvaneDoc.h"
#include "game/CardName.h"
#include "game/MoveNumber.h"

namespace {

// The first card that may go home, in the order auto-play looks for one.
std::optional<UndoStep> HomeMove(const CCorvaneDoc& doc) {
    for (PileId from = FIRST_WORKSPACE; from < PILE_COUNT; ++from) {
        const int count = doc.PileCount(from);
        if (count == 0)
            continue;
        const int index = IsWorkspace(from) ? 0 : count - 1;
        for (PileId home = FIRST_HOME; home < FIRST_WORKSPACE; ++home) {
            const UndoStep step(from, index, home, doc.PileCount(home));
            if (doc.IsValidMove(step))
                return step;
        }
    }
    return std::nullopt;
}

std::string Describe(const CCorvaneDoc& doc, const UndoStep& step) {
    const CardCode card = doc.CardAt(step.m_fromPile, step.m_fromIndex);
    const bool run =
        IsColumn(step.m_fromPile) && doc.PileCount(step.m_fromPile) - step.m_fromIndex > 1;
    const std::string cards = (run ? "the run from the " : "the ") + CardName(card);
    if (IsHome(step.m_toPile))
        return "Hint: move " + cards + " home.";
    if (IsWorkspace(step.m_toPile))
        return "Hint: move " + cards + " to a free workspace.";
    if (doc.PileCount(step.m_toPile) == 0)
        return "Hint: move " + cards + " to the empty column.";
    return "Hint: move " + cards + " onto the " + CardName(doc.TopCard(step.m_toPile)) + ".";
}

}  // namespace

bool DecidesHint(const VerdictTracker::Assessment& known) {
    return known.state == VerdictTracker::State::Winnable ||
           (known.state != VerdictTracker::State::Thinking && !known.need);
}

Hint FindHint(const CCorvaneDoc& doc, const VerdictTracker::Assessment& known, bool autoPlayOn) {
    switch (known.state) {
        case VerdictTracker::State::Thinking:
            return {std::nullopt, "Still thinking\u2026"};
        case VerdictTracker::State::NotWinnable:
            return {std::nullopt, "This game cannot be won."};
        case VerdictTracker::State::Lost:
            return {std::nullopt, "This game can no longer be won: it was lost at move " +
                                      std::to_string(PlayerMovesIn(doc, known.lostAtMove)) + "."};
        case VerdictTracker::State::Unknown:
            return {std::nullopt, "The solver could not decide this game."};
        case VerdictTracker::State::Winnable:
            break;
    }
    // A line may also take for granted that auto-play has already run on this table, as it
    // has not after Start Game Over.
    const std::optional<UndoStep> home = HomeMove(doc);
    const bool lineFits = !known.line.empty() && doc.IsValidMove(known.line.front());
    std::optional<UndoStep> move;
    if (home && (!autoPlayOn || !lineFits))
        move = home;
    else if (lineFits)
        move = known.line.front();
    else
        return {std::nullopt, known.line.empty() ? "Every card is home." : "Still thinking\u2026"};
    return {move, Describe(doc, *move)};
}
