#include "persistence/GameLog.h"

#include <QPointer>

#include "persistence/GameLogDatabase.h"

namespace persistence {

namespace {

QString FailureText(GameLogOpen result, const GameLogDatabase& db) {
    const QString where = db.Path();
    switch (result) {
        case GameLogOpen::Damaged:
            return QStringLiteral(
                       "The game log %1 is damaged, so this run keeps no log; the file "
                       "is left as it is (move it away to start a new log).\n\n%2")
                .arg(where, db.LastError());
        case GameLogOpen::Newer:
            return QStringLiteral(
                       "The game log %1 was written by a newer version of Corvane, so "
                       "this run keeps no log.")
                .arg(where);
        case GameLogOpen::CannotOpen:
        case GameLogOpen::Ok:
            break;
    }
    return QStringLiteral("The game log %1 cannot be opened, so this run keeps no log.\n\n%2")
        .arg(where, db.LastError());
}

}  // namespace

GameLog::GameLog(QString path) : m_path(std::move(path)) {
    m_worker = new QObject;
    m_worker->moveToThread(&m_thread);
    connect(&m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    m_thread.setObjectName(QStringLiteral("game log"));
    m_thread.start(QThread::LowPriority);
    QMetaObject::invokeMethod(m_worker, [this] {
        m_database = std::make_unique<GameLogDatabase>(m_path);
        const GameLogOpen result = m_database->Open();
        if (result != GameLogOpen::Ok)
            ReportFailure(FailureText(result, *m_database));
    });
}

GameLog::~GameLog() {
    Close();
    m_thread.wait();
}

void GameLog::Close() {
    if (m_closed)
        return;
    m_closed = true;
    // Queued behind every change, so each is written first.
    QMetaObject::invokeMethod(m_worker, [this] {
        m_database.reset();
        m_thread.quit();
    });
}

void GameLog::SetFailureHandler(std::function<void(const QString&)> handler) {
    m_onFailure = std::move(handler);
}

void GameLog::ReportFailure(const QString& text) {
    m_workerFailed = true;
    m_database.reset();
    QMetaObject::invokeMethod(this, [this, text] {
        if (m_failed)
            return;
        m_failed = true;
        if (m_onFailure)
            m_onFailure(text);
    });
}

void GameLog::Queue(Write write) {
    if (m_failed || m_closed)
        return;
    QMetaObject::invokeMethod(m_worker, [this, write = std::move(write)] {
        if (m_workerFailed)
            return;
        if (!write(*m_database))
            ReportFailure(QStringLiteral("The game log %1 cannot be written, so this run keeps "
                                         "no more of it.\n\n%2")
                              .arg(m_path, m_database->LastError()));
    });
}

void GameLog::ReadAll(QObject* receiver, std::function<void(Rows)> done) {
    if (m_closed)
        return;
    QPointer<QObject> target(receiver);
    QMetaObject::invokeMethod(m_worker, [this, target, done = std::move(done)] {
        Rows rows = m_workerFailed ? Rows{} : m_database->ReadAll();
        if (target)
            QMetaObject::invokeMethod(target, [target, done, rows = std::move(rows)]() mutable {
                done(std::move(rows));
            });
    });
}

void GameLog::WaitUntilWritten() {
    if (m_closed) {
        m_thread.wait();
        return;
    }
    QMetaObject::invokeMethod(
        m_worker, [] {}, Qt::BlockingQueuedConnection);
}

}  // namespace persistence
