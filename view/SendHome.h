#pragma once

#include "game/PileId.h"
#include "game/UndoStep.h"

class CCorvaneDoc;

// The move of a double-click or the Home key: the pile's top card to the first home that
// takes it, else, from a column, into the first empty workspace. False when neither is
// allowed (an empty pile, a home, a card no home takes with every workspace full).
bool FindSendHomeStep(const CCorvaneDoc& doc, PileId pile, UndoStep& step);
