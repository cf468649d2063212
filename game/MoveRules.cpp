// Whether a proposed move is allowed, and if not, why.
#include "game/CCorvaneDoc.h"

namespace {

using Reason = MoveRefusal::Reason;

// Notes the reason; always refuses.
bool Refuse(MoveRefusal& refusal, Reason reason, CardCode card = 0) {
    refusal.reason = reason;
    refusal.card = card;
    return false;
}

}  // namespace

bool CCorvaneDoc::IsValidMove(const UndoStep& step, std::string* message) const {
    MoveRefusal refusal;
    const bool allowed = IsValidMove(step, refusal);
    if (message != nullptr && refusal.reason != Reason::None)
        *message = RefusalText(refusal);
    return allowed;
}

bool CCorvaneDoc::IsValidMove(const UndoStep& step, MoveRefusal& refusal) const {
    refusal = {};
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
            refusal.cards = emptyWorkspaces + 1;
            return Refuse(refusal, Reason::TooManyCards);
        }
        // A run moves only while it is one suit, descending by one; the lowest bad pair
        // decides.
        for (int i = f; i + 1 < count; ++i) {
            const CardCode lower = column[i];
            const CardCode upper = column[i + 1];
            if (SuitOf(upper) != SuitOf(lower))
                return Refuse(refusal, Reason::RunNotSameSuit);
            if (RankOf(upper) != RankOf(lower) - 1)
                return Refuse(refusal, Reason::RunNotInOrder);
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
            return Refuse(refusal, Reason::KingOnlyToEmptyColumn);
        }
        const CardCode top = m_column[to - FIRST_COLUMN][count - 1];
        if (SuitOf(top) != SuitOf(c))
            return Refuse(refusal, Reason::NotSameSuit);
        if (RankOf(top) != RankOf(c) + 1) {
            if (RankOf(c) == KING)
                return Refuse(refusal, Reason::KingOnlyToEmptyArea);
            return Refuse(refusal, Reason::MustBeCard, static_cast<CardCode>(c + 1));
        }
        return true;
    }

    if (IsHome(to)) {
        if (n != 1)
            return Refuse(refusal, Reason::OneCardAtATime);
        const int count = m_homeCount[to - FIRST_HOME];
        if (count + n > MAX_PILE_COUNT)
            return false;
        if (count == 0) {
            if (RankOf(c) == ACE)
                return true;
            return Refuse(refusal, Reason::AceOnly);
        }
        const CardCode top = m_home[to - FIRST_HOME][count - 1];
        if (SuitOf(top) != SuitOf(c))
            return Refuse(refusal, Reason::NotSameSuit);
        if (RankOf(c) != RankOf(top) + 1)
            return Refuse(refusal, Reason::MustBeCard, static_cast<CardCode>(c - 1));
        return true;
    }

    // A workspace: occupancy is tested before the number of cards.
    if (m_workspace[to - FIRST_WORKSPACE] != 0)
        return Refuse(refusal, Reason::CardAlreadyThere);
    if (n != 1)
        return Refuse(refusal, Reason::OnlyOneCardFits);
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
