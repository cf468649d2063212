// The end of a game, as the game itself sees it.
#include "game/CCorvaneDoc.h"

#include "game/GameHost.h"

void CCorvaneDoc::GiveUp(GameMoment moment) {
    if (m_won)
        return;
    m_host.RecordLoss();
    m_host.OnGameMoment(*this, moment);
}
