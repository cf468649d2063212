#pragma once

#include <functional>

#include "persistence/GameLogDatabase.h"

class QSqlQuery;

namespace persistence {

// The log of games in one SQLite file, through a Qt Sql connection of its own. Built into
// the log's module (GameLogModule.h); tests and benchmarks link it directly.
//
// The file is in write-ahead-log mode, so readers never wait for the writer, and several
// programs can write it: each change is one immediate transaction that waits for another
// writer's lock (a busy timeout) and is tried again when the wait runs out.
class SqliteGameLog final : public GameLogDatabase {
  public:
    explicit SqliteGameLog(QString path);
    ~SqliteGameLog() override;

    GameLogOpen Open() override;
    QString LastError() const override { return m_lastError; }
    const QString& Path() const override { return m_path; }

    bool Dealt(const QString& key, int32_t gameNumber, int64_t at) override;
    bool AddMove(const QString& key, int64_t seconds) override;
    bool AddUndo(const QString& key, int64_t seconds) override;
    bool Ended(const QString& key, GameOutcome outcome, int64_t at, int64_t seconds) override;
    bool Saved(const QString& key, int32_t slot, int64_t fingerprint, int64_t seconds) override;
    bool Restored(const QString& key, int32_t slot, int64_t fingerprint, int32_t gameNumber,
                  int32_t moves) override;
    bool MarkProvenWinnable(const QString& key) override;
    bool DeleteAll() override;

    std::vector<GameLogRow> ReadAll() override;

  private:
    using Body = std::function<bool(QSqlQuery&)>;
    // Runs the body in one immediate transaction, again when another writer held the lock.
    bool Change(const Body& body);
    // Counts one more in a game's column, with the seconds played since its last change.
    bool AddOne(const QString& key, const char* column, int64_t seconds);
    bool Exec(QSqlQuery& query, const QString& sql);
    bool Migrate(int from);
    void Fail(const QString& what, const QSqlQuery& query);

    QString m_path;
    QString m_connection;
    bool m_open = false;
    QString m_lastError;
};

}  // namespace persistence
