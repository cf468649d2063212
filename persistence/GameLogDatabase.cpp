/*
 * Keeps one row per game in an SQLite file and mirrors the games still open in memory. Open checks
 * and migrates the file before anything may be written. Changes to the log then go through Change,
 * which runs a body in an immediate transaction and repeats it while another writer holds the
 * lock. ReadAll bypasses Qt's query class and steps a statement on the same connection. When the
 * file is lost, Recreate closes the connection, opens the path afresh and refills it from m_known,
 * so that map has to follow what the row updates do.
 */
#include "persistence/GameLogDatabase.h"

#include <algorithm>
#include <thread>

#include <sqlite3.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include "persistence/GameLogSchema.h"

namespace persistence {

namespace {

// SQLite's extended result codes keep the primary code in the low byte: SQLITE_BUSY_SNAPSHOT is
// 517, and 517 & 0xFF gives 5, SQLITE_BUSY. An error without a native code turns into 0, which
// counts as neither busy nor damage.
int PrimaryCode(const QSqlError& error) {
    return error.nativeErrorCode().toInt() & 0xFF;
}

// Decides whether Change tries again, so only codes that can pass by waiting belong here.
bool IsBusy(const QSqlError& error) {
    const int code = PrimaryCode(error);
    return code == SQLITE_BUSY || code == SQLITE_LOCKED;
}

// Separates a file that is broken or no database from one that merely could not be read, which
// Open reports as CannotOpen.
bool IsDamage(const QSqlError& error) {
    const int code = PrimaryCode(error);
    return code == SQLITE_CORRUPT || code == SQLITE_NOTADB;
}

}  // namespace

// The object's address makes the connection name unique among living instances, as Qt keeps its
// connections in one table by name. Nothing is opened yet.
GameLogDatabase::GameLogDatabase(QString path, GameLogWaits waits)
    : m_path(std::move(path)),
      m_connection(QStringLiteral("corvane-game-log-%1").arg(reinterpret_cast<quintptr>(this))),
      m_waits(waits) {}

// Borrows the driver's connection, which stays the driver's to close. The argument false keeps the
// lookup from opening a closed database.
void* GameLogDatabase::Handle() const {
    const QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    if (!db.isValid() || !db.driver())
        return nullptr;
    // The variant holds the pointer itself, so constData points to a pointer and is dereferenced
    // once more. The type name is compared first because that cast is unchecked.
    const QVariant handle = db.driver()->handle();
    if (qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3* const*>(handle.constData());
}

// SQLite's own busy timeout cannot be cut short; this one ends at the stop flag.
int GameLogDatabase::WaitForLock(void* self, int count) {
    const auto& waits = static_cast<GameLogDatabase*>(self)->m_waits;
    constexpr int STEP_MS = 10;
    // SQLite passes how often it has already called for this lock. With a timeout of 5000 ms,
    // counts 0 to 499 sleep 10 ms each and count 500 gives up. Returning 0 makes the waiting call
    // fail as busy.
    if ((waits.stop && waits.stop->load()) || count * STEP_MS >= waits.busyTimeoutMs)
        return 0;
    std::this_thread::sleep_for(std::chrono::milliseconds(STEP_MS));
    return 1;
}

// The connection is closed while the object still exists, since the busy handler holds a pointer
// to it.
GameLogDatabase::~GameLogDatabase() {
    {
        // The inner scope ends this copy before removeDatabase, which expects no QSqlDatabase of
        // that name to be in use.
        QSqlDatabase db = QSqlDatabase::database(m_connection, false);
        if (db.isValid())
            db.close();
    }
    if (QSqlDatabase::contains(m_connection))
        QSqlDatabase::removeDatabase(m_connection);
}

void GameLogDatabase::Fail(const QString& what, const QSqlQuery& query) {
    m_lastError = what + QStringLiteral(": ") + query.lastError().text();
}

bool GameLogDatabase::Exec(QSqlQuery& query, const QString& sql) {
    if (query.exec(sql))
        return true;
    // The first two words name the statement in the message, for example "DELETE FROM" for the
    // statement in DeleteAll.
    Fail(sql.section(' ', 0, 1), query);
    return false;
}

// The steps run from harmless to lasting: reading the version and checking the pages come before
// the journal mode and schema are touched, so a newer or damaged file is turned down before either
// is changed.
GameLogOpen GameLogDatabase::Open() {
    const QFileInfo file(m_path);
    if (!QDir().mkpath(file.absolutePath())) {
        m_lastError = QCoreApplication::translate("Messages", "The folder %1 cannot be made.")
                          .arg(file.absolutePath());
        return GameLogOpen::CannotOpen;
    }
    // The name stays registered even when a later step fails; the destructor or Recreate removes
    // it.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    db.setDatabaseName(m_path);
    if (!db.open()) {
        m_lastError = db.lastError().text();
        return GameLogOpen::CannotOpen;
    }
    // The handler belongs to the connection, so it is installed after each open and before the
    // first statement that could meet a lock.
    if (sqlite3* handle = static_cast<sqlite3*>(Handle()))
        sqlite3_busy_handler(handle, &GameLogDatabase::WaitForLock, this);
    QSqlQuery query(db);
    // The first read of the file finds out whether it is a database at all.
    if (!query.exec(QStringLiteral("PRAGMA user_version")) || !query.next()) {
        Fail(QCoreApplication::translate("Messages", "Reading the schema version"), query);
        return IsDamage(query.lastError()) ? GameLogOpen::Damaged : GameLogOpen::CannotOpen;
    }
    // A new or empty file answers 0, which sends it through all the migrations.
    const int version = query.value(0).toInt();
    if (version > SCHEMA_VERSION) {
        m_lastError = QCoreApplication::translate(
            "Messages", "It was written by a newer version of the program.");
        return GameLogOpen::Newer;
    }
    if (!query.exec(QStringLiteral("PRAGMA quick_check")) || !query.next()) {
        // Another program's lock held beyond the timeout is no damage.
        Fail(QCoreApplication::translate("Messages", "Checking the file"), query);
        return IsDamage(query.lastError()) ? GameLogOpen::Damaged : GameLogOpen::CannotOpen;
    }
    // quick_check answers with the single row "ok" or with rows describing problems; the first of
    // these becomes the message.
    if (query.value(0).toString() != QLatin1String("ok")) {
        m_lastError = query.value(0).toString();
        return GameLogOpen::Damaged;
    }
    // The check's statement must be finished first, as SQLite cannot change the journal mode while
    // a read is still under way.
    query.finish();
    if (!Exec(query, QStringLiteral("PRAGMA journal_mode=WAL")) ||
        !Exec(query, QStringLiteral("PRAGMA synchronous=NORMAL")))
        return GameLogOpen::CannotOpen;
    query.finish();
    // Set before migrating because Migrate works through Change, which refuses while the log is
    // not open. A failed migration takes it back.
    m_open = true;
    if (version < SCHEMA_VERSION && !Migrate(version)) {
        m_open = false;
        return GameLogOpen::CannotOpen;
    }
    // Remembers which file the path leads to now, for CheckFile to compare with later.
    m_file = GameLogFileId::Of(m_path);
    return GameLogOpen::Ok;
}

bool GameLogDatabase::Migrate(int from) {
    return Change([this, from](QSqlQuery& query) {
        // Another program may have migrated the file since it was opened.
        if (!Exec(query, QStringLiteral("PRAGMA user_version")) || !query.next())
            return false;
        // Read again under the write lock, so steps another program has committed are not
        // repeated: opened at 1 but found at 2, only the step from 2 to 3 runs.
        int version = std::max(from, query.value(0).toInt());
        query.finish();
        // The entry at index n leads from version n to n + 1. Its text is split at every
        // semicolon, so a statement must not contain one itself.
        for (; version < SCHEMA_VERSION; ++version) {
            for (const QString& statement :
                 QString::fromLatin1(GameLogMigrations()[version]).split(';', Qt::SkipEmptyParts)) {
                if (!Exec(query, statement))
                    return false;
            }
        }
        return Exec(query, QStringLiteral("PRAGMA user_version=%1").arg(SCHEMA_VERSION));
    });
}

// The body may run several times, each time after a rollback, so it should only touch the
// database; changes to m_known belong outside it.
bool GameLogDatabase::Change(const Body& body) {
    if (!m_open) {
        m_lastError = QCoreApplication::translate("Messages", "The log is not open.");
        return false;
    }
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    for (int attempt = 1; attempt <= m_waits.attempts; ++attempt) {
        QSqlQuery query(db);
        bool busy = false;
        // IMMEDIATE takes the write lock at the start, so waiting for another writer happens here
        // and not halfway through the body.
        if (query.exec(QStringLiteral("BEGIN IMMEDIATE"))) {
            if (body(query) && query.exec(QStringLiteral("COMMIT")))
                return true;
            // The error is taken before the rollback, which runs on a query of its own.
            busy = IsBusy(query.lastError());
            Fail(QCoreApplication::translate("Messages", "Writing"), query);
            QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
        } else {
            busy = IsBusy(query.lastError());
            Fail(QCoreApplication::translate("Messages", "Starting a change"), query);
        }
        // Only a lock is worth another try; a constraint or disk error would come back the same.
        if (!busy || (m_waits.stop && m_waits.stop->load()))
            return false;
        // The pause grows with each attempt: 50 ms, then 100, then 150.
        std::this_thread::sleep_for(std::chrono::milliseconds(50 * attempt));
    }
    return false;
}

namespace {

// Prepares and runs one statement with its values bound in order.
bool Run(QSqlQuery& query, const QString& sql, std::initializer_list<QVariant> values) {
    // Values are matched to the question marks by position alone. A failure stays in the query,
    // where Change picks it up for the message.
    if (!query.prepare(sql))
        return false;
    for (const QVariant& value : values)
        query.addBindValue(value);
    return query.exec();
}

}  // namespace

// Outcome 0 marks the game as open, which AddOne and Ended require of a row.
bool GameLogDatabase::Dealt(const QString& key, int32_t gameNumber, int64_t at) {
    if (!Change([&](QSqlQuery& query) {
            return Run(query,
                       QStringLiteral("INSERT INTO games (game_key, game_number, dealt_at, "
                                      "outcome) VALUES (?, ?, ?, 0)"),
                       {key, gameNumber, qint64(at)});
        }))
        return false;
    // Recorded only after the commit, so a deal that was not written is not remembered here.
    m_known[key] = Known{gameNumber, at};
    return true;
}

// A column name cannot be bound, so it goes into the SQL text; it must be a literal from this
// class, as AddMove and AddUndo pass. A key without an open row changes nothing and still returns
// true.
bool GameLogDatabase::AddOne(const QString& key, const char* column, int64_t seconds) {
    if (!Change([&](QSqlQuery& query) {
            return Run(query,
                       QStringLiteral("UPDATE games SET %1 = %1 + 1, seconds_played = "
                                      "seconds_played + ? WHERE game_key = ? AND outcome = 0")
                           .arg(QLatin1String(column)),
                       {qint64(seconds), key});
        }))
        return false;
    if (const auto known = m_known.find(key); known != m_known.end()) {
        // Any column other than "moves" is counted as an undo here, so a third counter needs a
        // branch of its own.
        ++(qstrcmp(column, "moves") == 0 ? known->moves : known->undos);
        known->seconds += seconds;
    }
    return true;
}

bool GameLogDatabase::AddMove(const QString& key, int64_t seconds) {
    return AddOne(key, "moves", seconds);
}

bool GameLogDatabase::AddUndo(const QString& key, int64_t seconds) {
    return AddOne(key, "undos", seconds);
}

// The condition on the outcome lets the first ending stand: a second call finds no open row.
// Clearing the slot and fingerprint ends the row's claim to the saved game.
bool GameLogDatabase::Ended(const QString& key, GameOutcome outcome, int64_t at, int64_t seconds) {
    if (!Change([&](QSqlQuery& query) {
            return Run(
                query,
                QStringLiteral("UPDATE games SET outcome = ?, ended_at = ?, "
                               "seconds_played = seconds_played + ?, saved_slot = NULL, "
                               "saved_fingerprint = NULL WHERE game_key = ? AND outcome = 0"),
                {static_cast<int>(outcome), qint64(at), qint64(seconds), key});
        }))
        return false;
    // An ended game must leave the map, or Recreate would enter it again as open.
    m_known.remove(key);
    return true;
}

bool GameLogDatabase::Saved(const QString& key, int32_t slot, int64_t fingerprint,
                            int64_t seconds) {
    // Both updates share one transaction, so the slot is never left without its old owner and its
    // new one. IS NOT also matches rows whose key is NULL, which <> would pass over.
    return Change([&](QSqlQuery& query) {
        // The slot now holds this game: no other row may claim it any more.
        return Run(query,
                   QStringLiteral("UPDATE games SET saved_slot = NULL, saved_fingerprint = NULL "
                                  "WHERE saved_slot = ? AND game_key IS NOT ?"),
                   {slot, key}) &&
               Run(query,
                   QStringLiteral("UPDATE games SET saved_slot = ?, saved_fingerprint = ?, "
                                  "seconds_played = seconds_played + ? WHERE game_key = ?"),
                   {slot, qint64(fingerprint), qint64(seconds), key});
    });
}

// A row that is found keeps its own move count; the given moves go only into a new row.
bool GameLogDatabase::Restored(const QString& key, int32_t slot, int64_t fingerprint,
                               int32_t gameNumber, int32_t moves) {
    // Entered before the write, so that Recreate can make the row even if this change fails. The
    // deal time is unknown here and stays empty.
    m_known[key] = Known{gameNumber, std::nullopt, moves};
    return Change([&](QSqlQuery& query) {
        // The slot and fingerprint stay, so a start-up that fails before the next exit finds
        // the row again.
        if (!Run(query,
                 QStringLiteral("UPDATE games SET game_key = ? WHERE id = (SELECT id FROM games "
                                "WHERE outcome = 0 AND saved_slot = ? AND saved_fingerprint = ? "
                                "AND game_number = ? ORDER BY id DESC LIMIT 1)"),
                 {key, slot, qint64(fingerprint), gameNumber}))
            return false;
        // No row changed means none matched the slot, fingerprint and game number, so the game
        // gets a new one. If several match, the subquery picks the highest id.
        if (query.numRowsAffected() > 0)
            return true;
        return Run(query,
                   QStringLiteral("INSERT INTO games (game_key, game_number, outcome, moves, "
                                  "saved_slot, saved_fingerprint) VALUES (?, ?, 0, ?, ?, ?)"),
                   {key, gameNumber, moves, slot, qint64(fingerprint)});
    });
}

// MAX keeps the count from falling: a row at 12 given 15 becomes 15, given 10 stays at 12. The
// insert runs either way and takes effect only when the key has no row.
bool GameLogDatabase::Continued(const QString& key, int32_t gameNumber, int32_t moves) {
    m_known[key] = Known{gameNumber, std::nullopt, moves};
    return Change([&](QSqlQuery& query) {
        // A row of the key that has ended is left as it is: the insert finds the key taken.
        return Run(query,
                   QStringLiteral("UPDATE games SET moves = MAX(moves, ?) "
                                  "WHERE game_key = ? AND outcome = 0"),
                   {moves, key}) &&
               Run(query,
                   QStringLiteral("INSERT OR IGNORE INTO games (game_key, game_number, outcome, "
                                  "moves) VALUES (?, ?, 0, ?)"),
                   {key, gameNumber, moves});
    });
}

GameLogFault GameLogDatabase::CheckFile() const {
    // Without a remembered identity there is nothing to compare, so no fault is reported.
    if (!m_open || !m_file)
        return GameLogFault::None;
    // The head is read through SQLite's own file handle: on POSIX systems, opening and closing the
    // file separately in this process would drop the locks SQLite holds on it.
    return CheckGameLogFile(m_path, *m_file,
                            HeadThroughConnection(static_cast<sqlite3*>(Handle())));
}

// The order matters: checkpointing on close is switched off first, then the connection is closed,
// and only then are the side files removed and the path opened again.
GameLogOpen GameLogDatabase::Recreate(GameLogFault fault) {
    // What the connection holds back in its write-ahead log belongs to the file that was
    // taken away: it goes neither into what now stands at the path nor beside it.
    if (sqlite3* handle = static_cast<sqlite3*>(Handle()))
        sqlite3_db_config(handle, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    {
        QSqlDatabase db = QSqlDatabase::database(m_connection, false);
        if (db.isValid())
            db.close();
    }
    QSqlDatabase::removeDatabase(m_connection);
    // Until Open succeeds, changes are refused and CheckFile has nothing to report.
    m_open = false;
    m_file.reset();
    for (const char* suffix : {"-wal", "-shm"})
        QFile::remove(m_path + QLatin1String(suffix));
    // What is left of a file cut short is no log any more: SQLite would call it damaged.
    if (fault == GameLogFault::Emptied)
        QFile::resize(m_path, 0);
    // A missing or zero-length file starts at version 0 and gets the whole schema; another log
    // found at the path is checked and used as it is.
    const GameLogOpen result = Open();
    if (result == GameLogOpen::Ok && !Reinsert())
        return GameLogOpen::CannotOpen;
    return result;
}

// All games go in as one transaction. A key already in the file keeps its row, and an unknown deal
// time or par is written as NULL. The map has no order, so the new ids need not follow the order
// of dealing.
bool GameLogDatabase::Reinsert() {
    return Change([this](QSqlQuery& query) {
        for (auto it = m_known.cbegin(); it != m_known.cend(); ++it) {
            const QString& key = it.key();
            const Known& game = it.value();
            if (!Run(query,
                     QStringLiteral("INSERT OR IGNORE INTO games (game_key, game_number, dealt_at, "
                                    "outcome, moves, undos, seconds_played, par) "
                                    "VALUES (?, ?, ?, 0, ?, ?, ?, ?)"),
                     {key, game.gameNumber,
                      game.dealtAt ? QVariant(qint64(*game.dealtAt)) : QVariant(), game.moves,
                      game.undos, qint64(game.seconds),
                      game.par ? QVariant(*game.par) : QVariant()}))
                return false;
        }
        return true;
    });
}

// Runs outside Change because SQLite cannot checkpoint within a transaction of the same
// connection.
bool GameLogDatabase::Checkpoint() {
    if (!m_open)
        return false;
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    return Exec(query, QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
}

// There is no condition on the outcome, so the verdict can also reach a game that has ended.
bool GameLogDatabase::MarkProvenWinnable(const QString& key) {
    return Change([&](QSqlQuery& query) {
        return Run(query, QStringLiteral("UPDATE games SET proven_winnable = 1 WHERE game_key = ?"),
                   {key});
    });
}

bool GameLogDatabase::SetPar(const QString& key, int32_t par) {
    if (!Change([&](QSqlQuery& query) {
            return Run(query, QStringLiteral("UPDATE games SET par = ? WHERE game_key = ?"),
                       {par, key});
        }))
        return false;
    // An ended game is no longer in the map, so then only its row gets the par.
    if (const auto known = m_known.find(key); known != m_known.end())
        known->par = par;
    return true;
}

bool GameLogDatabase::MarkShown(const QString& key) {
    return Change([&](QSqlQuery& query) {
        return Run(query, QStringLiteral("UPDATE games SET shown = 1 WHERE game_key = ?"), {key});
    });
}

// Removes the rows but leaves the table and the schema version in place.
bool GameLogDatabase::DeleteAll() {
    return Change(
        [this](QSqlQuery& query) { return Exec(query, QStringLiteral("DELETE FROM games")); });
}

std::vector<GameLogRow> GameLogDatabase::ReadAll() {
    std::vector<GameLogRow> rows;
    if (!m_open)
        return rows;
    // Straight through SQLite's own interface on the driver's connection: a value through
    // QSqlQuery costs a QVariant each, which makes reading a large log five times slower.
    sqlite3* connection = static_cast<sqlite3*>(Handle());
    if (!connection) {
        m_lastError = QCoreApplication::translate("Messages",
                                                  "The SQLite driver gives no connection handle.");
        return rows;
    }
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(connection,
                           "SELECT id, game_number, dealt_at, ended_at, outcome, moves, undos, "
                           "seconds_played, proven_winnable, par, shown FROM games ORDER BY id",
                           -1, &statement, nullptr) != SQLITE_OK) {
        m_lastError = QString::fromUtf8(sqlite3_errmsg(connection));
        return rows;
    }
    // SQLite reads NULL as 0, which would turn a missing time into the start of 1970, so the type
    // is asked first.
    const auto optionalInt = [statement](int column) -> std::optional<int64_t> {
        if (sqlite3_column_type(statement, column) == SQLITE_NULL)
            return std::nullopt;
        return sqlite3_column_int64(statement, column);
    };
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(statement)) == SQLITE_ROW) {
        GameLogRow row;
        // Column numbers follow the SELECT list above; a column inserted in its middle shifts all
        // those after it.
        row.id = sqlite3_column_int64(statement, 0);
        row.gameNumber = sqlite3_column_int(statement, 1);
        row.dealtAt = optionalInt(2);
        row.endedAt = optionalInt(3);
        // A number outside 0 to 3 is read as Open rather than cast to a value the enum does not
        // name.
        const int outcome = sqlite3_column_int(statement, 4);
        row.outcome =
            outcome >= 0 && outcome <= 3 ? static_cast<GameOutcome>(outcome) : GameOutcome::Open;
        row.moves = sqlite3_column_int(statement, 5);
        row.undos = sqlite3_column_int(statement, 6);
        row.secondsPlayed = sqlite3_column_int64(statement, 7);
        row.provenWinnable = sqlite3_column_int(statement, 8) != 0;
        if (const std::optional<int64_t> par = optionalInt(9))
            row.par = static_cast<int32_t>(*par);
        row.shown = sqlite3_column_int(statement, 10) != 0;
        rows.push_back(row);
    }
    // A read that breaks off gives no rows at all, so a partial log cannot pass for the whole one.
    if (step != SQLITE_DONE) {
        m_lastError = QString::fromUtf8(sqlite3_errmsg(connection));
        rows.clear();
    }
    // Finalized on both outcomes of the loop, after the error text was read; a statement left
    // behind would keep the connection from closing.
    sqlite3_finalize(statement);
    return rows;
}

}  // namespace persistence
