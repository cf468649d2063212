#pragma once

#include <cstdint>
#include <vector>

#include <QString>

#include "persistence/GameLogRow.h"

namespace persistence {

// What opening the log found.
enum class GameLogOpen { Ok, CannotOpen, Damaged, Newer };

// The log of games in one file, through one connection of its own. Not thread-safe: made,
// used and destroyed on one thread (the log's worker; tests use it directly). Its one
// implementation is SqliteGameLog (persistence/sqlite), which the program loads with the
// log's module on the worker, so that Qt Sql and SQLite are not loaded at start-up.
//
// A game's rows are found by its key, a text the caller makes unique for each game it meets.
// Saving a game at exit marks its row with the saved-game slot and a fingerprint of what was
// saved; restoring that slot with the same fingerprint gives the row the new key, so one game
// keeps one row across exit and reopen.
class GameLogDatabase {
  public:
    // The schema written by this program; user_version of the file. Version 1 was the games
    // table alone; version 2 added the game key, the saved-game mark and the solver's verdict.
    static constexpr int SCHEMA_VERSION = 2;

    GameLogDatabase() = default;
    virtual ~GameLogDatabase() = default;
    GameLogDatabase(const GameLogDatabase&) = delete;
    GameLogDatabase& operator=(const GameLogDatabase&) = delete;

    // Makes the folder and the file when missing, checks the file, migrates an older schema.
    // Every other call fails until this has returned Ok.
    virtual GameLogOpen Open() = 0;
    // The reason the last call failed, for the player's message.
    virtual QString LastError() const = 0;
    virtual const QString& Path() const = 0;

    // Each change is one transaction; false when it could not be written.
    virtual bool Dealt(const QString& key, int32_t gameNumber, int64_t at) = 0;
    virtual bool AddMove(const QString& key, int64_t seconds) = 0;
    virtual bool AddUndo(const QString& key, int64_t seconds) = 0;
    virtual bool Ended(const QString& key, GameOutcome outcome, int64_t at, int64_t seconds) = 0;
    virtual bool Saved(const QString& key, int32_t slot, int64_t fingerprint, int64_t seconds) = 0;
    // Finds the open row saved in the slot with this fingerprint and game number and gives
    // it the key; without one, makes a row with no deal time and the given moves.
    virtual bool Restored(const QString& key, int32_t slot, int64_t fingerprint, int32_t gameNumber,
                          int32_t moves) = 0;
    virtual bool MarkProvenWinnable(const QString& key) = 0;
    virtual bool DeleteAll() = 0;

    // Every row, oldest first. Empty (and LastError set) when the file cannot be read.
    virtual std::vector<GameLogRow> ReadAll() = 0;
};

}  // namespace persistence
