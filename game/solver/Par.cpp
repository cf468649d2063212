// Par: the winnability search's line as the first bound, the A* search, and its line of keys
// turned back into the player's moves on the table as the game holds it.
#include "game/solver/Par.h"

#include "game/solver/ParSearch.h"

namespace solver {

namespace {

// The moves that follow the keys from the position, or fewer when a key is not reached.
std::vector<UndoStep> MovesAlong(Position position, const std::vector<Key>& line) {
    std::vector<UndoStep> steps;
    std::vector<Move> moves;
    Key reached;
    for (const Key& key : line) {
        position.PlayerMoves(moves);
        bool followed = false;
        for (const Move& move : moves) {
            Position next = position;
            next.Apply(move);
            next.AutoPlay();
            next.KeyOf(reached);
            if (reached.length == key.length &&
                std::equal(key.bytes.begin(), key.bytes.begin() + key.length,
                           reached.bytes.begin())) {
                steps.push_back(position.StepOf(move));
                position = next;
                followed = true;
                break;
            }
        }
        if (!followed)
            break;
    }
    return steps;
}

}  // namespace

ParResult Par(const Table& table, const ParLimits& limits, const std::atomic<bool>* cancel) {
    Position position;
    if (!position.Load(table))
        return {};
    if (Position played = position; played.AutoPlay().from >= 0)
        return {};
    return Par(table, Solve(table, Limits(), cancel), limits, cancel);
}

ParResult Par(const Table& table, const Result& solved, const ParLimits& limits,
              const std::atomic<bool>* cancel) {
    ParResult result;
    Position position;
    if (!position.Load(table))
        return result;
    if (Position played = position; played.AutoPlay().from >= 0)
        return result;
    result.nodes = solved.nodes;
    if (solved.verdict == Verdict::NotWinnable) {
        result.kind = ParKind::NotWinnable;
        return result;
    }
    const bool known = solved.verdict == Verdict::Winnable;
    ParSearchOutcome outcome =
        ParSearchFrom(position, known ? static_cast<int>(solved.moves.size()) : -1, limits, cancel);
    result.nodes += outcome.nodes;
    result.lowerBound = outcome.lowerBound;
    if (!outcome.line.empty())
        result.moves = MovesAlong(position, outcome.line);
    // A line whose keys could not all be followed is no line: the search's proof stands only
    // for a line it can show (never so far; a fault in the key or the moves would do it).
    const bool followed = !outcome.line.empty() && result.moves.size() == outcome.line.size();
    if (!followed) {
        result.moves = known ? solved.moves : std::vector<UndoStep>();
        if (!outcome.line.empty())
            outcome.finished = false;
    }
    const bool line = followed || known;
    result.par = static_cast<int>(result.moves.size());
    if (outcome.finished)
        result.kind = line ? ParKind::Proven : ParKind::NotWinnable;
    else
        result.kind = line ? ParKind::AtMost : ParKind::Unknown;
    return result;
}

}  // namespace solver
