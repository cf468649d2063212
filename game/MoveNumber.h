#pragma once

#include <cstdint>

class CCorvaneDoc;

// The number a player reads for a point of a game's history: how many of their own moves the
// first `steps` steps of the history hold. A run of cards moved at once is one move, and the
// steps auto-play made after a move are not counted. So "Lost at move N", the status bar's
// sentence about it and the log's count of moves all count the same way.
int32_t PlayerMovesIn(const CCorvaneDoc& doc, int32_t steps);

// The player's moves in the game as it stands: those of the steps applied (up to the undo
// index).
int32_t AppliedPlayerMoves(const CCorvaneDoc& doc);
