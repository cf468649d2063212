#include "game/MoveNumber.h"

#include <algorithm>

#include "game/CCorvaneDoc.h"

int32_t PlayerMovesIn(const CCorvaneDoc& doc, int32_t steps) {
    const auto& list = doc.UndoList();
    const auto end = list.begin() + std::clamp<std::ptrdiff_t>(steps, 0, std::ssize(list));
    return static_cast<int32_t>(
        std::count_if(list.begin(), end, [](const UndoStep& s) { return s.m_auto == 0; }));
}

int32_t AppliedPlayerMoves(const CCorvaneDoc& doc) {
    return PlayerMovesIn(doc, doc.UndoIndex());
}
