// The life of a game as a document: abort, closing the window, closing the game.
#include "game/CCorvaneDoc.h"

#include "game/GameHost.h"

namespace {

// The frame's placement, or an all-zero record with its length set when there is no view.
platform::WindowPlacement FramePlacement(GameHost& host, const CCorvaneDoc& doc) {
    platform::WindowPlacement placement;
    if (!host.GetFramePlacement(doc, placement))
        placement = platform::WindowPlacement{};
    return placement;
}

// Stores where the game window stood as the place for the next new game window.
void StoreChildPlacement(GameHost& host, const CCorvaneDoc& doc) {
    platform::WindowPlacement placement;
    if (host.GetFramePlacement(doc, placement))
        host.WriteChildPlacement(placement);
}

}  // namespace

void CCorvaneDoc::OnAbortGame() {
    // A won game closes without a question.
    if (m_won == 0)
        m_aborted = m_host.ConfirmAbort() ? 1 : 0;
    if (m_aborted == 0 && m_won == 0)
        return;
    StoreChildPlacement(m_host, *this);
    OnCloseDocument();
}

bool CCorvaneDoc::CanCloseFrame() {
    if (m_won != 0)
        return true;
    if (!m_host.ConfirmAbort()) {
        m_aborted = 0;
        return false;
    }
    StoreChildPlacement(m_host, *this);
    m_aborted = 1;
    m_closedByWindow = true;
    return true;
}

void CCorvaneDoc::OnCloseDocument() {
    // A won game was counted when it was won and is never saved.
    if (m_won == 0) {
        if (m_aborted != 0) {
            m_host.RecordLoss();
            m_host.OnGameMoment(
                *this, m_closedByWindow ? GameMoment::LostByClosing : GameMoment::LostByAbort);
        } else {
            m_host.SaveUnfinishedGame(*this, FramePlacement(m_host, *this));
        }
    }
    // Deletes this document: nothing may touch it afterwards.
    m_host.DestroyGame(*this);
}
