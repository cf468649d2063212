#include "app/CCorvaneApp.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLayout>
#include <QMdiArea>
#include <QScreen>

#include "app/AfterFirstPaint.h"
#include "app/CChildFrame.h"
#include "app/CMainFrame.h"
#include "app/CommandTable.h"
#include "app/ExitReport.h"
#include "app/FirstStartSize.h"
#include "app/JournalKeeper.h"
#include "game/CCorvaneDoc.h"
#include "persistence/ExtraSettings.h"
#include "persistence/GameLog.h"
#include "persistence/GameLogRecorder.h"
#include "persistence/Placement.h"
#include "persistence/ProfileSections.h"
#include "persistence/Settings.h"
#include "platform/MessageBox.h"
#include "platform/PlatformStyle.h"
#include "platform/WindowPlacementQt.h"
#include "verdict/SolverLimits.h"
#include "verdict/SolverService.h"
#include "verdict/WinnableDeal.h"
#include "view/CCorvaneView.h"

namespace {

constexpr int FALLBACK_CARD_BACK = 5;

}  // namespace

CCorvaneApp::CCorvaneApp(AppEnvironment env)
    : m_env(std::move(env)),
      m_profile(m_env.profilePath,
                m_env.profileFiles ? *m_env.profileFiles : platform::SystemFileSystem()),
      m_images(*m_env.imageSource, m_env.localHour) {
    m_firstStart = !persistence::HasStoredPlacement(m_profile);
    persistence::ReadSettings(m_profile, m_record);
    m_extras = persistence::ReadExtraSettings(m_profile);
    m_images.SetOutOfMemoryHandler([] {
        platform::ShowMessageBox(
            QCoreApplication::translate("Messages", "Sorry, not enough memory").toStdString());
    });
    if (!m_env.journalPath.isEmpty())
        m_journal = std::make_unique<JournalKeeper>(m_env.journalPath);
    if (!m_env.gameLogPath.isEmpty()) {
        m_gameLog = std::make_unique<persistence::GameLog>(m_env.gameLogPath);
        m_gameLog->SetFailureHandler(
            [](const QString& text) { platform::ShowMessageBox(text.toStdString()); });
        m_gameLogRecorder = std::make_unique<persistence::GameLogRecorder>(
            *m_gameLog, [this] { return static_cast<int64_t>(CurrentTime()); });
    }
}

CCorvaneApp::~CCorvaneApp() {
    // Whatever is still open goes without being saved: after a normal exit nothing is, and
    // after a failed start-up the games of the previous exit stay in the profile.
    m_frame.reset();
    // The log finishes its last writes while the profile is written.
    if (m_gameLog)
        m_gameLog->Close();
    // One write for all the exit has gathered, and one word to the player when it fails.
    m_profile.BeginBatch();
    persistence::WriteSettings(m_profile, m_record, m_savedGames);
    persistence::WriteExtraSettings(m_profile, m_extras);
    ExitReport report;
    const bool profileWritten = m_profile.EndBatch();
    if (!profileWritten)
        report.Add(QCoreApplication::translate("Messages", "Corvane could not save your games: %1")
                       .arg(QString::fromStdString(m_profile.WriteFailure()))
                       .toStdString());
    const bool exited = profileWritten && m_savedGames.m_allReopened;
    if (m_journal && exited)
        m_journal->Remove();
    const bool logWritten = report.FinishGameLog(m_gameLog);
    // The keys go with the saved games they name, so only where those reached the profile.
    if (m_journal && m_gameLogRecorder && exited)
        m_journal->KeepLogKeys(logWritten ? persistence::LogKeys{}
                                          : m_gameLogRecorder->SavedKeys());
    report.Show();
}

// --- start-up and shutdown -----------------------------------------------------------

