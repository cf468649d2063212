// Whether a proposed move is allowed, and if not, the sentence that says why.
#include "game/CCorvaneDoc.h"

#include "game/CardName.h"

namespace {

// Writes the sentence when the caller asked for one; always refuses.
bool Refuse(std::string* message, const char* sentence) {
    if (message != nullptr)
        *message = sentence;
    return false;
}

bool RefuseNaming(std::string* message, CardCode card) {
    if (message != nullptr)
        *message = "The destination card must be the " + CardName(card) + ".";
    return false;
}

}  // namespace

bool CCorvaneDoc::IsValidMove(const UndoStep& step, std::string* message) const {
    const PileId from = step.m_fromPile;
    const PileId to = step.m_toPile;
    const int f = step.m_fromIndex;
    if (!IsPile(from) || !IsPile(to) || f < 0 || step.m_toIndex < 0)
        return false;
    // An index beyond the source's storage is never proposed by the table itself; it is
    // refused before the storage is read.
    if (IsHome(from) && static_cast<size_t>(f) >= m_home[from - FIRST_HOME].size())
        return false;
    // Only a home's top card can leave it; taking one from below would leave a hole.
    if (IsHome(from) && f < m_homeCount[from - FIRST_HOME] - 1)
        return false;
    if (IsColumn(from) && static_cast<size_t>(f) >= m_column[from - FIRST_COLUMN].size())
        return false;

    const int emptyWorkspaces = EmptyWorkspaces();

    int n = 1;
    CardCode c = 0;
    if (IsColumn(from)) {
        const std::vector<CardCode>& column = m_column[from - FIRST_COLUMN];
        const int count = m_columnCount[from - FIRST_COLUMN];
        n = count - f;
        if (n - 1 > emptyWorkspaces) {
            if (message != nullptr)
                *message = "You can only move " + std::to_string(emptyWorkspaces + 1) +
                           " cards right now (see \"How to Play\").";
            return false;
        }
        // A run moves only while it is one suit, descending by one; the lowest bad pair
        // decides.
        for (int i = f; i + 1 < count; ++i) {
            const CardCode lower = column[i];
            const CardCode upper = column[i + 1];
            if (SuitOf(upper) != SuitOf(lower))
                return Refuse(message, "Cards being moved are not in the same suit.");
            if (RankOf(upper) != RankOf(lower) - 1)
                return Refuse(message, "Cards being moved are not in correct order.");
        }
        c = column[f];
    } else if (IsHome(from)) {
        c = m_home[from - FIRST_HOME][f];
    } else {
        c = m_workspace[from - FIRST_WORKSPACE];
    }

    // A destination that could not count the cards is refused silently; only a damaged
    // profile can make such a pile. Counts never pass the storage, so the top is in it.
    if (IsColumn(to)) {
        const int count = m_columnCount[to - FIRST_COLUMN];
        if (count + n > MAX_PILE_COUNT)
            return false;
        if (count == 0) {
            if (RankOf(c) == KING)
                return true;
            return Refuse(message, "Can only move a King into an empty play area.");
        }
        const CardCode top = m_column[to - FIRST_COLUMN][count - 1];
        if (SuitOf(top) != SuitOf(c))
            return Refuse(message, "The destination card is not in the same suit.");
        if (RankOf(top) != RankOf(c) + 1) {
            if (RankOf(c) == KING)
                return Refuse(message, "Can only put a King into an empty area.");
            return RefuseNaming(message, static_cast<CardCode>(c + 1));
        }
        return true;
    }

    if (IsHome(to)) {
        if (n != 1)
            return Refuse(message, "Can only put one card there at a time.");
        const int count = m_homeCount[to - FIRST_HOME];
        if (count + n > MAX_PILE_COUNT)
            return false;
        if (count == 0) {
            if (RankOf(c) == ACE)
                return true;
            return Refuse(message, "Can only put an ace there.");
        }
        const CardCode top = m_home[to - FIRST_HOME][count - 1];
        if (SuitOf(top) != SuitOf(c))
            return Refuse(message, "The destination card is not in the same suit.");
        if (RankOf(c) != RankOf(top) + 1)
            return RefuseNaming(message, static_cast<CardCode>(c - 1));
        return true;
    }

    // A workspace: occupancy is tested before the number of cards.
    if (m_workspace[to - FIRST_WORKSPACE] != 0)
        return Refuse(message, "A card is already there.");
    if (n != 1)
        return Refuse(message, "Only one card will fit there.");
    return true;
}

int CCorvaneDoc::EmptyWorkspaces() const {
    int empty = 0;
    for (CardCode card : m_workspace)
        empty += card == 0 ? 1 : 0;
    return empty;
}

int CCorvaneDoc::LongestMovableRun(PileId column) const {
    if (!IsColumn(column))
        return 0;
    const std::vector<CardCode>& cards = m_column[column - FIRST_COLUMN];
    const int count = m_columnCount[column - FIRST_COLUMN];
    if (count == 0)
        return 0;
    const int emptyWorkspaces = EmptyWorkspaces();
    int run = 1;
    while (run < count && run <= emptyWorkspaces) {
        const CardCode lower = cards[count - run - 1];
        const CardCode upper = cards[count - run];
        if (SuitOf(upper) != SuitOf(lower) || RankOf(upper) != RankOf(lower) - 1)
            break;
        ++run;
    }
    return run;
}
