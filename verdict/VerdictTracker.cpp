#include "verdict/VerdictTracker.h"

#include "game/CCorvaneDoc.h"

namespace {

// Takes one applied step back: the cards it put on its destination return to its source.
// False, with the table unchanged, when the step does not fit the table.
bool TakeBack(solver::Table& table, const UndoStep& step) {
    if (!IsPile(step.m_fromPile) || !IsPile(step.m_toPile) || step.m_fromPile == step.m_toPile)
        return false;
    auto& to = table.piles[static_cast<size_t>(step.m_toPile)];
    auto& from = table.piles[static_cast<size_t>(step.m_fromPile)];
    if (step.m_toIndex < 0 || static_cast<size_t>(step.m_toIndex) >= to.size() ||
        step.m_fromIndex < 0 || static_cast<size_t>(step.m_fromIndex) != from.size())
        return false;
    from.insert(from.end(), to.begin() + step.m_toIndex, to.end());
    to.resize(static_cast<size_t>(step.m_toIndex));
    return true;
}

}  // namespace

std::optional<solver::Table> TableAtPosition(const CCorvaneDoc& doc, int position) {
    solver::Table table = solver::TableOf(doc);
    const std::vector<UndoStep>& steps = doc.UndoList();
    for (int i = doc.UndoIndex() - 1; i >= position; --i) {
        if (!TakeBack(table, steps[static_cast<size_t>(i)]))
            return std::nullopt;
    }
    return table;
}

const VerdictTracker::Known* VerdictTracker::Find(int position, const solver::Table& table) const {
    if (position < 0 || static_cast<size_t>(position) >= m_known.size())
        return nullptr;
    const std::optional<Known>& known = m_known[static_cast<size_t>(position)];
    return known && known->table.piles == table.piles ? &*known : nullptr;
}

void VerdictTracker::Remember(int position, solver::Table table, solver::Result result) {
    if (position < 0)
        return;
    if (static_cast<size_t>(position) >= m_known.size())
        m_known.resize(static_cast<size_t>(position) + 1);
    if (result.verdict == solver::Verdict::Winnable) {
        m_everWinnable = true;
        m_lines.Add(table, result.moves);
    }
    m_known[static_cast<size_t>(position)] = Known{std::move(table), std::move(result)};
}

VerdictTracker::Assessment VerdictTracker::Assess(const CCorvaneDoc& doc) const {
    Assessment out;
    const int current = doc.UndoIndex();
    const solver::Table table = solver::TableOf(doc);
    if (std::optional<std::vector<UndoStep>> rest = m_lines.From(table)) {
        out.state = State::Winnable;
        out.line = std::move(*rest);
        return out;
    }
    const Known* now = Find(current, table);
    if (now && now->result.verdict == solver::Verdict::Winnable) {
        out.state = State::Winnable;
        out.line = now->result.moves;
        return out;
    }

    // What is known of each position, back along the history as far as its steps fit. An
    // answered "unknown" counts as nothing known. An automatic step sends home a card that
    // may go home, which never loses a win, so the position before it has the verdict of
    // the position after it.
    const std::vector<UndoStep>& steps = doc.UndoList();
    std::vector<std::optional<solver::Verdict>> verdicts(static_cast<size_t>(current) + 1);
    std::vector<const Known*> known(verdicts.size());
    solver::Table walked = table;
    int reached = current;
    for (int position = current;; --position) {
        const size_t at = static_cast<size_t>(position);
        known[at] = Find(position, walked);
        if (known[at] && known[at]->result.verdict != solver::Verdict::Unknown)
            verdicts[at] = known[at]->result.verdict;
        else if (m_lines.Passes(walked))
            verdicts[at] = solver::Verdict::Winnable;
        else if (position < current && steps[at].m_auto != 0)
            verdicts[at] = verdicts[at + 1];
        reached = position;
        if (position == 0 || !TakeBack(walked, steps[at - 1]))
            break;
    }

    // A lost table stays lost: one unwinnable position proves every later one unwinnable.
    int winnable = -1;
    int lost = -1;
    for (int position = reached; position <= current; ++position) {
        const std::optional<solver::Verdict> verdict = verdicts[static_cast<size_t>(position)];
        if (verdict == solver::Verdict::Winnable)
            winnable = position;
        if (verdict == solver::Verdict::NotWinnable) {
            lost = position;
            break;
        }
    }
    if (lost < 0 && now != nullptr) {
        out.state = State::Unknown;  // the solver's limits ran out here
        return out;
    }
    if (lost < 0) {
        out.need = current;
        out.needTable = table;
        return out;
    }

    // The verdict is known; what follows only names the move that lost it.
    out.state = State::NotWinnable;
    if (winnable < 0) {
        // Nothing winnable seen: the deal decides whether it ever was.
        if (reached == 0 && lost > 0 && known[0] == nullptr) {
            out.need = 0;
            out.needTable = walked;
        }
        return out;
    }
    if (lost == winnable + 1) {
        out.state = State::Lost;
        out.lostAtMove = lost;
        return out;
    }
    // Halfway, moved on past automatic steps to where the player moved next.
    int middle = winnable + (lost - winnable) / 2;
    while (middle + 1 < lost && steps[static_cast<size_t>(middle)].m_auto != 0)
        ++middle;
    // A middle position already answered "unknown" would be asked again and again.
    if (known[static_cast<size_t>(middle)] != nullptr)
        return out;
    std::optional<solver::Table> middleTable = TableAtPosition(doc, middle);
    if (!middleTable)
        return out;
    out.need = middle;
    out.needTable = std::move(*middleTable);
    return out;
}
