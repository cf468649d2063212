/*
 * Gathers changes to the open games and hands a snapshot of them to a JournalWriter. The
 * constructor reads the journal found, Start arms the keeper, Changed starts a zero timer, and its
 * timeout runs Write, which collects the windows' games and posts them. Freeze ends this at exit,
 * and Remove deletes the journal. m_frame stays null until Start accepts the journal, and that
 * null is what holds back writing and removal.
 */
#include "app/JournalKeeper.h"

#include <QDir>
#include <QFileInfo>
#include <QMdiArea>

#include "app/CChildFrame.h"
#include "app/CMainFrame.h"
#include "persistence/GameLogRecorder.h"
#include "persistence/JournalWriter.h"
#include "platform/MessageBox.h"
#include "platform/ProfileStore.h"
#include "platform/WindowPlacementQt.h"

JournalKeeper::JournalKeeper(const QString& path)
    : m_path(path), m_read(std::make_unique<platform::ProfileStore>(path)) {
    m_found = persistence::ReadJournal(*m_read, m_header);
    m_pending.setSingleShot(true);
    connect(&m_pending, &QTimer::timeout, this, &JournalKeeper::Write);
}

JournalKeeper::~JournalKeeper() = default;

// Use this before the first change that follows Start: Changed then moves m_read into the writer,
// and nothing is left here to refer to.
const platform::ProfileStore& JournalKeeper::Store() const {
    return *m_read;
}

QString JournalKeeper::LeftAloneText() const {
    switch (m_found) {
        case persistence::JournalFound::Damaged:
            return tr("The journal of open games %1 is damaged, so the games saved "
                      "at the last exit are opened; the file is left as it is, and "
                      "this run keeps no journal.")
                .arg(m_path);
        case persistence::JournalFound::Newer:
            return tr("The journal of open games %1 was written by a newer version "
                      "of Corvane, so the games saved at the last exit are opened; "
                      "the file is left as it is, and this run keeps no journal.")
                .arg(m_path);
        case persistence::JournalFound::None:
        case persistence::JournalFound::Ok:
            break;
    }
    return {};
}

void JournalKeeper::Start(CMainFrame& frame, const AppRecord& record,
                          const persistence::GameLogRecorder* recorder) {
    if (!LeftAloneText().isEmpty())
        return;
    m_frame = &frame;
    m_record = &record;
    m_recorder = recorder;
    // Until the first change the games are those the profile or the journal found holds, so
    // the first journal, and the writer's thread, wait for it: a run that changes nothing
    // starts no thread.
}

void JournalKeeper::Changed(const CCorvaneDoc* doc) {
    // The copies hear of a change even before Start or after Freeze, when no write follows.
    if (doc)
        m_copies.Changed(*doc);
    if (!m_frame || m_frozen)
        return;
    if (!m_writer) {
        m_writer = std::make_unique<persistence::JournalWriter>(std::move(m_read));
        m_writer->SetFailureHandler(
            [](const QString& text) { platform::ShowMessageBox(text.toStdString()); });
    }
    // A zero timer fires once control is back in the event loop; further changes until then find
    // it active and share its write.
    if (!m_pending.isActive())
        m_pending.start(0);
}

void JournalKeeper::Freeze() {
    m_frozen = true;
    // Stopping the timer drops a write already waiting; m_frozen holds back those that later
    // changes would ask for.
    m_pending.stop();
}

void JournalKeeper::Remove() {
    if (m_writer)
        m_writer->Remove();
    else if (m_frame)
        persistence::RemoveJournal(m_path);  // the last run's, where this one changed nothing
}

QString JournalKeeper::LogKeysPath() const {
    return QFileInfo(m_path).dir().filePath(QStringLiteral("log-keys.ini"));
}

persistence::LogKeys JournalKeeper::CarriedLogKeys() const {
    return persistence::ReadLogKeys(LogKeysPath());
}

void JournalKeeper::KeepLogKeys(const persistence::LogKeys& keys) {
    // Without the file the next start gives those games a second row, no more: the exit's
    // report already says that the log lost changes.
    (void)persistence::KeepLogKeys(LogKeysPath(), keys);
}

void JournalKeeper::Write() {
    if (!m_writer || m_frozen)
        return;
    std::vector<persistence::JournalCopies::Source> sources;
    // Counts from 1, and 0 means no active game: with the second of three windows active it is 2,
    // the size of sources just after that game was added.
    int32_t active = 0;
    for (CChildFrame* window : m_frame->GameWindows()) {
        platform::WindowPlacement placement;
        if (!platform::GetWindowPlacement(*window, placement))
            placement = window->Placement();
        const CCorvaneDoc& doc = window->Document();
        sources.push_back({&doc, placement, m_recorder ? m_recorder->KeyOf(doc) : std::string()});
        if (m_frame->MdiArea().activeSubWindow() == window)
            active = static_cast<int32_t>(sources.size());
    }
    std::vector<persistence::JournalGame> games = m_copies.Take(sources);
    // The record and the games travel by value, so the task does not reach back to m_record or
    // this call's locals when the writer runs it.
    m_writer->Post([record = *m_record, active,
                    games = std::move(games)](platform::ProfileTransaction& journal) {
        persistence::RecordJournal(journal, record, active, games);
    });
}
