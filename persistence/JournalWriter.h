#pragma once

#include <functional>
#include <memory>
#include <mutex>

#include <QObject>
#include <QString>
#include <QThread>

namespace platform {
class ProfileStore;
class ProfileTransaction;
}  // namespace platform

namespace persistence {

// Removes the journal file and its lock, the removal synced, so that the next start does not
// take it for that of a run that never ended; nothing when there is none.
void RemoveJournal(const QString& path);

// Writes the journal of open games on a thread of its own, each write a whole journal in one
// checked atomic replacement of the file (the profile store's commit, synced). Only the
// newest of the journals handed over and not yet written is written: each holds all.
class JournalWriter : public QObject {
    Q_OBJECT
  public:
    // The store is used on the writer's thread from now on: the caller only records
    // transactions on it (see Post).
    explicit JournalWriter(std::unique_ptr<platform::ProfileStore> store);
    // Writes the journal still waiting, then stops.
    ~JournalWriter() override;

    // Hands a whole journal over: `record` records it into a transaction on the writer's
    // thread, which then commits it.
    using Record = std::function<void(platform::ProfileTransaction&)>;
    void Post(Record record);
    // Told once for each run of failed writes, on this thread, with the reason.
    void SetFailureHandler(std::function<void(const QString&)> handler);
    // Blocks until every journal handed over is written.
    void WaitUntilWritten();
    // The run ended cleanly: the journal is written no more and its file is removed.
    void Remove();

  private:
    void WriteNewest();  // on the worker

    std::unique_ptr<platform::ProfileStore> m_store;
    std::mutex m_mutex;
    Record m_newest;  // guarded by m_mutex
    QThread m_thread;
    QObject* m_worker = nullptr;
    bool m_failing = false;  // worker side
    bool m_removed = false;
    std::function<void(const QString&)> m_onFailure;
};

}  // namespace persistence
