#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include <QHash>
#include <QString>

#include "persistence/GameLogFile.h"
#include "persistence/GameLogRow.h"

class QSqlQuery;

namespace persistence {

// How long another writer's lock is waited for: per attempt, how many attempts, and a
// flag that, once set (by another thread), ends every wait at once.
struct GameLogWaits {
    int busyTimeoutMs = 5000;
    int attempts = 4;
    const std::atomic<bool>* stop = nullptr;
};

// What opening the log found.
enum class GameLogOpen { Ok, CannotOpen, Damaged, Newer };

// The log of games in one SQLite file, through one connection of its own. Not thread-safe:
// made, used and destroyed on one thread (the log's worker; tests use it directly).
//
// The file is in write-ahead-log mode, so readers never wait for the writer, and several
// programs can write it: each change is one immediate transaction that waits for another
// writer's lock (a busy timeout) and is tried again when the wait runs out.
//
// A game's rows are found by its key, a text the caller makes unique for each game it meets.
// Saving a game at exit marks its row with the saved-game slot and a fingerprint of what was
// saved; restoring that slot with the same fingerprint gives the row the new key, so one game
// keeps one row across exit and reopen.
//
// The file can be taken away under the program (deleted, replaced, emptied): CheckFile tells,
// and Recreate starts again at the path, with a row for every game of this run still open,
// holding what this connection wrote of it.
class GameLogDatabase {
  public:
    // The schema written by this program; user_version of the file. Version 1 was the games
    // table alone; version 2 added the game key, the saved-game mark and the solver's verdict;
    // version 3 the deal's par (NULL until proven) and the mark of a game Show Me won.
    static constexpr int SCHEMA_VERSION = 3;

    explicit GameLogDatabase(QString path, GameLogWaits waits = {});
    ~GameLogDatabase();
    GameLogDatabase(const GameLogDatabase&) = delete;
    GameLogDatabase& operator=(const GameLogDatabase&) = delete;

    // Makes the folder and the file when missing, checks the file, migrates an older schema.
    // Every other call fails until this has returned Ok.
    GameLogOpen Open();
    // The reason the last call failed, for the player's message.
    QString LastError() const { return m_lastError; }
    const QString& Path() const { return m_path; }

    // Each change is one transaction; false when it could not be written.
    bool Dealt(const QString& key, int32_t gameNumber, int64_t at);
    bool AddMove(const QString& key, int64_t seconds);
    bool AddUndo(const QString& key, int64_t seconds);
    bool Ended(const QString& key, GameOutcome outcome, int64_t at, int64_t seconds);
    bool Saved(const QString& key, int32_t slot, int64_t fingerprint, int64_t seconds);
    // Finds the open row saved in the slot with this fingerprint and game number and gives
    // it the key; without one, makes a row with no deal time and the given moves.
    bool Restored(const QString& key, int32_t slot, int64_t fingerprint, int32_t gameNumber,
                  int32_t moves);
    // The game comes back under the key it had, whatever of its row reached the file before
    // a fault: the row goes on, counting at least the given moves; without one (not even the
    // deal was written), a row is made for it.
    bool Continued(const QString& key, int32_t gameNumber, int32_t moves);
    bool MarkProvenWinnable(const QString& key);
    bool SetPar(const QString& key, int32_t par);
    bool MarkShown(const QString& key);
    bool DeleteAll();

    // What became of the file since Open; None while it is not open.
    GameLogFault CheckFile() const;
    // Leaves the file as it is now (nothing of this connection is written into it; a file
    // emptied is cut to nothing), then opens the path again, making a new log there when it
    // is gone or empty, and gives each open game of this run its row back.
    GameLogOpen Recreate(GameLogFault fault);
    // Moves the write-ahead log into the file and empties it, so that the file is whole at
    // rest; the exit's last call.
    bool Checkpoint();

    // Every row, oldest first. Empty (and LastError set) when the file cannot be read.
    std::vector<GameLogRow> ReadAll();

  private:
    using Body = std::function<bool(QSqlQuery&)>;
    // Runs the body in one immediate transaction, again when another writer held the lock.
    bool Change(const Body& body);
    // Counts one more in a game's column, with the seconds played since its last change.
    bool AddOne(const QString& key, const char* column, int64_t seconds);
    bool Exec(QSqlQuery& query, const QString& sql);
    bool Migrate(int from);
    void Fail(const QString& what, const QSqlQuery& query);

    // What this connection wrote of a game still open, to give it its row back in a new file.
    struct Known {
        int32_t gameNumber = 0;
        std::optional<int64_t> dealtAt;
        int32_t moves = 0;
        int32_t undos = 0;
        int64_t seconds = 0;
        std::optional<int32_t> par{};
    };
    bool Reinsert();
    void* Handle() const;  // the driver's sqlite3 connection, or null
    static int WaitForLock(void* self, int count);

    QString m_path;
    QString m_connection;
    GameLogWaits m_waits;
    bool m_open = false;
    QString m_lastError;
    std::optional<GameLogFileId> m_file;
    QHash<QString, Known> m_known;
};

}  // namespace persistence
