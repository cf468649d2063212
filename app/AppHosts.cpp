// What games and views ask of the application beyond their windows: time, sounds, the log
// of games and the status pane.
#include "app/CChildFrame.h"
#include "app/CCorvaneApp.h"
#include "app/CMainFrame.h"
#include "app/JournalKeeper.h"
#include "view/StatusSentences.h"
#include "persistence/GameLogRecorder.h"
#include "verdict/SolverService.h"
#include "view/CCorvaneView.h"

uint32_t CCorvaneApp::CurrentTime() const {
    return m_env.clock ? m_env.clock() : 0;
}

void CCorvaneApp::PlayGameSound(SoundId sound, bool async) {
    const int n = static_cast<int>(sound);
    if (n < 1 || n > SOUND_COUNT || !m_env.soundPlayer)
        return;
    const QByteArray& data = m_sounds[static_cast<size_t>(n - 1)];
    if (!data.isEmpty())
        m_env.soundPlayer->Play(data, async);
}

void CCorvaneApp::OnGameMoment(const CCorvaneDoc& doc, GameMoment moment) {
    if (m_gameLogRecorder)
        m_gameLogRecorder->OnGameMoment(doc, moment);
    if (m_journal)
        m_journal->Changed(&doc);
}

std::string CCorvaneApp::RefuseLosingMove(const CCorvaneDoc& doc, const UndoStep& step) {
    const CChildFrame* frame = m_extras.m_warnLosing != 0 ? FrameOf(doc) : nullptr;
    return frame && frame->Solver() ? frame->Solver()->LosingMoveWarning(step) : std::string();
}

void CCorvaneApp::SetStatusText(const std::string& text) {
    if (m_frame)
        m_frame->SetStatusText(ShownStatus(text));
}

void CCorvaneApp::SaySentence(const std::string& text) {
    // The active game's status road, so that a screen reader hears it too.
    if (CCorvaneView* view = ActiveView())
        view->SetStatus(text);
    else
        SetStatusText(text);
}
