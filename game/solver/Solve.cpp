// Solve: the search on the solver's position, and its line of keys turned back into the
// player's moves on the table as the game holds it.
#include "game/solver/Search.h"

namespace solver {

namespace {

bool SameKey(const Key& a, const Key& b) {
    return a.length == b.length &&
           std::equal(a.bytes.begin(), a.bytes.begin() + a.length, b.bytes.begin());
}

// Plays the solver's line on the table as the game holds it (its own pile order and home
// placement): each player move followed by auto-play as the game runs it.
class LinePlayer {
  public:
    explicit LinePlayer(const Position& table) : m_table(table) {}

    // The moves that bring the table to its normal position: when auto-play has not run on
    // it, the first card it would move (auto-play then moves the rest), then the stackings and
    // Kings into empty columns.
    void Normalize() {
        Position played = m_table;
        const Move first = played.AutoPlay();
        if (first.from >= 0)
            Play(first);
        for (Move next = m_table.NormalizingMove(); next.from >= 0;
             next = m_table.NormalizingMove())
            Play(next);
    }

    // One of the search's moves, then the normalizing ones.
    void Step(const Move& move) {
        if (move.kind == Move::PLAIN) {
            Play(move);
        } else if (move.kind == Move::SPREAD) {
            Spread(move.from, move.index);
        } else {
            Spread(move.to, 0);
            Play({move.from, move.index, move.to});
        }
        Normalize();
    }

    // The step of the line: the move its cards name, or else the search's move whose normal
    // result has its key. False when none has.
    bool Follow(const LineStep& step) {
        const Move named = m_table.MoveOf(step.moving, step.onto, step.kind);
        if (named.from >= 0 && Reaches(named, step.key)) {
            Step(named);
            return true;
        }
        std::vector<Move> moves;
        m_table.SearchMoves(moves);
        for (const Move& move : moves) {
            if (Reaches(move, step.key)) {
                Step(move);
                return true;
            }
        }
        return false;
    }

    std::vector<UndoStep> steps;

  private:
    // A column's cards from index up into the workspaces, top card first: none of them can
    // go home, so only the last can uncover a card that does.
    void Spread(PileId column, int index) {
        while (m_table.ColumnCount(column - FIRST_COLUMN) > index) {
            int w = 0;
            while (m_table.Workspace(w) != 0)
                ++w;
            Play({static_cast<int8_t>(column),
                  static_cast<int8_t>(m_table.ColumnCount(column - FIRST_COLUMN) - 1),
                  static_cast<int8_t>(FIRST_WORKSPACE + w)});
        }
    }

    bool Reaches(const Move& move, const Key& key) const {
        Position next = m_table;
        next.Apply(move);
        next.Normalize();
        Key reached;
        next.KeyOf(reached);
        return SameKey(reached, key);
    }

    void Play(const Move& move) {
        steps.push_back(m_table.StepOf(move));
        m_table.Apply(move);
        m_table.AutoPlay();
    }

    Position m_table;
};

}  // namespace

const char* VerdictName(Verdict verdict) {
    switch (verdict) {
        case Verdict::Winnable:
            return "winnable";
        case Verdict::NotWinnable:
            return "unwinnable";
        case Verdict::Unknown:
            break;
    }
    return "unknown";
}

Result Solve(const Table& table, const Limits& limits, const std::atomic<bool>* cancel) {
    Result result;
    Position position;
    if (!position.Load(table))
        return result;
    Position start = position;
    start.Normalize();
    SearchOutcome outcome = SearchFrom(start, limits, cancel);
    result.verdict = outcome.verdict;
    result.nodes = outcome.nodes;
    result.peakBytes = outcome.peakBytes;
    if (outcome.verdict == Verdict::Winnable) {
        LinePlayer player(position);
        player.Normalize();
        for (size_t i = 1; i < outcome.line.size() && player.Follow(outcome.line[i]); ++i) {
        }
        result.moves = std::move(player.steps);
    }
    return result;
}

}  // namespace solver
