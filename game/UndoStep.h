#pragma once

#include <cstdint>

#include "platform/core/Document.h"

// One recorded move. Also the hint a document hands its views before carrying a step
// out: "these cards are about to go there".
struct UndoStep : platform::UpdateHint {
    int32_t m_fromPile = -1;
    int32_t m_fromIndex = -1;  // lowest moving card; 0 for a workspace
    int32_t m_toPile = -1;
    int32_t m_toIndex = -1;  // the destination's count before the move; 0 for a workspace
    int32_t m_auto = 0;      // 1 when auto-play made the move

    UndoStep() = default;
    UndoStep(int32_t fromPile, int32_t fromIndex, int32_t toPile, int32_t toIndex,
             int32_t isAuto = 0)
        : m_fromPile(fromPile),
          m_fromIndex(fromIndex),
          m_toPile(toPile),
          m_toIndex(toIndex),
          m_auto(isAuto) {}
    UndoStep(const UndoStep&) = default;
    UndoStep& operator=(const UndoStep&) = default;

    // Source and destination exchanged, made by the player.
    UndoStep Reverse() const { return {m_toPile, m_toIndex, m_fromPile, m_fromIndex, 0}; }

    bool operator==(const UndoStep& other) const {
        return m_fromPile == other.m_fromPile && m_fromIndex == other.m_fromIndex &&
               m_toPile == other.m_toPile && m_toIndex == other.m_toIndex && m_auto == other.m_auto;
    }
};

// The hint of Start Over, handed to the views before every applied step goes back at once:
// nothing to glide, the whole table changes.
struct StartOverHint : platform::UpdateHint {};
