// Auto-play: every card that may go home goes there, pass after pass.
#include "game/CCorvaneDoc.h"

#include "game/GameHost.h"

void CCorvaneDoc::AutoPlay() {
    if (!m_host.AutoPlayOn())
        return;
    // Each allowed move takes a card off a workspace or a column for good, so the passes end.
    const auto tryHome = [this](const UndoStep& step) {
        if (!IsValidMove(step))
            return false;
        if (m_host.SoundOn())
            m_host.PlayGameSound(SoundId::AutoPlayMove, true);
        PlayMove(step);
        return true;
    };
    bool moved = true;
    while (moved) {
        moved = false;
        // Workspaces first; a workspace whose card has gone offers 0, which no home takes.
        for (PileId w = FIRST_WORKSPACE; w < FIRST_COLUMN; ++w) {
            for (PileId h = FIRST_HOME; h < FIRST_WORKSPACE; ++h)
                moved = tryHome(UndoStep(w, 0, h, PileCount(h), 1)) || moved;
        }
        // Only a column's top card is a candidate; the card under it waits for the next pass.
        for (PileId p = FIRST_COLUMN; p < PILE_COUNT; ++p) {
            const int count = PileCount(p);
            if (count == 0)
                continue;
            for (PileId h = FIRST_HOME; h < FIRST_WORKSPACE; ++h)
                moved = tryHome(UndoStep(p, count - 1, h, PileCount(h), 1)) || moved;
        }
    }
}
