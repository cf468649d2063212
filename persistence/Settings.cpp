/*
 * Moves the settings and counters between the application record and the "GENERAL" section, and
 * settles at exit which saved games the next start will look for. ReadSettings starts the
 * saved-game count at zero, saving games raises it, and WriteSettings relies on it, so it must run
 * after the last game is saved.
 */
#include "persistence/Settings.h"

#include <algorithm>

#include "persistence/ProfileSections.h"
#include "persistence/SavedGames.h"
#include "platform/ProfileStore.h"

namespace persistence {

namespace {

constexpr int WIDE_SCREEN_WIDTH = 800;

}  // namespace

void ReadSettings(const platform::ProfileStore& store, AppRecord& app) {
    const auto read = [&](const char* key, int32_t defaultValue) {
        return store.GetProfileInt(GENERAL_SECTION, key, defaultValue);
    };
    app.m_autoPlay = read("AUTOPLAY", 1);
    app.m_autoPlayAnim = read("AUTOPLAYANIM", 1);
    app.m_autoCloseAction = read("AUTOCLOSEACTION", 1);
    app.m_sound = read("SOUND", 1);
    app.m_gamesWon = read("GAMES_WON", 0);
    app.m_gamesLost = read("GAMES_LOST", 0);
    // Limits the open games only; SavedGameSlots reads the same key up to 100, because kept
    // sections can push saved games past the tenth.
    app.m_openGameCount = std::clamp(read("GAMES_IN_PROGRESS", 0), 0, MAX_OPEN_GAMES);
    app.m_curStreak = read("CUR_STREAK", 0);
    app.m_winStreak = read("WIN_STREAK", 0);
    app.m_lossStreak = read("LOSS_STREAK", 0);
    app.m_cardBack = read("CARD_BACK", 0);
    app.m_savedGameCount = 0;
}

int32_t ReadDeckSize(const platform::ProfileStore& store, int screenWidth) {
    const bool wide = screenWidth >= WIDE_SCREEN_WIDTH;
    const int32_t deckSize = store.GetProfileInt(GENERAL_SECTION, "DECK_SIZE", wide ? 1 : 0);
    // At a width of 640 a stored 1 gives 0, but a stored 2 stays 2.
    return !wide && deckSize == 1 ? 0 : deckSize;
}

bool WriteSettings(platform::ProfileStore& store, AppRecord& app, const SavedGamesGuard& guard) {
    platform::ProfileTransaction transaction(store);
    const auto write = [&](const char* key, int32_t value) {
        transaction.WriteProfileInt(GENERAL_SECTION, key, value);
    };
    write("CUR_STREAK", app.m_curStreak);
    write("WIN_STREAK", app.m_winStreak);
    write("LOSS_STREAK", app.m_lossStreak);
    write("DECK_SIZE", app.m_deckSize);
    write("AUTOPLAY", app.m_autoPlay);
    write("AUTOPLAYANIM", app.m_autoPlayAnim);
    write("AUTOCLOSEACTION", app.m_autoCloseAction);
    write("SOUND", app.m_sound);
    write("GAMES_WON", app.m_gamesWon);
    write("GAMES_LOST", app.m_gamesLost);
    write("CARD_BACK", app.m_cardBack);
    if (guard.m_allReopened) {
        // With any game saved, NextSavedGameSlot has already cleared the old sections; clearing
        // again here would delete the games just saved.
        if (app.m_savedGameCount == 0)
            ClearSavedGames(transaction, guard);
        app.m_openGameCount = app.m_savedGameCount;
        // With one game saved in section 1 and section 4 kept, the count becomes 4, so the next
        // start still reaches section 4. The last entry is the furthest only while sections are
        // added to the list in ascending order.
        if (!guard.m_kept.empty())
            app.m_openGameCount = std::max(app.m_openGameCount, guard.m_kept.back());
        write("GAMES_IN_PROGRESS", app.m_openGameCount);
    }
    return transaction.Commit();
}

}  // namespace persistence
