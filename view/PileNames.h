#pragma once

#include <string>

#include "game/CardCode.h"
#include "game/PileId.h"

class CCorvaneDoc;

// The words a player hears for the table, through a screen reader.

// "Home 1".."Home 4", "Workspace 1".."Workspace 4", "Column 1".."Column 10", each row
// counted from the left.
std::string PileLabel(PileId pile);
// "Column 3, 4 cards, top: 5 of Hearts, movable run of 2", "Workspace 2, empty".
std::string PileDescription(const CCorvaneDoc& doc, PileId pile);
// "5 of Hearts to Column 4", "3 cards from 7 of Spades to Column 1".
std::string MoveDescription(CardCode lowest, int cards, PileId to);
