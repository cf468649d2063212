// Carrying a move out on the table, and the win test after it.
#include "game/CCorvaneDoc.h"

#include "game/GameHost.h"

void CCorvaneDoc::MakeMove(const UndoStep& step) {
    ApplyStep(step);
    // A game is won at most once, and stays won whatever is undone afterwards.
    if (!m_won && IsComplete()) {
        m_won = true;
        m_host.RecordWin();
        m_host.OnGameMoment(*this, GameMoment::Won);
    }
}

// Cards always arrive on top of the destination; m_toIndex is not read. A step that names
// no card at its source changes nothing, so a replayed history from a damaged profile can
// neither duplicate nor lose cards through an empty slot.
void CCorvaneDoc::ApplyStep(const UndoStep& step) {
    const PileId from = step.m_fromPile;
    const PileId to = step.m_toPile;
    const int f = step.m_fromIndex;
    if (!IsPile(from) || !IsPile(to))
        return;

    if (IsWorkspace(from)) {
        CardCode& card = m_workspace[from - FIRST_WORKSPACE];
        if (card == 0 || from == to)
            return;
        if (IsWorkspace(to)) {
            if (!FillWorkspace(to, card))
                return;
        } else {
            if (!HasRoom(to, 1))
                return;
            Append(to, card);
        }
        card = 0;
        return;
    }

    const CardCode card = CardAt(from, f);
    if (card == 0)
        return;
    // A single card leaves a home or column only from the top, and a workspace takes a card
    // only when empty: a damaged history can then neither lose a card nor leave a hole.
    const bool run = IsColumn(from) && IsColumn(to);
    if (!run && f != PileCount(from) - 1)
        return;
    if (IsWorkspace(to)) {
        if (FillWorkspace(to, card))
            Vacate(from, f);
        return;
    }
    if (IsColumn(from) && IsColumn(to)) {
        // The run from f to the top moves in its order; the source's count changes only
        // afterwards, so the loop ends at the old top.
        const int count = PileCount(from);
        if (from == to || f >= count || !HasRoom(to, count - f))
            return;
        std::vector<CardCode>& source = m_column[from - FIRST_COLUMN];
        for (int i = f; i < count; ++i) {
            Append(to, source[i]);
            source[i] = 0;
        }
        m_columnCount[from - FIRST_COLUMN] = static_cast<uint16_t>(f);
        return;
    }
    // One card onto a home or column. A home never gives to a home.
    if (IsHome(from) && IsHome(to))
        return;
    if (!HasRoom(to, 1))
        return;
    Append(to, card);
    Vacate(from, f);
}
