#pragma once

// Moves played on the game as a player plays them: recorded, carried out, auto-play after.

#include <string>
#include <vector>

#include "game/CCorvaneDoc.h"
#include "support/FakeGameHost.h"

inline void PlayStep(CCorvaneDoc& doc, const UndoStep& step) {
    doc.PlayMove(step);
    doc.AutoPlay();
}

// Plays the line while the game allows each step: "" when it allowed them all, else the first
// step it refused and why.
inline std::string PlayLine(CCorvaneDoc& doc, const std::vector<UndoStep>& line) {
    for (const UndoStep& step : line) {
        std::string why;
        if (!doc.IsValidMove(step, &why))
            return StepText(step) + " refused: " + why;
        PlayStep(doc, step);
    }
    return "";
}
