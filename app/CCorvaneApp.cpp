#include "app/CCorvaneApp.h"

#include <algorithm>

#include <QGuiApplication>
#include <QLayout>
#include <QMdiArea>
#include <QScreen>

#include "app/AfterFirstPaint.h"
#include "app/AppIcons.h"
#include "app/CAboutDlg.h"
#include "app/CChildFrame.h"
#include "app/CHowToPlayDlg.h"
#include "app/CMainFrame.h"
#include "app/CNewGameByNumberDlg.h"
#include "app/CScoreHistoryDlg.h"
#include "app/CStatisticsDlg.h"
#include "app/CommandIds.h"
#include "app/FirstStartSize.h"
#include "app/WinnableDeal.h"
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
#include "view/CCorvaneView.h"
#include "view/SolverService.h"

namespace {

constexpr const char* HELP_FILE = "corvane.hlp";
constexpr int HOW_TO_PLAY_CONTEXT = 100;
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
    if (!m_profile.EndBatch())
        platform::ShowMessageBox("Corvane could not save your games: " + m_profile.WriteFailure());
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
        platform::ShowMessageBox("There was not enough memory to load some/all sounds");

    m_record.m_deckSize = persistence::ReadDeckSize(m_profile, ScreenWidth());
    // The pictures for the sharpest screen, so the first paint need not load them again.
    m_images.SetDevicePixelRatio(qGuiApp->devicePixelRatio());
    if (!m_images.LoadDeck(m_record.m_deckSize)) {
        platform::ShowMessageBox("Unable to initialize card deck");
        return false;
    }
    // Without its pictures the four-colour deck falls back to the classic faces.
    m_images.SetFourColour(m_extras.m_fourColour != 0);
    if (!m_images.SetCardBack(m_record.m_cardBack)) {
        m_record.m_cardBack = FALLBACK_CARD_BACK;
        if (!m_images.SetCardBack(m_record.m_cardBack)) {
            platform::ShowMessageBox("Unable to load any card backs!");
            return false;
        }
    }
    m_frame = std::make_unique<CMainFrame>(*this);
    if (!m_frame->OnCreate())
        return false;
    m_frame->Router().SetTargetChain([this] { return RoutingChain(); });
    platform::SetWindowPlacement(*m_frame, m_frame->StoredPlacement(), true);
    if (m_firstStart)
        SizeMainWindowForFirstGame();
    m_frame->repaint();

