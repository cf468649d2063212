#pragma once

#include <cstdint>

#include "game/WonGameAction.h"

// The program-wide state every game shares: settings, score counters and game counts.
// Each setting is named after its profile key (AUTOPLAY -> m_autoPlay). The values here
// are those of a profile that holds nothing.
struct AppRecord {
    int32_t m_requestedGameNumber = 0;  // 0: deal a random game
    int32_t m_gamesWon = 0;             // GAMES_WON
    int32_t m_gamesLost = 0;            // GAMES_LOST
    int32_t m_openGameCount = 0;        // open game windows; at start-up the games to reopen
    int32_t m_savedGameCount = 0;       // games written to the profile during this run
    int32_t m_deckSize = 1;             // DECK_SIZE: 0 small, 1 large
    int32_t m_curStreak = 0;            // CUR_STREAK: +n wins, -n losses
    int32_t m_winStreak = 0;            // WIN_STREAK
    int32_t m_lossStreak = 0;           // LOSS_STREAK, positive
    int32_t m_cardBack = 0;             // CARD_BACK: 0 time of day, 1..7 a back
    // AUTOCLOSEACTION: a WonGameAction, kept as its number, which the profile may hold wrong.
    int32_t m_autoCloseAction = static_cast<int32_t>(WonGameAction::Close);
    int32_t m_autoPlayAnim = 1;  // AUTOPLAYANIM
    int32_t m_autoPlay = 1;      // AUTOPLAY
    int32_t m_sound = 1;         // SOUND

    // Counts one game into the current and longest streaks; returns the current
    // streak's length as a positive number.
    int32_t UpdateStreak(bool won);
    void RecordWin();
    void RecordLoss();
};
