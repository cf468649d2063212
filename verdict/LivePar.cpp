/*
 * Builds the function that finds a table's par, looking the deal up in the shipped table before
 * any search. An untouched deal found there is answered at once. Other tables go to the par
 * search, while the shipped par still fills dealPar for a winnable deal.
 */
#include "verdict/LivePar.h"

#include "verdict/ShippedPars.h"

ParFunction ShippedOrSearchedPar(solver::ParLimits limits) {
    return [limits](const ParQuestion& question, const std::atomic<bool>* cancel) {
        ParAnswer answer;
        answer.dealStart = solver::DealtTable(question.gameNumber).piles == question.table.piles;
        const std::optional<ShippedPar> shipped = ShippedParOf(question.gameNumber);
        if (shipped && shipped->winnable)
            answer.dealPar = shipped->par;
        if (shipped && answer.dealStart) {
            answer.kind =
                shipped->winnable ? solver::ParKind::Proven : solver::ParKind::NotWinnable;
            answer.par = shipped->par;
            return answer;
        }
        // A line already known to win is handed over as a ready result, so the search starts with
        // an upper bound; without one it starts from the table alone.
        solver::Result known;
        known.verdict = solver::Verdict::Winnable;
        known.moves = question.line;
        const solver::ParResult found = question.line.empty()
                                            ? solver::Par(question.table, limits, cancel)
                                            : solver::Par(question.table, known, limits, cancel);
        answer.kind = found.kind;
        answer.par = found.par;
        if (answer.dealStart && found.kind == solver::ParKind::Proven)
            answer.dealPar = found.par;
        return answer;
    };
}
