// Filling a freshly constructed document from a saved game. Any input is safe: counts are
// clamped to what the piles can hold, the history index into the history.
#include "game/CCorvaneDoc.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "game/GameHost.h"

void CCorvaneDoc::RestorePile(PileId pile, const std::vector<CardCode>& cards) {
    if (IsWorkspace(pile)) {
        m_workspace[pile - FIRST_WORKSPACE] = cards.empty() ? 0 : cards.front();
        return;
    }
    std::vector<CardCode>* storage = Storage(pile);
    if (storage == nullptr)
        return;
    const size_t count = std::min<size_t>(cards.size(), MAX_PILE_COUNT);
    // Never shorter than a new pile's storage; the slots above the count hold 0.
    storage->assign(std::max(storage->size(), count), 0);
    std::copy_n(cards.begin(), count, storage->begin());
    *Count(pile) = static_cast<uint16_t>(count);
}

void CCorvaneDoc::RestoreHistory(std::vector<UndoStep> steps, int32_t index) {
    if (steps.size() > static_cast<size_t>(std::numeric_limits<int32_t>::max()))
        steps.resize(static_cast<size_t>(std::numeric_limits<int32_t>::max()));
    m_undoList = std::move(steps);
    m_undoCount = static_cast<int32_t>(m_undoList.size());
    m_undoIndex = std::clamp(index, 0, m_undoCount);
    m_host.HistoryChanged(*this);
}

void CCorvaneDoc::MarkWonIfComplete() {
    if (IsComplete())
        m_won = true;
}
