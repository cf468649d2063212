// The bound of ParBound.h against exact pars left (see BoundCheck.h).
#include "BoundCheck.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "game/CCorvaneDoc.h"
#include "game/solver/Par.h"
#include "game/solver/ParBound.h"
#include "game/solver/Position.h"
#include "support/FakeGameHost.h"
#include "support/RandomPlay.h"

namespace {

// Gives -1 when Load does not take the table. The par left is never below zero, so such a position
// cannot count as over; it shows up as a gap one larger than the par left.
int Bound(const CCorvaneDoc& doc) {
    solver::Position position;
    return position.Load(solver::TableOf(doc)) ? solver::ParBound(position) : -1;
}

// Whether a lower card of the suit lies below the card at index in the pile.
bool Blocked(const solver::Table& table, int pile, int index) {
    const std::vector<CardCode>& cards = table.piles[pile];
    for (int below = 0; below < index; ++below) {
        if (SuitOf(cards[below]) == SuitOf(cards[index]) &&
            RankOf(cards[below]) < RankOf(cards[index]))
            return true;
    }
    return false;
}

// The move's kind: from a column or a workspace, onto a column, an empty column or into a
// workspace, one card or a run, and whether the lowest moving card was blocked before and after.
std::string KindOf(const solver::Table& before, const solver::Table& after, const UndoStep& step) {
    const bool fromWorkspace = step.m_fromPile < FIRST_COLUMN;
    const bool toWorkspace = step.m_toPile < FIRST_COLUMN;
    // The move takes the cards from m_fromIndex to the end of the pile: 7 cards and index 5 make a
    // run of 2.
    const int count = static_cast<int>(before.piles[step.m_fromPile].size()) - step.m_fromIndex;
    std::string kind = fromWorkspace ? "workspace" : "column";
    // A landing index of 0 means the target column held no cards.
    kind += toWorkspace ? " to workspace" : step.m_toIndex == 0 ? " to empty column" : " to column";
    kind += count > 1 ? ", a run" : ", one card";
    kind += !fromWorkspace && Blocked(before, step.m_fromPile, step.m_fromIndex) ? ", blocked"
                                                                                 : ", open";
    // The table after is taken once auto-play has run, which may have carried the moved card off.
    // Landing at index 4 of a column that now holds 4 cards leaves no card to look at, so the kind
    // gets no second half.
    const bool stillOnTable = step.m_toIndex < static_cast<int>(after.piles[step.m_toPile].size());
    if (!toWorkspace && stillOnTable)
        kind += Blocked(after, step.m_toPile, step.m_toIndex) ? " then blocked" : " then open";
    return kind;
}

}  // namespace

int BoundAlongParLines(int32_t from, int32_t to) {
    FakeGameHost host;
    host.record.m_sound = 0;
    host.record.m_autoPlay = 1;
    long positions = 0;
    long over = 0;
    std::vector<long> shortBy(64);
    std::map<std::string, std::pair<long, long>> kinds;  // moves, and those the bound missed
    for (int32_t game = from; game <= to; ++game) {
        const solver::ParResult result = solver::Par(solver::DealtTable(game), solver::ParLimits());
        // Without a proven par the moves still to go are not known exactly, so the deal stays out
        // of the counts.
        if (result.kind != solver::ParKind::Proven)
            continue;
        CCorvaneDoc doc(host);
        doc.Deal(game);
        doc.AutoPlay();
        int bound = Bound(doc);
        // A line of n moves has n + 1 positions, the deal and the end included, so the loop leaves
        // by the break after the position has been counted.
        for (size_t step = 0;; ++step) {
            const int left = result.par - static_cast<int>(step);
            ++positions;
            // The last bucket collects gaps of 63 and more. A bound above the par left lands in
            // bucket 0 and is told apart by the count in over.
            ++shortBy[std::clamp(left - bound, 0, 63)];
            if (bound > left) {
                ++over;
                std::printf("game %d after %zu moves: bound %d, par left %d\n", game, step, bound,
                            left);
            }
            if (step == result.moves.size())
                break;
            // Copied before the move is played, since KindOf needs the source pile as it was.
            const solver::Table before = solver::TableOf(doc);
            doc.PlayMove(result.moves[step]);
            doc.AutoPlay();
            const int next = Bound(doc);
            auto& [moves, missed] = kinds[KindOf(before, solver::TableOf(doc), result.moves[step])];
            ++moves;
            // A par move takes one off the par left, so a bound that stays at 12 or rises closes
            // the gap by at least one; from 12 to 11 is a fall.
            missed += next >= bound ? 1 : 0;
            bound = next;
        }
    }
    std::printf("%ld positions on the par lines of %d..%d, the bound over the par left at %ld\n",
                positions, from, to, over);
    for (size_t gap = 0; gap < shortBy.size(); ++gap) {
        if (shortBy[gap] != 0)
            std::printf("  bound short by %zu: %ld positions\n", gap, shortBy[gap]);
    }
    std::printf("moves of the par lines by kind, and those after which the bound did not fall:\n");
    for (const auto& [kind, counts] : kinds)
        std::printf("  %-58s %6ld %6ld\n", kind.c_str(), counts.first, counts.second);
    return over == 0 ? 0 : 1;
}

int BoundAtRandomPositions(int positions) {
    // The fixed seed makes the sequence of draws repeat from run to run.
    std::mt19937 random(20261225);
    FakeGameHost host;
    host.record.m_sound = 0;
    host.record.m_autoPlay = 1;
    int checked = 0;
    int over = 0;
    long slack = 0;
    // Positions without a proven par are dropped uncounted, so more games may be dealt than
    // positions were asked for.
    while (checked < positions) {
        CCorvaneDoc doc(host);
        const auto game = static_cast<int32_t>(random() % 1000000 + 1);
        doc.Deal(game);
        doc.AutoPlay();
        const int steps = static_cast<int>(random() % 40);
        for (int step = 0; step < steps; ++step) {
            const std::vector<UndoStep> moves = PlayerMoves(doc);
            if (moves.empty() || doc.IsWon())
                break;
            doc.PlayMove(moves[random() % moves.size()]);
            doc.AutoPlay();
        }
        const solver::ParResult result = solver::Par(solver::TableOf(doc), solver::ParLimits());
        if (result.kind != solver::ParKind::Proven)
            continue;
        ++checked;
        const int bound = Bound(doc);
        // The sum is signed: par 30 with bound 27 adds 3, and a bound over par takes away from it.
        slack += result.par - bound;
        if (bound > result.par) {
            ++over;
            std::printf("game %d after %d random moves: bound %d, par %d\n", game, steps, bound,
                        result.par);
        }
    }
    std::printf(
        "%d winnable positions of random play: bound over par at %d, short by %.2f on "
        "average\n",
        checked, over, static_cast<double>(slack) / checked);
    return over == 0 ? 0 : 1;
}
