// Start-up's reopening of the games: those the last exit saved in the profile, or, after a
// run that did not end cleanly, those of its journal.
#include <QCoreApplication>
#include <QMdiArea>

#include "app/CChildFrame.h"
#include "app/CCorvaneApp.h"
#include "app/CMainFrame.h"
#include "app/JournalKeeper.h"
#include "app/KeptGames.h"
#include "game/CCorvaneDoc.h"
#include "persistence/GameLogRecorder.h"
#include "persistence/Journal.h"
#include "persistence/ProfileSections.h"
#include "persistence/SavedGames.h"
#include "platform/MessageBox.h"
#include "platform/WindowPlacementQt.h"

void CCorvaneApp::ReopenGames() {
    // A run that did not end cleanly left its journal: its games come back, not the profile's.
    if (m_journal && !m_journal->LeftAloneText().isEmpty())
        platform::ShowMessageBox(m_journal->LeftAloneText().toStdString());
    const bool recovering = m_journal && m_journal->Found() == persistence::JournalFound::Ok;
    if (recovering)
        persistence::ApplyJournalCounters(m_journal->Header(), m_record);
    else if (m_journal && m_gameLogRecorder)
        m_gameLogRecorder->CarryKeys(m_journal->CarriedLogKeys());
    const platform::ProfileStore& source = recovering ? m_journal->Store() : m_profile;
    const int32_t savedSlots =
        recovering ? m_journal->Header().games : persistence::SavedGameSlots(m_profile);
    CChildFrame* active = nullptr;
    // The reopened games' searches wait for the first paint, so that they take no core from
    // it; their pane says "Thinking…" meanwhile.
    m_searchesHeld = savedSlots > 0;
    m_record.m_openGameCount = 0;
    m_frame->BeginGameWindowBatch();
    for (int32_t n = 1; n <= savedSlots && m_record.m_openGameCount < persistence::MAX_OPEN_GAMES;
         ++n) {
        if (recovering ? !persistence::HoldsOneDeck(source, n)
                       : !persistence::ReopensSavedGame(m_profile, n, m_savedGames))
            continue;
        ++m_record.m_openGameCount;
        auto doc = std::make_unique<CCorvaneDoc>(*this);
        CCorvaneDoc& game = *doc;
        CChildFrame* frame = CreateGameWindow(std::move(doc));
        platform::WindowPlacement placement;
        persistence::RestoreGame(source, n, game, placement);
        if (m_gameLogRecorder && recovering)
            m_gameLogRecorder->OnRecovered(game, persistence::JournalLogKey(source, n));
        else if (m_gameLogRecorder)
            m_gameLogRecorder->OnRestored(game, n);
        if (recovering && n == m_journal->Header().active)
            active = frame;
        frame->setWindowTitle(GameTitle(game));
        frame->SetPlacement(placement);
        // Updated while still hidden, the table is drawn once, as the window shows.
        game.UpdateAllViews(nullptr);
        platform::SetWindowPlacement(*frame, placement, true);
    }
    m_savedGames.m_allReopened = true;
    m_frame->EndGameWindowBatch();
    ReportKeptGames(m_savedGames.m_kept.size());
    if (active)
        m_frame->MdiArea().setActiveSubWindow(active);
    if (recovering && m_record.m_openGameCount > 0)
        SaySentence(
            QCoreApplication::translate(
                "Messages", "Corvane was not closed properly; your games were brought back.")
                .toStdString());
    if (m_journal)
        m_journal->Start(*m_frame, m_record, m_gameLogRecorder.get());
}
