#include "persistence/GameLogSchema.h"

#include <iterator>

#include "persistence/GameLogDatabase.h"

namespace persistence {

namespace {

// Each step takes the schema from one version to the next.
const char* const MIGRATIONS[] = {
    // 0 -> 1: the games.
    "CREATE TABLE games ("
    " id INTEGER PRIMARY KEY,"
    " game_number INTEGER NOT NULL,"
    " dealt_at INTEGER,"
    " ended_at INTEGER,"
    " outcome INTEGER NOT NULL DEFAULT 0,"
    " moves INTEGER NOT NULL DEFAULT 0,"
    " undos INTEGER NOT NULL DEFAULT 0,"
    " seconds_played INTEGER NOT NULL DEFAULT 0)",
    // 1 -> 2: a game's identity across exit and reopen, and the solver's verdict.
    "ALTER TABLE games ADD COLUMN game_key TEXT;"
    "ALTER TABLE games ADD COLUMN saved_slot INTEGER;"
    "ALTER TABLE games ADD COLUMN saved_fingerprint INTEGER;"
    "ALTER TABLE games ADD COLUMN proven_winnable INTEGER NOT NULL DEFAULT 0;"
    "CREATE UNIQUE INDEX games_by_key ON games(game_key);"
    "CREATE INDEX games_by_slot ON games(saved_slot)",
    // 2 -> 3: the deal's par and the games Show Me won.
    "ALTER TABLE games ADD COLUMN par INTEGER;"
    "ALTER TABLE games ADD COLUMN shown INTEGER NOT NULL DEFAULT 0",
};
static_assert(std::size(MIGRATIONS) == GameLogDatabase::SCHEMA_VERSION);

}  // namespace

std::span<const char* const> GameLogMigrations() {
    return MIGRATIONS;
}

}  // namespace persistence
