// The move history: recording, undo and redo in units of one player's move, start over.
#include "game/CCorvaneDoc.h"

#include "game/GameHost.h"

void CCorvaneDoc::AddUndoStep(const UndoStep& step) {
    // A new move discards everything that had been undone.
    m_undoList.resize(static_cast<size_t>(m_undoIndex));
    m_undoList.push_back(step);
    m_undoCount = static_cast<int32_t>(m_undoList.size());
    m_undoIndex = m_undoCount;
    m_host.HistoryChanged(*this);
    if (step.m_auto == 0)
        m_host.OnGameMoment(*this, GameMoment::PlayerMove);
}

void CCorvaneDoc::UndoUnit(platform::CView* sender, const AnimateStep& animate) {
    if (m_undoIndex > 0)
        m_host.OnGameMoment(*this, GameMoment::Undo);
    while (m_undoIndex > 0) {
        --m_undoIndex;
        const UndoStep& recorded = m_undoList[static_cast<size_t>(m_undoIndex)];
        const bool playersMove = recorded.m_auto == 0;
        const UndoStep reverse = recorded.Reverse();
        if (m_host.SoundOn())
            m_host.PlayGameSound(SoundId::UndoMove, true);
        if (animate)
            animate(reverse);
        UpdateAllViews(sender, 0, &reverse);
        MakeMove(reverse);
        if (playersMove)
            break;
    }
    m_host.HistoryChanged(*this);
}

void CCorvaneDoc::RedoUnit(platform::CView* sender, const AnimateStep& animate) {
    // The next step, then every automatic step after it, up to the next player's move.
    while (m_undoIndex < m_undoCount) {
        const UndoStep step = m_undoList[static_cast<size_t>(m_undoIndex)];
        if (m_host.SoundOn())
            m_host.PlayGameSound(SoundId::RedoMove, true);
        if (animate)
            animate(step);
        UpdateAllViews(sender, 0, &step);
        MakeMove(step);
        ++m_undoIndex;
        if (m_undoIndex >= m_undoCount || m_undoList[static_cast<size_t>(m_undoIndex)].m_auto == 0)
            break;
    }
    m_host.HistoryChanged(*this);
}

void CCorvaneDoc::StartOver() {
    while (m_undoIndex > 0) {
        --m_undoIndex;
        MakeMove(m_undoList[static_cast<size_t>(m_undoIndex)].Reverse());
    }
    m_host.HistoryChanged(*this);
    UpdateAllViews(nullptr);
}
