// The move history and the one way every step of play goes (see "playing" in CCorvaneDoc.h).
#include "game/CCorvaneDoc.h"

#include "game/GameHost.h"

void CCorvaneDoc::Record(const UndoStep& step) {
    // A new move discards everything that had been undone.
    m_undoList.resize(static_cast<size_t>(m_undoIndex));
    m_undoList.push_back(step);
    m_undoCount = static_cast<int32_t>(m_undoList.size());
    m_undoIndex = m_undoCount;
    m_host.HistoryChanged(*this);
    if (step.m_auto == 0)
        m_host.OnGameMoment(*this, GameMoment::PlayerMove);
}

void CCorvaneDoc::TellAndCarryOut(const UndoStep& step) {
    UpdateAllViews(&step);
    MakeMove(step);
}

void CCorvaneDoc::PlayMove(const UndoStep& step) {
    Record(step);
    TellAndCarryOut(step);
}

void CCorvaneDoc::UndoUnit() {
    if (m_undoIndex > 0)
        m_host.OnGameMoment(*this, GameMoment::Undo);
    while (m_undoIndex > 0) {
        if (m_host.SoundOn())
            m_host.PlayGameSound(SoundId::UndoMove, true);
        --m_undoIndex;
        const UndoStep& recorded = m_undoList[static_cast<size_t>(m_undoIndex)];
        const bool playersMove = recorded.m_auto == 0;
        TellAndCarryOut(recorded.Reverse());
        if (playersMove)
            break;
    }
    m_host.HistoryChanged(*this);
}

void CCorvaneDoc::RedoUnit() {
    // The next step, then every automatic step after it, up to the next player's move.
    while (m_undoIndex < m_undoCount) {
        if (m_host.SoundOn())
            m_host.PlayGameSound(SoundId::RedoMove, true);
        const UndoStep step = m_undoList[static_cast<size_t>(m_undoIndex)];
        ++m_undoIndex;
        TellAndCarryOut(step);
        if (m_undoIndex >= m_undoCount || m_undoList[static_cast<size_t>(m_undoIndex)].m_auto == 0)
            break;
    }
    m_host.HistoryChanged(*this);
}

void CCorvaneDoc::StartOver() {
    const int32_t applied = m_undoIndex;
    m_undoIndex = 0;
    const StartOverHint hint;
    UpdateAllViews(&hint);
    for (int32_t i = applied; i-- > 0;)
        MakeMove(m_undoList[static_cast<size_t>(i)].Reverse());
    m_host.HistoryChanged(*this);
}
