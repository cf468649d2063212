// Auto-play: every card that may go home goes there, pass after pass.
#include "game/CCorvaneDoc.h"

#include "game/GameHost.h"

void CCorvaneDoc::AutoPlay(platform::CView* sender, const AnimateStep& animate) {
    if (!m_host.AutoPlayOn())
        return;
    // Each allowed move takes a card off a workspace or a column for good, so the passes end.
    bool moved = true;
    while (moved) {
        moved = false;
        // Workspaces first; a workspace whose card has gone offers 0, which no home takes.
        for (PileId w = FIRST_WORKSPACE; w < FIRST_COLUMN; ++w) {
            for (PileId h = FIRST_HOME; h < FIRST_WORKSPACE; ++h) {
                const UndoStep step(w, 0, h, PileCount(h), 1);
                if (IsValidMove(step)) {
                    ApplyAutoStep(sender, animate, step);
                    moved = true;
                }
            }
        }
        // Only a column's top card is a candidate; the card under it waits for the next pass.
        for (PileId p = FIRST_COLUMN; p < PILE_COUNT; ++p) {
            const int count = PileCount(p);
            if (count == 0)
                continue;
            for (PileId h = FIRST_HOME; h < FIRST_WORKSPACE; ++h) {
                const UndoStep step(p, count - 1, h, PileCount(h), 1);
                if (IsValidMove(step)) {
                    ApplyAutoStep(sender, animate, step);
                    moved = true;
                }
            }
        }
    }
}

void CCorvaneDoc::ApplyAutoStep(platform::CView* sender, const AnimateStep& animate,
                                const UndoStep& step) {
    if (m_host.SoundOn())
        m_host.PlayGameSound(SoundId::AutoPlayMove, true);
    if (animate)
        animate(step);
    AddUndoStep(step);
    MakeMove(step);
    UpdateAllViews(sender, 0, &step);
}
