#pragma once

#include <memory>

#include <QObject>
#include <QString>
#include <QTimer>

#include "persistence/Journal.h"
#include "persistence/JournalCopies.h"
#include "persistence/LogKeys.h"

class CCorvaneDoc;
class CMainFrame;
struct AppRecord;

namespace persistence {
class GameLogRecorder;
class JournalWriter;
}  // namespace persistence
namespace platform {
class ProfileStore;
}

// The application's side of the journal of open games: what start-up found of the last run,
// and, once the games are open, a journal written after every change (gathered at the end of
// the event loop's turn, so one move with its auto-play is one write).
class JournalKeeper : public QObject {
    Q_OBJECT
  public:
    explicit JournalKeeper(const QString& path);
    ~JournalKeeper() override;

    persistence::JournalFound Found() const { return m_found; }
    const persistence::JournalHeader& Header() const { return m_header; }
    // The journal as start-up read it, to restore its games from.
    const platform::ProfileStore& Store() const;
    // The message for a journal that is left alone; empty for any other.
    QString LeftAloneText() const;

    // From now on every Changed writes the journal, unless the one found is left alone. The
    // journal found, if any, stays as it is until the first change.
    void Start(CMainFrame& frame, const AppRecord& record,
               const persistence::GameLogRecorder* recorder);
    // A change of the game's history, or (with none) of which games are open.
    void Changed(const CCorvaneDoc* doc = nullptr);
    // The exit has begun: the journal keeps the games as they were before it.
    void Freeze();
    // The exit has saved everything: the journal goes.
    void Remove();

    // The saved games' log keys that the last exit's log did not take, from the file beside
    // the journal; and that file written with the keys of this exit's saved games, or removed
    // when there are none (the log took them all).
    persistence::LogKeys CarriedLogKeys() const;
    void KeepLogKeys(const persistence::LogKeys& keys);

  private:
    void Write();
    QString LogKeysPath() const;

    QString m_path;
    persistence::JournalFound m_found = persistence::JournalFound::None;
    persistence::JournalHeader m_header;
    std::unique_ptr<platform::ProfileStore> m_read;
    std::unique_ptr<persistence::JournalWriter> m_writer;
    CMainFrame* m_frame = nullptr;
    const AppRecord* m_record = nullptr;
    const persistence::GameLogRecorder* m_recorder = nullptr;
    persistence::JournalCopies m_copies;
    QTimer m_pending;
    bool m_frozen = false;
};