bool CCorvaneApp::LoadSounds() {
    bool all = true;
    for (int n = 1; n <= SOUND_COUNT; ++n) {
        m_sounds[static_cast<size_t>(n - 1)] =
            m_env.soundResource ? m_env.soundResource(n) : QByteArray();
        all = all && !m_sounds[static_cast<size_t>(n - 1)].isEmpty();
    }
    return all;
}

bool CCorvaneApp::InitInstance() {
    platform::InstallPlatformStyle();
    if (!LoadSounds() && m_record.m_sound != 0)
        platform::ShowMessageBox(
            QCoreApplication::translate("Messages",
                                        "There was not enough memory to load some/all sounds")
                .toStdString());

    m_record.m_deckSize = persistence::ReadDeckSize(m_profile, ScreenWidth());
    // The pictures for the sharpest screen, so the first paint need not load them again.
    m_images.SetDevicePixelRatio(qGuiApp->devicePixelRatio());
    if (!m_images.LoadDeck(m_record.m_deckSize)) {
        platform::ShowMessageBox(
            QCoreApplication::translate("Messages", "Unable to initialize card deck")
                .toStdString());
        return false;
    }
    // Without its pictures the four-colour deck falls back to the two-colour faces.
    m_images.SetFourColour(m_extras.m_fourColour != 0);
    if (!m_images.SetCardBack(m_record.m_cardBack)) {
        m_record.m_cardBack = FALLBACK_CARD_BACK;
        if (!m_images.SetCardBack(m_record.m_cardBack)) {
            platform::ShowMessageBox(
                QCoreApplication::translate("Messages", "Unable to load any card backs!")
                    .toStdString());
            return false;
        }
    }
    m_frame = std::make_unique<CMainFrame>(*this);
    AddCommands(m_frame->Router(), *this);
    if (!m_frame->OnCreate())
        return false;
    platform::WindowPlacement mainPlacement;
    persistence::ReadPlacement(m_profile, persistence::GENERAL_SECTION, mainPlacement);
    platform::SetWindowPlacement(*m_frame, mainPlacement, true);
    if (m_firstStart)
        SizeMainWindowForFirstGame();
    m_frame->repaint();
    // Before the saved games are reopened, so that each draws its table once.
    m_decks.Start();
    if (!m_decks.BuiltInTheme())
        FollowCardLook();

    ReopenGames();
    if (m_searchesHeld) {
        AfterFirstPaint(*m_frame, [this] {
            m_searchesHeld = false;
            ApplyShowVerdict();
        });
    }
    return true;
}

void CCorvaneApp::ExitInstance() {
    if (m_env.soundPlayer)
        m_env.soundPlayer->Stop();
    for (QByteArray& sound : m_sounds)
        sound.clear();
}

SolveFunction CCorvaneApp::Solve() const {
    return m_env.solve ? m_env.solve : SolveFunction(&solver::Solve);
}

ParFunction CCorvaneApp::Par() const {
    return m_env.par ? m_env.par : ShippedOrSearchedPar(SolverLimits::LIVE_PAR);
}

int CCorvaneApp::ScreenWidth() const {
    return m_env.screenWidth ? m_env.screenWidth() : 0;
}

// --- first start ---------------------------------------------------------------------

QSize CCorvaneApp::FirstGameWindowSize() const {
    return GameWindowSize(
        TableClientSize(CardMetrics{m_images.CardWidth(), m_images.CardHeight()}));
}

void CCorvaneApp::SizeMainWindowForFirstGame() {
    // The stored defaults put the window's corner and a new game window's corner there.
    platform::WindowPlacement child;
    persistence::ReadChildPlacement(m_profile, child);
    const QSize offset(child.rcNormalPosition.left, child.rcNormalPosition.top);
    m_frame->layout()->activate();
    const QSize client =
        MainClientSize(*m_frame, *m_frame->MdiArea().viewport(), offset, FirstGameWindowSize());
    const QScreen* screen = m_frame->screen();
    platform::SetClientSize(*m_frame, client,
                            screen ? screen->availableGeometry() : m_frame->frameGeometry());
}
