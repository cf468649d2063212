#pragma once

#include "game/AppRecord.h"
#include "view/CardImageSet.h"

// The player's choices of deck size and card back. Each changes the one image set and the
// DECK_SIZE or CARD_BACK setting; repainting the open games, and any word to the player,
// are left to the caller, told by the result.

// The narrowest screen on which the large deck may be chosen.
constexpr int LARGE_DECK_MIN_SCREEN_WIDTH = 800;

enum class DeckChoice { Changed, ScreenTooNarrow };

// size is 0 for the small deck, 1 for the large; screenWidth the screen's width in pixels.
// A failed load leaves the set empty and still changes the setting.
DeckChoice ApplyDeckSize(int size, CardImageSet& images, AppRecord& record, int screenWidth);

// back is a CARD_BACK value. False when the back could not be loaded: nothing changed.
bool ApplyCardBack(int back, CardImageSet& images, AppRecord& record);
