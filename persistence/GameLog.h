#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include <QObject>
#include <QString>
#include <QThread>

#include "persistence/GameLogDatabase.h"
#include "persistence/GameLogRow.h"

namespace persistence {

// The log of games as the program uses it: every change is handed to a worker thread with a
// connection of its own and written there, so no call here waits for the disk. Calls come
// from the thread that made the log.
//
// When the file cannot be opened, is damaged or is written by a newer program, the failure
// handler is told once, on this thread, and the log drops everything from then on; the games
// go on without it. Faults found while the log runs are each told once, as they are found:
// - the file deleted, replaced or emptied under it (checked before every change): the log
//   starts again at the path, every open game of this run keeps its row; a file overwritten
//   with something else is left alone, and the log ends;
// - a change that cannot be written (a full disk, another program's lock held too long): it
//   is kept, with every later one, and tried again before the next change, so that a log
//   that can be written again loses nothing.
class GameLog : public QObject {
    Q_OBJECT
  public:
    // Starts the worker, which opens (and when needed makes) the file at once.
    explicit GameLog(QString path, GameLogWaits waits = {});
    // Closes the log (see Close) and waits until the worker has stopped.
    ~GameLog() override;

    const QString& Path() const { return m_path; }
    // What to tell the player about a failure, once for each.
    void SetFailureHandler(std::function<void(const QString&)> handler);
    // False once the log has ended for this run.
    bool Available() const { return !m_failed; }

    // Hands a change to the worker, which runs it in turn after the ones before. Nothing runs
    // once the log has ended.
    using Write = std::function<bool(GameLogDatabase&)>;
    void Queue(Write write);

    // Reads every row on the worker, after the changes queued before, and hands them to
    // `done` on this thread, unless `receiver` is gone by then.
    using Rows = std::vector<GameLogRow>;
    void ReadAll(QObject* receiver, std::function<void(Rows)> done);
    // Blocks until every change queued so far is written; for tests and benchmarks.
    void WaitUntilWritten();
    // Has the worker write every change still queued, fold the write-ahead log into the file,
    // close it and stop, without waiting for it; changes and reads asked for later are
    // dropped. The exit calls it once the games are saved, so that the log's last writes and
    // the closing of the file run beside the rest of the exit rather than after it.
    void Close();
    // Waits at most `ms` milliseconds for the worker to stop after Close, cutting short any
    // wait for another program's lock near the end. True when it stopped: then the log may
    // be destroyed. A log that has not stopped must be left alive.
    bool Finish(int ms);
    // After Finish: what the log could not write, for the exit's report; empty when nothing
    // was lost.
    QString UnwrittenText() const;
    // After Finish: every change of the run reached the file (the log neither ended early nor
    // stopped with changes kept or still running).
    bool AllWritten() const { return m_stopped && m_unwritten == 0 && !m_workerFailed; }

  private:
    // On the worker: tells the player; ends the log when `ends`.
    void Report(const QString& text, bool ends);
    // On the worker: runs the kept changes, then this one; false when one failed (it and the
    // rest are kept).
    bool Run(Write write);
    bool Flush();  // the kept changes alone
    // On the worker: the file taken away under the log is told and opened again.
    bool Recover();

    QString m_path;
    std::atomic<bool> m_stop = false;
    QThread m_thread;
    QObject* m_worker = nullptr;                  // lives on m_thread
    std::unique_ptr<GameLogDatabase> m_database;  // used only on m_thread
    GameLogWaits m_waits;
    bool m_workerFailed = false;       // worker side (read once it stopped): the log has ended
    bool m_writeFailing = false;       // worker side: a write failed, none since
    std::deque<Write> m_kept;          // worker side
    std::atomic<int> m_unwritten = 0;  // set by the worker as it stops
    QString m_lastError;               // worker side, read after it stopped
    bool m_failed = false;             // this thread's side
    bool m_closed = false;             // this thread's side
    bool m_stopped = false;            // this thread's side
    std::function<void(const QString&)> m_onFailure;
};

}  // namespace persistence
