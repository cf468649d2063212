/*
 * Runs the log's database work on one worker thread, fed through that thread's event queue, so
 * changes are tried in the order they were queued. A change goes from Queue through Run to the
 * back of m_kept, and Flush works from the front, where a failed write stays for the next attempt.
 * Recover checks the file before a flush and again after a failed write, and Report carries
 * messages back to the owner's thread. Owner and worker keep separate flags; the plain members the
 * worker leaves behind are read after its thread has stopped.
 */
#include "persistence/GameLog.h"

#include <QCoreApplication>
#include <QPointer>

#include <algorithm>

#include "persistence/GameLogDatabase.h"

namespace persistence {

namespace {

// One arg() call fills %1 and %2 in a single pass, so a path that itself contains "%2" stays
// intact. The text reads db, so it has to be built before Report frees the database.
QString FailureText(GameLogOpen result, const GameLogDatabase& db) {
    const QString where = db.Path();
    switch (result) {
        case GameLogOpen::Damaged:
            return QCoreApplication::translate(
                       "Messages",
                       "The game log %1 is damaged, so this run keeps no log; the file "
                       "is left as it is (move it away to start a new log).\n\n%2")
                .arg(where, db.LastError());
        case GameLogOpen::Newer:
            return QCoreApplication::translate(
                       "Messages",
                       "The game log %1 was written by a newer version of Corvane, so "
                       "this run keeps no log.")
                .arg(where);
        case GameLogOpen::CannotOpen:
        case GameLogOpen::Ok:
            break;
    }
    return QCoreApplication::translate(
               "Messages", "The game log %1 cannot be opened, so this run keeps no log.\n\n%2")
        .arg(where, db.LastError());
}

// Changes kept while the log cannot be written, at most: a run's worth and more.
constexpr size_t MAX_KEPT = 100000;

QString FaultText(GameLogFault fault, const QString& where) {
    switch (fault) {
        case GameLogFault::Deleted:
            return QCoreApplication::translate(
                       "Messages",
                       "The game log %1 was deleted while Corvane was using it; a "
                       "new log is started there.")
                .arg(where);
        case GameLogFault::Replaced:
            return QCoreApplication::translate(
                       "Messages",
                       "The game log %1 was replaced while Corvane was using it; "
                       "the new file is used from now on.")
                .arg(where);
        case GameLogFault::Emptied:
            return QCoreApplication::translate(
                       "Messages",
                       "The game log %1 was emptied while Corvane was using it; a new "
                       "log is started there.")
                .arg(where);
        // Promises no new log: when reopening fails, Recover puts the failure text after this one.
        case GameLogFault::Overwritten:
            return QCoreApplication::translate(
                       "Messages", "The game log %1 was overwritten while Corvane was using it.")
                .arg(where);
        case GameLogFault::None:
            break;
    }
    return {};
}

}  // namespace

GameLog::GameLog(QString path, GameLogWaits waits) : m_path(std::move(path)), m_waits(waits) {
    // Set before the worker's first task passes m_waits to the database. Finish later raises
    // m_stop through this pointer, so the flag has to outlive the worker.
    m_waits.stop = &m_stop;
    m_worker = new QObject;
    m_worker->moveToThread(&m_thread);
    // Qt still carries out deleteLater for objects of a finishing thread, so the worker object is
    // deleted although its event loop has ended.
    connect(&m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    m_thread.setObjectName(QStringLiteral("game log"));
    m_thread.start(QThread::LowPriority);
    // The first task in the queue, so the database is made on the worker before any change or read
    // reaches it.
    QMetaObject::invokeMethod(m_worker, [this] {
        m_database = std::make_unique<GameLogDatabase>(m_path, m_waits);
        const GameLogOpen result = m_database->Open();
        if (result != GameLogOpen::Ok)
            Report(FailureText(result, *m_database), true);
    });
}

GameLog::~GameLog() {
    Close();
    // Without a limit, because a running QThread must not be destroyed and the queued tasks use
    // this object.
    m_thread.wait();
}

void GameLog::Close() {
    if (m_closed)
        return;
    m_closed = true;
    // Queued behind every change, so each is written first.
    QMetaObject::invokeMethod(m_worker, [this] {
        // Once the log has ended there is no database, so the flag is tested before Flush.
        if (!m_workerFailed && Flush())
            m_database->Checkpoint();
        // Copied out before the database goes and the thread quits. An ended log has an empty
        // m_kept and so counts 0 here, which is why AllWritten also looks at m_workerFailed.
        m_unwritten = static_cast<int>(m_kept.size());
        m_lastError = m_database ? m_database->LastError() : QString();
        m_database.reset();
        m_thread.quit();
    });
}

bool GameLog::Finish(int ms) {
    Close();
    // The last half second is for the writes still running once the waits are cut short.
    constexpr int CUT_SHORT_MS = 500;
    // With ms at 3000 this waits up to 2500, then up to 500 more after m_stop is raised. With ms
    // at 200 the first wait is 0 and the second 200.
    if (!m_thread.wait(std::max(0, ms - CUT_SHORT_MS))) {
        m_stop = true;
        m_stopped = m_thread.wait(std::min(ms, CUT_SHORT_MS));
    } else {
        m_stopped = true;
    }
    return m_stopped;
}

QString GameLog::UnwrittenText() const {
    // Tested first, since m_lastError still belongs to the worker while it runs.
    if (!m_stopped)
        return QCoreApplication::translate(
                   "Messages",
                   "The game log %1 was still being written when Corvane ended; "
                   "its last changes may be lost.")
            .arg(m_path);
    if (m_unwritten == 0)
        return {};
    const int lost = static_cast<int>(m_unwritten.load());
    return QCoreApplication::translate(
               "Messages",
               "The game log %1 could not be written at exit: %n changes are lost.\n\n%2", nullptr,
               lost)
        .arg(m_path, m_lastError);
}

void GameLog::SetFailureHandler(std::function<void(const QString&)> handler) {
    m_onFailure = std::move(handler);
}

void GameLog::Report(const QString& text, bool ends) {
    if (ends) {
        // The worker's flag changes at once, the owner's m_failed only when the queued call below
        // runs. Changes queued in between are dropped by the worker's own check.
        m_workerFailed = true;
        m_kept.clear();
        m_database.reset();
    }
    QMetaObject::invokeMethod(this, [this, text, ends] {
        if (m_failed)
            return;
        m_failed = ends;
        if (m_onFailure)
            m_onFailure(text);
    });
}

// True only when a fault was found and the file opened again. False means either no fault or an
// ended log, so Flush tests m_workerFailed before it touches m_database.
bool GameLog::Recover() {
    const GameLogFault fault = m_database->CheckFile();
    if (fault == GameLogFault::None)
        return false;
    const GameLogOpen reopened = m_database->Recreate(fault);
    if (reopened == GameLogOpen::Ok) {
        Report(FaultText(fault, m_path), false);
        return true;
    }
    Report(FaultText(fault, m_path) + QStringLiteral("\n\n") + FailureText(reopened, *m_database),
           true);
    return false;
}

bool GameLog::Run(Write write) {
    // Goes behind any kept changes, so a later change cannot overtake one that failed earlier.
    m_kept.push_back(std::move(write));
    return Flush();
}

bool GameLog::Flush() {
    Recover();
    if (m_workerFailed)
        return false;
    while (!m_kept.empty()) {
        if (!m_kept.front()(*m_database)) {
            // A write may fail because the file went away under it.
            if (Recover() && m_kept.front()(*m_database)) {
                m_kept.pop_front();
                continue;
            }
            if (m_workerFailed)
                return false;
            // One message for a run of failures; a flush that empties the list rearms it.
            if (!m_writeFailing)
                Report(QCoreApplication::translate(
                           "Messages",
                           "The game log %1 cannot be written; Corvane keeps the "
                           "changes and tries again with the next one.\n\n%2")
                           .arg(m_path, m_database->LastError()),
                       false);
            m_writeFailing = true;
            // At 100001 kept changes the oldest, the one that just failed, is given up, which
            // bounds the memory used.
            if (m_kept.size() > MAX_KEPT)
                m_kept.pop_front();
            return false;
        }
        m_kept.pop_front();
    }
    m_writeFailing = false;
    return true;
}

void GameLog::Queue(Write write) {
    if (m_failed || m_closed)
        return;
    QMetaObject::invokeMethod(m_worker, [this, write = std::move(write)]() mutable {
        if (!m_workerFailed)
            Run(std::move(write));
    });
}
void GameLog::ReadAll(QObject* receiver, std::function<void(Rows)> done) {
    if (m_closed)
        return;
    QPointer<QObject> target(receiver);
    // An ended log still calls done, with no rows; a closed one never does. The receiver is
    // checked here and is also the context of the second call, which Qt discards if the receiver
    // is destroyed first.
    QMetaObject::invokeMethod(m_worker, [this, target, done = std::move(done)] {
        Rows rows = m_workerFailed ? Rows{} : m_database->ReadAll();
        if (target)
            QMetaObject::invokeMethod(target, [target, done, rows = std::move(rows)]() mutable {
                done(std::move(rows));
            });
    });
}

void GameLog::WaitUntilWritten() {
    // After Close the event loop may already have quit, and a blocking call would then never
    // return.
    if (m_closed) {
        m_thread.wait();
        return;
    }
    // The empty task returns once those queued before it have run; changes kept after a failure
    // may still be unwritten.
    QMetaObject::invokeMethod(
        m_worker, [] {}, Qt::BlockingQueuedConnection);
}

}  // namespace persistence
