#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include <QObject>
#include <QString>
#include <QThread>

#include "persistence/GameLogRow.h"

namespace persistence {

class GameLogDatabase;

// The log of games as the program uses it: every change is handed to a worker thread with a
// connection of its own and written there, so no call here waits for the disk. Calls come
// from the thread that made the log.
//
// When the file cannot be opened, is damaged or is written by a newer program, or a change
// cannot be written, the failure handler is told once, on this thread, and the log drops
// everything from then on; the games go on without it.
class GameLog : public QObject {
    Q_OBJECT
  public:
    // Starts the worker, which opens (and when needed makes) the file at once.
    explicit GameLog(QString path);
    // Closes the log (see Close) and waits until the worker has stopped.
    ~GameLog() override;

    const QString& Path() const { return m_path; }
    // What to tell the player about a failure; called at most once.
    void SetFailureHandler(std::function<void(const QString&)> handler);
    // False once a failure has been reported.
    bool Available() const { return !m_failed; }

    // Hands a change to the worker, which runs it in turn after the ones before; a change
    // that fails ends the log for this run. Nothing runs once a failure has been reported.
    using Write = std::function<bool(GameLogDatabase&)>;
    void Queue(Write write);

    // Reads every row on the worker, after the changes queued before, and hands them to
    // `done` on this thread, unless `receiver` is gone by then.
    using Rows = std::vector<GameLogRow>;
    void ReadAll(QObject* receiver, std::function<void(Rows)> done);
    // Blocks until every change queued so far is written; for tests and benchmarks.
    void WaitUntilWritten();
    // Has the worker write every change still queued, close the file and stop, without
    // waiting for it; changes and reads asked for later are dropped. The exit calls it once
    // the games are saved, so that the log's last writes and the closing of the file run
    // beside the rest of the exit rather than after it.
    void Close();

  private:
    // On the worker: reports the database's last error once.
    void ReportFailure(const QString& text);

    QString m_path;
    QThread m_thread;
    QObject* m_worker = nullptr;                  // lives on m_thread
    std::unique_ptr<GameLogDatabase> m_database;  // used only on m_thread
    bool m_workerFailed = false;                  // worker side
    bool m_failed = false;                        // this thread's side
    bool m_closed = false;                        // this thread's side
    std::function<void(const QString&)> m_onFailure;
};

}  // namespace persistence
