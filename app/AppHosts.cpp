// What games and views ask of the application beyond their windows: time, sounds, the log
// of games and the status pane.
#include "app/CCorvaneApp.h"
#include "app/CMainFrame.h"
#include "persistence/GameLogRecorder.h"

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
}

void CCorvaneApp::SetStatusText(const std::string& text) {
    if (m_frame)
        m_frame->SetStatusText(QString::fromStdString(text));
}