    // The reopened games' searches wait for the first paint, so that they take no core from
    // it; their pane says "Thinking…" meanwhile.
    m_searchesHeld = m_record.m_openGameCount > 0;
    m_frame->BeginGameWindowBatch();
    for (int32_t n = 1; n <= m_record.m_openGameCount; ++n) {
        auto doc = std::make_unique<CCorvaneDoc>(*this);
        CCorvaneDoc& game = *doc;
        CChildFrame* frame = CreateGameWindow(std::move(doc));
        frame->View()->OnInitialUpdate();
        platform::WindowPlacement placement;
        persistence::RestoreGame(m_profile, n, game, placement);
        if (m_gameLogRecorder)
            m_gameLogRecorder->OnRestored(game, n);
        frame->setWindowTitle(QString::fromStdString(game.GetTitle()));
        frame->SetPlacement(placement);
        // Updated while still hidden, the table is drawn once, as the window shows.
        game.UpdateAllViews(nullptr);
        platform::SetWindowPlacement(*frame, placement, true);
    }
    m_savedGames.m_allReopened = true;
    m_frame->EndGameWindowBatch();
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

// --- games and their windows ---------------------------------------------------------

CChildFrame* CCorvaneApp::CreateGameWindow(std::unique_ptr<CCorvaneDoc> doc) {
    CCorvaneDoc& game = *doc;
    if (m_gameIcon.isNull())
        m_gameIcon = GameIcon();
    auto* frame = new CChildFrame(std::move(doc), m_gameIcon);
    frame->SetView(new CCorvaneView(game, *this));
    auto solver = std::make_unique<SolverService>(game, Solve());
    QObject::connect(solver.get(), &SolverService::Changed, m_frame.get(),
                     &CMainFrame::UpdateVerdictPane);
    QObject::connect(solver.get(), &SolverService::ProvenWinnable, solver.get(),
                     [this, &game] { MarkProvenWinnable(game); });
    solver->SetEnabled(SearchesWanted());
    frame->SetSolver(std::move(solver));
    m_frame->AddGameWindow(*frame);
    frame->hide();
    return frame;
}

CChildFrame* CCorvaneApp::FrameOf(const CCorvaneDoc& doc) const {
    if (!m_frame)
        return nullptr;
    for (CChildFrame* frame : m_frame->GameWindows()) {
        if (&frame->Document() == &doc)
            return frame;
    }
    return nullptr;
}

bool CCorvaneApp::RefuseWhenFull() const {
    if (m_record.m_openGameCount < persistence::MAX_OPEN_GAMES)
        return false;
    platform::ShowMessageBox("Too many open games already.  Abort some games first.");
    return true;
}

void CCorvaneApp::OnNewGame() {
    if (RefuseWhenFull())
        return;
    // A random deal, but one the solver has proven winnable; a chosen number stays as it is.
    if (m_extras.m_winnableOnly != 0 && m_record.m_requestedGameNumber == 0)
        m_record.m_requestedGameNumber = FindWinnableGameNumber(CurrentTime(), Solve());
    auto doc = std::make_unique<CCorvaneDoc>(*this);
    if (doc->OnNewDocument()) {
        CCorvaneDoc& game = *doc;
        CChildFrame* frame = CreateGameWindow(std::move(doc));
        frame->setWindowTitle(QString::fromStdString(game.GetTitle()));
        frame->View()->OnInitialUpdate();
        platform::SetWindowPlacement(*frame, frame->Placement(), true);
        m_frame->MdiArea().setActiveSubWindow(frame);
        ++m_record.m_openGameCount;
    }
    // A requested number serves one deal, whether or not it succeeded.
    m_record.m_requestedGameNumber = 0;
    m_frame->OnActiveGameChanged();
}

void CCorvaneApp::OnNewGameByNumber() {
    if (RefuseWhenFull())
        return;
    CNewGameByNumberDlg dialog(m_frame.get());
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Stored bit for bit: 4294967295 deals game -1.
    OpenDeal(static_cast<int32_t>(dialog.m_gameNumber));
}

void CCorvaneApp::OpenDeal(int32_t gameNumber) {
    if (RefuseWhenFull())
        return;
    m_record.m_requestedGameNumber = gameNumber;
    OnNewGame();
}

void CCorvaneApp::OnShowStatistics() {
    CStatisticsDlg dialog(m_gameLog.get(), m_frame.get());
    QObject::connect(&dialog, &CStatisticsDlg::LogDeleted, &dialog, [this] {
        if (m_gameLogRecorder)
            m_gameLogRecorder->OnLogDeleted();
    });
    if (dialog.exec() == QDialog::Accepted && dialog.DealToOpen())
        OpenDeal(*dialog.DealToOpen());
}

void CCorvaneApp::MarkProvenWinnable(const CCorvaneDoc& doc) {
    if (m_gameLogRecorder)
        m_gameLogRecorder->MarkProvenWinnable(doc);
}

void CCorvaneApp::OnShowScoreHistory() {
    CScoreHistoryDlg dialog(m_record, m_frame.get());
    dialog.exec();
}

void CCorvaneApp::OnAbout() {
    CAboutDlg dialog(m_frame.get());
    dialog.exec();
}

void CCorvaneApp::ShowHelp(HelpPage page, QWidget* owner) {
    const QString path = platform::FindDataFile(QString::fromUtf8(HELP_FILE), m_env.helpFolders);
    QWidget* window = owner ? owner->window() : m_frame.get();
    const bool shown =
        !path.isEmpty() &&
        (page == HelpPage::Contents ? m_help.ShowContents(path, window)
                                    : m_help.ShowTopic(path, HOW_TO_PLAY_CONTEXT, window));
    if (shown)
        return;
    platform::ShowMessageBox("Missing Help File!");
    CHowToPlayDlg dialog(m_frame.get());
    dialog.exec();
}

void CCorvaneApp::RepaintAllGames() {
    for (CChildFrame* frame : m_frame->GameWindows())
        frame->Document().UpdateAllViews(nullptr);
}

void CCorvaneApp::ApplyShowVerdict() {
    for (CChildFrame* frame : m_frame->GameWindows())
        frame->Solver()->SetEnabled(SearchesWanted());
    m_frame->UpdateVerdictPane();
}

bool CCorvaneApp::SearchesWanted() const {
    return !m_searchesHeld && m_extras.m_showVerdict != 0;
}

SolveFunction CCorvaneApp::Solve() const {
    return m_env.solve ? m_env.solve : SolveFunction(&solver::Solve);
}

int CCorvaneApp::ScreenWidth() const {
    return m_env.screenWidth ? m_env.screenWidth() : 0;
}

// --- command routing -----------------------------------------------------------------

std::vector<platform::CommandTarget*> CCorvaneApp::RoutingChain() {
    std::vector<platform::CommandTarget*> chain;
    CChildFrame* active = m_frame ? m_frame->ActiveGameWindow() : nullptr;
    m_viewCommands.SetView(active ? active->View() : nullptr, active ? active->Solver() : nullptr);
    m_documentCommands.SetDocument(active ? &active->Document() : nullptr);
    if (active)
        chain = {&m_viewCommands, &m_documentCommands};
    if (m_frame)
        chain.push_back(m_frame.get());
    chain.push_back(this);
    return chain;
}

bool CCorvaneApp::HandlesCommand(int id) const {
    switch (id) {
        case cmd::NewGame:
        case cmd::NewGameByNumber:
        case cmd::ShowScoreHistory:
        case cmd::ShowStatistics:
        case cmd::AutoPlay:
        case cmd::Sound:
        case cmd::About:
        case cmd::Exit:
        case cmd::ShowVerdict:
        case cmd::WinnableOnly:
            return true;
        default:
            return false;
    }
}

void CCorvaneApp::OnCommand(int id) {
    switch (id) {
        case cmd::NewGame:
            OnNewGame();
            break;
        case cmd::NewGameByNumber:
            OnNewGameByNumber();
            break;
        case cmd::ShowScoreHistory:
            OnShowScoreHistory();
            break;
        case cmd::ShowStatistics:
            OnShowStatistics();
            break;
        case cmd::AutoPlay:
            m_record.m_autoPlay ^= 1;
            break;
        case cmd::Sound:
            m_record.m_sound ^= 1;
            break;
        case cmd::About:
            OnAbout();
            break;
        case cmd::Exit:
            m_frame->close();
            break;
        case cmd::ShowVerdict:
            m_extras.m_showVerdict ^= 1;
            ApplyShowVerdict();
            break;
        case cmd::WinnableOnly:
            m_extras.m_winnableOnly ^= 1;
            break;
        default:
            break;
    }
}

void CCorvaneApp::UpdateCommand(int id, platform::CommandState& state) {
    if (id == cmd::AutoPlay)
        state.checked = m_record.m_autoPlay != 0;
    else if (id == cmd::Sound)
        state.checked = m_record.m_sound != 0;
    else if (id == cmd::ShowVerdict)
        state.checked = m_extras.m_showVerdict != 0;
    else if (id == cmd::WinnableOnly)
        state.checked = m_extras.m_winnableOnly != 0;
}

// --- GameHost ------------------------------------------------------------------------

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

bool CCorvaneApp::ConfirmAbort() {
    return platform::ShowMessageBox("Abort this game?", platform::MessageButtons::OkCancel,
                                    platform::MessageIcon::Question) == platform::MessageResult::Ok;
}

bool CCorvaneApp::GetFramePlacement(const CCorvaneDoc& doc, platform::WindowPlacement& out) {
    const CChildFrame* frame = FrameOf(doc);
    return frame && platform::GetWindowPlacement(*frame, out);
}

void CCorvaneApp::WriteChildPlacement(const platform::WindowPlacement& placement) {
    persistence::StoreChildPlacement(m_profile, placement);
}

void CCorvaneApp::OnGameMoment(const CCorvaneDoc& doc, GameMoment moment) {
    if (m_gameLogRecorder)
        m_gameLogRecorder->OnGameMoment(doc, moment);
}

void CCorvaneApp::SaveUnfinishedGame(const CCorvaneDoc& doc,
                                     const platform::WindowPlacement& placement) {
    if (persistence::SaveUnfinishedGame(m_profile, m_record, m_savedGames, doc, placement) &&
        m_gameLogRecorder)
        m_gameLogRecorder->OnSaved(doc, m_record.m_savedGameCount);
}

void CCorvaneApp::DestroyGame(CCorvaneDoc& doc) {
    if (m_gameLogRecorder)
        m_gameLogRecorder->OnDestroyed(doc);
    if (CChildFrame* frame = FrameOf(doc)) {
        frame->Destroy();
        // The window is gone at once; its memory (and the document's) when control returns.
        if (CChildFrame* next =
                m_frame->GameWindows().empty() ? nullptr : m_frame->GameWindows().back())
            m_frame->MdiArea().setActiveSubWindow(next);
    }
    persistence::DecrementOpenGameCount(m_record);
    if (m_frame)
        m_frame->OnActiveGameChanged();
}

void CCorvaneApp::HistoryChanged(const CCorvaneDoc& doc) {
    (void)doc;
    if (m_frame)
        m_frame->Router().UpdateAll();
}

// --- ViewHost ------------------------------------------------------------------------

void CCorvaneApp::SetStatusText(const std::string& text) {
    if (m_frame)
        m_frame->SetStatusText(QString::fromStdString(text));
}

platform::WindowPlacement CCorvaneApp::ReadChildPlacement() {
    platform::WindowPlacement placement;
    persistence::ReadChildPlacement(m_profile, placement);
    if (m_firstStart && !persistence::HasStoredChildPlacement(m_profile)) {
        const QSize size = FirstGameWindowSize();
        platform::PlacementRect& rect = placement.rcNormalPosition;
        rect.right = rect.left + size.width();
        rect.bottom = rect.top + size.height();
    }
    return placement;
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

void CCorvaneApp::ApplyFramePlacement(QWidget& frame, const platform::WindowPlacement& placement) {
    if (auto* child = qobject_cast<CChildFrame*>(&frame)) {
        child->SetPlacement(placement);
        platform::SetWindowPlacement(*child, placement, child->isVisible());
    }
}

void CCorvaneApp::DragStateChanged() {
    if (m_frame)
        m_frame->Router().UpdateAll();
}
