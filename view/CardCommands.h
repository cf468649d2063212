#pragma once

#include <array>

#include "game/AppRecord.h"
#include "view/CardImageSet.h"

// The Options-menu commands that switch the deck size and choose the card back. They
// change the one image set and the DECK_SIZE and CARD_BACK settings; repainting the open
// games is left to the caller, told by the result. The items are always enabled.

constexpr int ID_SMALL_DECK = 32779;
constexpr int ID_LARGE_DECK = 32780;
constexpr int ID_BACK_TIME_OF_DAY = 32782;
constexpr int ID_BACK_TRADITIONAL_1 = 32783;
constexpr int ID_BACK_TRADITIONAL_2 = 32784;
constexpr int ID_BACK_MARBLES = 32785;
constexpr int ID_BACK_BUBBLES = 32786;

// The narrowest screen on which the large deck may be chosen.
constexpr int LARGE_DECK_MIN_SCREEN_WIDTH = 800;

struct CardCommand {
    int command;
    const char* text;  // the menu item
    int value;         // the DECK_SIZE or CARD_BACK it selects
};

constexpr std::array<CardCommand, 2> DECK_SIZE_COMMANDS = {{
    {ID_SMALL_DECK, "S&mall Deck", 0},
    {ID_LARGE_DECK, "&Large Deck", 1},
}};

// The submenu "Select &Card Back", in menu order.
constexpr std::array<CardCommand, 5> CARD_BACK_COMMANDS = {{
    {ID_BACK_TIME_OF_DAY, "&Corvane", 0},
    {ID_BACK_TRADITIONAL_1, "Traditional &1", 5},
    {ID_BACK_TRADITIONAL_2, "Traditional &2", 6},
    {ID_BACK_MARBLES, "&Marbles", 4},
    {ID_BACK_BUBBLES, "&Bubbles", 7},
}};

bool IsCardCommand(int command);

// Runs one of the commands above; returns whether every open game must be repainted.
// screenWidth is the width of the screen in pixels.
bool RunCardCommand(int command, CardImageSet& images, AppRecord& record, int screenWidth);

// Whether the command's item bears a check mark.
bool IsCardCommandChecked(int command, const AppRecord& record);
