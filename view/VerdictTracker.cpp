/*
 * Works out from solver results for positions in the undo history whether the game can still be
 * won and, if not, which move lost it. Each result is stored with the table it was found for and
 * counts only while that table matches, so results from a replaced line of moves drop out by
 * themselves. Assess solves nothing: it names the next position to solve in need and needTable,
 * and goes further once Remember has the answer.
 */
#include "view/VerdictTracker.h"

#include "game/CCorvaneDoc.h"

namespace {

// Takes one applied step back: the cards it put on its destination return to its source.
// False, with the table unchanged, when the step does not fit the table.
bool TakeBack(solver::Table& table, const UndoStep& step) {
    if (!IsPile(step.m_fromPile) || !IsPile(step.m_toPile) || step.m_fromPile == step.m_toPile)
        return false;
    auto& to = table.piles[static_cast<size_t>(step.m_toPile)];
    auto& from = table.piles[static_cast<size_t>(step.m_fromPile)];
    // The source must hold exactly the cards that stayed behind: after cards 4 to 6 left it, its
    // size is 4. The destination must have at least one card from m_toIndex on.
    if (step.m_toIndex < 0 || static_cast<size_t>(step.m_toIndex) >= to.size() ||
        step.m_fromIndex < 0 || static_cast<size_t>(step.m_fromIndex) != from.size())
        return false;
    // Copied before the resize destroys them; the piles were checked to be different, so the
    // iterators stay valid.
    from.insert(from.end(), to.begin() + step.m_toIndex, to.end());
    to.resize(static_cast<size_t>(step.m_toIndex));
    return true;
}

}  // namespace

std::optional<solver::Table> TableAtPosition(const CCorvaneDoc& doc, int position) {
    solver::Table table = solver::TableOf(doc);
    const std::vector<UndoStep>& steps = doc.UndoList();
    // Step i leads from position i to i + 1, so going from 5 to 3 takes back steps 4 and 3.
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
    // Positions skipped over become empty optionals, which Find reports as not known.
    if (static_cast<size_t>(position) >= m_known.size())
        m_known.resize(static_cast<size_t>(position) + 1);
    // Stays true here even when a later result replaces the winnable one.
    m_everWinnable = m_everWinnable || result.verdict == solver::Verdict::Winnable;
    m_known[static_cast<size_t>(position)] = Known{std::move(table), std::move(result)};
}

VerdictTracker::Assessment VerdictTracker::Assess(const CCorvaneDoc& doc) const {
    Assessment out;
    const int current = doc.UndoIndex();
    solver::Table table = solver::TableOf(doc);
    const Known* now = Find(current, table);
    if (now == nullptr) {
        out.need = current;
        out.needTable = std::move(table);
        return out;
    }
    switch (now->result.verdict) {
        case solver::Verdict::Winnable:
            out.state = State::Winnable;
            out.line = now->result.moves;
            return out;
        case solver::Verdict::Unknown:
            out.state = State::Unknown;
            return out;
        case solver::Verdict::NotWinnable:
            break;
    }

    // Back along the history: the last position known winnable, and the first one known
    // unwinnable after it.
    int winnable = -1;
    int lost = current;
    const std::vector<UndoStep>& steps = doc.UndoList();
    int position = current;
    // TakeBack changes table in step with position, so each Find compares the right table. The
    // walk passes over positions with no result and ends early at a step that does not fit.
    while (position > 0 && TakeBack(table, steps[static_cast<size_t>(position - 1)])) {
        --position;
        const Known* known = Find(position, table);
        if (known == nullptr)
            continue;
        if (known->result.verdict == solver::Verdict::Winnable) {
            winnable = position;
            break;
        }
        // Walking backwards, the last assignment leaves the earliest known loss.
        if (known->result.verdict == solver::Verdict::NotWinnable)
            lost = position;
    }
    out.state = State::NotWinnable;
    if (winnable < 0) {
        // Nothing winnable seen: the deal decides whether it ever was.
        if (position == 0 && Find(0, table) == nullptr) {
            out.state = State::Thinking;
            out.need = 0;
            out.needTable = std::move(table);
        }
        return out;
    }
    // If position 6 is winnable and 7 is not, move 7 lost the game.
    if (lost == winnable + 1) {
        out.state = State::Lost;
        out.lostAtMove = lost;
        return out;
    }
    // The gap is at least 2 here, so the middle lies strictly between: 4 and 9 give 6, and its
    // answer narrows the search to 6 to 9 or 4 to 6.
    const int middle = winnable + (lost - winnable) / 2;
    std::optional<solver::Table> middleTable = TableAtPosition(doc, middle);
    // A middle position already answered "unknown" would be asked again and again.
    if (!middleTable || Find(middle, *middleTable) != nullptr)
        return out;
    out.state = State::Thinking;
    out.need = middle;
    out.needTable = std::move(*middleTable);
    return out;
}
