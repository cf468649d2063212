// Solve: the search on the solver's position, and its line of keys turned back into the
// player's moves on the table as the game holds it.
#include "game/solver/Search.h"

namespace solver {

namespace {

bool SameKey(const Key& a, const Key& b) {
    return a.length == b.length &&
           std::equal(a.bytes.begin(), a.bytes.begin() + a.length, b.bytes.begin());
}

// The player's moves that lead through the keys of the line, each followed by auto-play as
// the game runs it, from the table's own pile order and home placement.
std::vector<UndoStep> MovesAlong(Position table, const std::vector<Key>& line) {
    std::vector<UndoStep> steps;
    Position start = table;
    const Move first = start.AutoPlay();
    if (first.from >= 0) {
        steps.push_back(table.StepOf(first));
        table.Apply(first);
        table.AutoPlay();
    }
    std::vector<Move> moves;
    Key key;
    for (size_t i = 1; i < line.size(); ++i) {
        table.SearchMoves(moves);
        for (const Move& move : moves) {
            Position next = table;
            next.Apply(move);
            next.AutoPlay();
            next.KeyOf(key);
            if (SameKey(key, line[i])) {
                steps.push_back(table.StepOf(move));
                table = next;
                break;
            }
        }
    }
    return steps;
}

}  // namespace

Result Solve(const Table& table, const Limits& limits, const std::atomic<bool>* cancel) {
    Result result;
    Position position;
    if (!position.Load(table))
        return result;
    Position start = position;
    start.AutoPlay();
    SearchOutcome outcome = SearchFrom(start, limits, cancel);
    result.verdict = outcome.verdict;
    result.nodes = outcome.nodes;
    result.peakBytes = outcome.peakBytes;
    if (outcome.verdict == Verdict::Winnable)
        result.moves = MovesAlong(position, outcome.line);
    return result;
}

}  // namespace solver
