/*
 * Takes whole journals from the caller's thread and commits them on a worker thread, with one
 * waiting place between the two under a mutex. Post fills the place and wakes the worker,
 * WriteNewest empties it, and failures travel back to this object's thread. Remove and the
 * destructor first wait for the worker to catch up.
 */
#include "persistence/JournalWriter.h"

#include <fcntl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include "platform/ProfileStore.h"

#include <utility>

namespace persistence {

JournalWriter::JournalWriter(std::unique_ptr<platform::ProfileStore> store)
    : m_store(std::move(store)) {
    // Made without a parent, because Qt does not move an object that has one to another thread;
    // the thread's end deletes it instead.
    m_worker = new QObject;
    m_worker->moveToThread(&m_thread);
    connect(&m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    m_thread.setObjectName(QStringLiteral("journal"));
    m_thread.start();
}

JournalWriter::~JournalWriter() {
    if (!m_removed)
        WaitUntilWritten();
    m_thread.quit();
    m_thread.wait();
}

void JournalWriter::SetFailureHandler(std::function<void(const QString&)> handler) {
    m_onFailure = std::move(handler);
}

void JournalWriter::Post(Record record) {
    if (m_removed)
        return;
    bool scheduled = false;
    {
        const std::lock_guard lock(m_mutex);
        // A journal still waiting has its call to the worker under way, and that call will take
        // the newer one: A, B and C posted in quick succession can end as one write of C.
        scheduled = static_cast<bool>(m_newest);
        m_newest = std::move(record);
    }
    if (!scheduled)
        QMetaObject::invokeMethod(m_worker, [this] { WriteNewest(); });
}

void JournalWriter::WriteNewest() {
    Record record;
    {
        // Held only for the exchange, so Post does not wait for the disk.
        const std::lock_guard lock(m_mutex);
        record = std::exchange(m_newest, nullptr);
    }
    if (!record)
        return;
    platform::ProfileTransaction journal(*m_store);
    record(journal);
    if (journal.Commit()) {
        m_failing = false;
        return;
    }
    // Only the first failure of a run is told: fail, fail, success, fail gives two messages.
    if (std::exchange(m_failing, true))
        return;
    const QString text =
        QCoreApplication::translate("Messages",
                                    "Corvane cannot write its journal of the open games, so a "
                                    "crash now would lose the moves made since.\n\n%1")
            .arg(QString::fromStdString(m_store->WriteFailure()));
    QMetaObject::invokeMethod(this, [this, text] {
        if (m_onFailure)
            m_onFailure(text);
    });
}

void JournalWriter::WaitUntilWritten() {
    // Must not be called on the worker's own thread, which would then wait for itself.
    QMetaObject::invokeMethod(
        m_worker, [this] { WriteNewest(); }, Qt::BlockingQueuedConnection);
}

void RemoveJournal(const QString& path) {
    if (!QFile::exists(path))
        return;
    QFile::remove(path);
    QFile::remove(path + QStringLiteral(".lock"));
    // Syncing the folder is what makes the removal last through a power cut.
    const int folder = ::open(QFile::encodeName(QFileInfo(path).absolutePath()).constData(),
                              O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
}

void JournalWriter::Remove() {
    // The order matters: a write still queued after the removal would bring the file back. From
    // then on m_removed makes Post do nothing.
    WaitUntilWritten();
    m_removed = true;
    RemoveJournal(m_store->FilePath());
}

}  // namespace persistence
