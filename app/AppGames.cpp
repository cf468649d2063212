// The application's game windows: making them, opening deals, closing them at exit, and
// how their games leave.
#include <QCoreApplication>
#include <QMdiArea>

#include "app/AppIcons.h"
#include "app/CChildFrame.h"
#include "app/CCorvaneApp.h"
#include "app/CMainFrame.h"
#include "app/CNewGameByNumberDlg.h"
#include "app/CommandTable.h"
#include "app/JournalKeeper.h"
#include "game/CCorvaneDoc.h"
#include "persistence/GameLogRecorder.h"
#include "persistence/Placement.h"
#include "persistence/ProfileSections.h"
#include "persistence/SavedGames.h"
#include "platform/MessageBox.h"
#include "platform/WindowPlacementQt.h"
#include "verdict/SolverService.h"
#include "verdict/WinnableDeal.h"
#include "view/CCorvaneView.h"
#include "view/Hint.h"

CChildFrame* CCorvaneApp::CreateGameWindow(std::unique_ptr<CCorvaneDoc> doc) {
    CCorvaneDoc& game = *doc;
    if (m_gameIcon.isNull())
        m_gameIcon = GameIcon();
    auto* frame = new CChildFrame(std::move(doc), m_gameIcon);
    frame->SetView(new CCorvaneView(game, *this));
    auto solver = std::make_unique<SolverService>(game, Solve(), Par());
    QObject::connect(solver.get(), &SolverService::Changed, m_frame.get(), [this] {
        m_frame->UpdateVerdictPane();
        m_frame->Router().SourceChanged(VERDICT);
    });
    QObject::connect(solver.get(), &SolverService::ProvenWinnable, solver.get(),
                     [this, &game] { MarkProvenWinnable(game); });
    QObject::connect(solver.get(), &SolverService::DealParProven, solver.get(),
                     [this, &game](int par) {
                         if (m_gameLogRecorder)
                             m_gameLogRecorder->RecordPar(game, par);
                     });
    QObject::connect(solver.get(), &SolverService::HintFound, frame,
                     [this, frame](const Hint& hint) {
                         PresentHint(*frame->View(), hint);
                         m_frame->TieSentenceToVerdict(*frame);
                     });
    solver->SetEnabled(SearchesWanted());
    solver->SetDecideMoves(m_extras.m_warnLosing != 0);
    frame->SetSolver(std::move(solver));
    m_frame->AddGameWindow(*frame);
    frame->hide();
    frame->SetCloseRequest(
        [this, frame] { return EndGame(frame->Document(), GameEnd::CloseBox, *this); });
    // A new game window stands where the last one closed, until a saved game says otherwise.
    const platform::WindowPlacement placement = ReadChildPlacement();
    frame->SetPlacement(placement);
    platform::SetWindowPlacement(*frame, placement, false);
    frame->View()->OnInitialUpdate();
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
    platform::ShowMessageBox(
        QCoreApplication::translate("Messages",
                                    "Too many open games already.  Abort some games first.")
            .toStdString());
    return true;
}

void CCorvaneApp::NewGame() {
    if (RefuseWhenFull())
        return;
    // A random deal, but one the solver has proven winnable; a chosen number stays as it is.
    // While its worker looks for one, the window paints on and New Game is not run again.
    if (m_extras.m_winnableOnly != 0 && m_record.m_requestedGameNumber == 0) {
        if (m_seekingDeal)
            return;
        m_seekingDeal = true;
        m_frame->ShowVerdictThinking();
        m_record.m_requestedGameNumber = AwaitWinnableGameNumber(CurrentTime(), Solve());
        m_seekingDeal = false;
    }
    auto doc = std::make_unique<CCorvaneDoc>(*this);
    if (doc->OnNewDocument()) {
        CCorvaneDoc& game = *doc;
        CChildFrame* frame = CreateGameWindow(std::move(doc));
        frame->setWindowTitle(GameTitle(game));
        platform::SetWindowPlacement(*frame, frame->Placement(), true);
        m_frame->MdiArea().setActiveSubWindow(frame);
        ++m_record.m_openGameCount;
    }
    // A requested number serves one deal, whether or not it succeeded.
    m_record.m_requestedGameNumber = 0;
    m_frame->OnActiveGameChanged();
}

void CCorvaneApp::NewGameByNumber() {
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
    NewGame();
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

void CCorvaneApp::MarkProvenWinnable(const CCorvaneDoc& doc) {
    if (m_gameLogRecorder)
        m_gameLogRecorder->MarkProvenWinnable(doc);
}

void CCorvaneApp::OnMainWindowClose() {
    // The exit writes the profile once: this placement, every saved game and, last, the
    // settings at the application object's end.
    m_profile.BeginBatch();
    platform::WindowPlacement placement;
    if (platform::GetWindowPlacement(*m_frame, placement))
        persistence::StorePlacement(m_profile, persistence::GENERAL_SECTION, placement);
    // Every game closes without a question: an unfinished one is saved. The window goes
    // with them, so what it shows is not brought up to date any more.
    m_frame->BeginGameWindowBatch();
    for (CChildFrame* frame : m_frame->GameWindows())
        EndGame(frame->Document(), GameEnd::Exit, *this);
}

// --- how a game leaves -----------------------------------------------------------------

void CCorvaneApp::AbortActiveGame() {
    if (CChildFrame* active = m_frame->ActiveGameWindow())
        EndGame(active->Document(), GameEnd::Abort, *this);
}

void CCorvaneApp::GameWon(CCorvaneDoc& doc) {
    const auto action = static_cast<WonGameAction>(m_record.m_autoCloseAction);
    CChildFrame* frame = FrameOf(doc);
    if (!frame || (action != WonGameAction::Close && action != WonGameAction::CloseAndBeginNew))
        return;
    // Closing destroys the view, which is still inside its mouse handler: close once the
    // release has been handled. The call is dropped if the window goes first.
    QMetaObject::invokeMethod(
        frame,
        [this, frame, action] {
            if (frame->IsDestroyed())
                return;
            EndGame(frame->Document(), GameEnd::Abort, *this);  // won: no question
            if (action == WonGameAction::CloseAndBeginNew)
                NewGame();
        },
        Qt::QueuedConnection);
}

bool CCorvaneApp::ConfirmAbort() {
    return platform::ShowMessageBox(
               QCoreApplication::translate("Messages", "Abort this game?").toStdString(),
               platform::MessageButtons::OkCancel,
               platform::MessageIcon::Question) == platform::MessageResult::Ok;
}

bool CCorvaneApp::GetFramePlacement(const CCorvaneDoc& doc, platform::WindowPlacement& out) {
    const CChildFrame* frame = FrameOf(doc);
    return frame && platform::GetWindowPlacement(*frame, out);
}

void CCorvaneApp::WriteChildPlacement(const platform::WindowPlacement& placement) {
    persistence::StoreChildPlacement(m_profile, placement);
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

void CCorvaneApp::SaveUnfinishedGame(const CCorvaneDoc& doc,
                                     const platform::WindowPlacement& placement) {
    // The exit has begun: the journal keeps every game until the profile holds them all.
    if (m_journal)
        m_journal->Freeze();
    if (persistence::SaveUnfinishedGame(m_profile, m_record, m_savedGames, doc, placement) &&
        m_gameLogRecorder)
        m_gameLogRecorder->OnSaved(doc, m_record.m_savedGameCount);
}

void CCorvaneApp::DestroyGame(CCorvaneDoc& doc) {
    if (m_gameLogRecorder)
        m_gameLogRecorder->OnDestroyed(doc);
    if (m_journal)
        m_journal->Changed();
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
