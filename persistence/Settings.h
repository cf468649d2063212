#pragma once

#include "game/AppRecord.h"

namespace platform {
class ProfileStore;
}

namespace persistence {

struct SavedGamesGuard;

// Reads the settings and counters of "GENERAL" into the record, as the application object
// does while it is constructed: AUTOPLAY (1), AUTOPLAYANIM (1), AUTOCLOSEACTION (1),
// SOUND (1), GAMES_WON, GAMES_LOST, GAMES_IN_PROGRESS into m_openGameCount, CUR_STREAK,
// WIN_STREAK, LOSS_STREAK, CARD_BACK (all 0). The open-game count is kept within 0..10 (a
// negative count would reopen nothing and let New Game open more than ten). The saved-game
// count starts at 0. DECK_SIZE is not read here: see ReadDeckSize.
void ReadSettings(const platform::ProfileStore& store, AppRecord& app);

// DECK_SIZE as start-up uses it. A screen is wide when it is at least 800 pixels wide
// (pass 0 when the width cannot be measured): the default is 1 on a wide screen and 0 on a
// narrow one, and on a narrow screen a stored 1 becomes 0. Any other stored value is used
// unchanged.
int32_t ReadDeckSize(const platform::ProfileStore& store, int screenWidth);

// Writes the settings and counters back, as the application object does while it is
// destroyed, in one transaction: CUR_STREAK, WIN_STREAK, LOSS_STREAK, DECK_SIZE, AUTOPLAY,
// AUTOPLAYANIM, AUTOCLOSEACTION, SOUND, GAMES_WON, GAMES_LOST, CARD_BACK; then
// m_openGameCount becomes m_savedGameCount (or the guard's last kept section, when that is
// further) and is written as GAMES_IN_PROGRESS, and when no game was saved every "GAME%d"
// section (1..100) the guard does not keep is deleted. While the guard says the saved games of
// the previous exit were not all reopened, GAMES_IN_PROGRESS, m_openGameCount and the
// sections are left as they are. False when the file could not be written.
bool WriteSettings(platform::ProfileStore& store, AppRecord& app, const SavedGamesGuard& guard);

}  // namespace persistence
