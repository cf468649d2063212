// What the application's commands run, and what their states follow.
#include <QAction>
#include <QCoreApplication>

#include "app/ArrangeWindows.h"
#include "app/CAboutDlg.h"
#include "app/CChildFrame.h"
#include "app/CCorvaneApp.h"
#include "app/CHowToPlayDlg.h"
#include "app/CMainFrame.h"
#include "app/CScoreHistoryDlg.h"
#include "app/CStatisticsDlg.h"
#include "app/CommandIds.h"
#include "app/CommandTable.h"
#include "app/JournalKeeper.h"
#include "app/MdiConventions.h"
#include "app/ShowMe.h"
#include "persistence/GameLogRecorder.h"
#include "persistence/ScoreHistory.h"
#include "platform/MessageBox.h"
#include "verdict/SolverService.h"
#include "view/CCorvaneView.h"
#include "view/CardChoices.h"

namespace {

constexpr const char* HELP_FILE = "corvane.hlp";
// Where How To Play stands in the help file.
constexpr int HOW_TO_PLAY_TOPIC = 100;

// A setting is on when it is not 0, whatever number the profile held: the toggle turns any
// of them off (inverting the lowest bit would leave 2 on for ever).
void Flip(int32_t& flag) {
    flag = flag == 0 ? 1 : 0;
}

}  // namespace

// Null without a main window, and null when no game window is active.
CCorvaneView* CCorvaneApp::ActiveView() const {
    const CChildFrame* active = m_frame ? m_frame->ActiveGameWindow() : nullptr;
    return active ? active->View() : nullptr;
}

// Tests the view as well, so a non-null solver here means that ActiveView() is not null either.
SolverService* CCorvaneApp::ActiveSolver() const {
    const CChildFrame* active = m_frame ? m_frame->ActiveGameWindow() : nullptr;
    return active && active->View() ? active->Solver() : nullptr;
}

bool CCorvaneApp::AnyGameOpen() const {
    return m_frame && !m_frame->GameWindows().empty();
}

// Brings the active game back from its icon before a command works on its table. The view is
// looked up only after that, through ActiveView(), so the answer is still null when no game is
// active.
CCorvaneView* CCorvaneApp::ShownActiveView() {
    CChildFrame* active = m_frame ? m_frame->ActiveGameWindow() : nullptr;
    if (active && active->isMinimized())
        ActivateFromList(m_frame->MdiArea(), *active);
    return ActiveView();
}

// Needs an active game, since neither the view nor the solver is tested for null. During a drag
// nothing is asked, but a minimised window has been restored by then.
void CCorvaneApp::ShowHint() {
    // A hint found later arrives through the game's SolverService::HintFound.
    if (!ShownActiveView()->IsDragging())
        ActiveSolver()->AskHint(m_record.m_autoPlay != 0);
}

// Has the same precondition as ShowHint: a game window must be active, with its view and solver in
// place.
void CCorvaneApp::ShowMe() {
    ShowMe::Start(*ShownActiveView(), *ActiveSolver(), m_record, m_env.showMeStep,
                  m_gameLogRecorder.get());
}

void CCorvaneApp::Exit() {
    m_frame->close();
}

void CCorvaneApp::ShowScoreHistory() {
    CScoreHistoryDlg dialog(m_record, m_frame.get());
    dialog.exec();
}

void CCorvaneApp::ClearScoreHistory() {
    // Only Ok clears the history; any other answer leaves the record untouched.
    if (platform::ShowMessageBox(
            QCoreApplication::translate("Messages", "Clear the High Score history?").toStdString(),
            platform::MessageButtons::OkCancel,
            platform::MessageIcon::Question) == platform::MessageResult::Ok)
        persistence::ClearScoreHistory(m_record);
}

void CCorvaneApp::ShowStatistics() {
    CStatisticsDlg dialog(m_gameLog.get(), m_frame.get());
    // The log can be deleted while the dialog is still open, so the recorder is told at that
    // moment and not after exec() returns. The dialog is the connection's context, which ends it
    // with the dialog.
    QObject::connect(&dialog, &CStatisticsDlg::LogDeleted, &dialog, [this] {
        if (m_gameLogRecorder)
            m_gameLogRecorder->OnLogDeleted();
    });
    // The deal is opened after the modal loop has ended. OpenDeal still applies the limit on open
    // games, so a deal picked here can be refused.
    if (dialog.exec() == QDialog::Accepted && dialog.DealToOpen())
        OpenDeal(*dialog.DealToOpen());
}

void CCorvaneApp::ShowAbout() {
    CAboutDlg dialog(m_frame.get());
    dialog.exec();
}

// Tries the help file first and falls back to the built-in How To Play dialog. An empty path skips
// the viewer through the && below, so a file that isn't found and a viewer that reports failure
// end in the same message and the same dialog. The fallback is the same for either page.
void CCorvaneApp::ShowHelp(HelpPage page) {
    const QString path = platform::FindDataFile(QString::fromUtf8(HELP_FILE), m_env.helpFolders);
    const bool shown =
        !path.isEmpty() &&
        (page == HelpPage::Contents ? m_help.ShowContents(path, m_frame.get())
                                    : m_help.ShowTopic(path, HOW_TO_PLAY_TOPIC, m_frame.get()));
    if (shown)
        return;
    platform::ShowMessageBox(
        QCoreApplication::translate("Messages", "Missing Help File!").toStdString());
    CHowToPlayDlg dialog(m_frame.get());
    dialog.exec();
}

void CCorvaneApp::ArrangeGameWindows(Arrangement arrangement) {
    QMdiArea& area = m_frame->MdiArea();
    switch (arrangement) {
        case Arrangement::Cascade:
            CascadeGameWindows(area);
            break;
        case Arrangement::Tile:
            TileGameWindows(area);
            break;
        case Arrangement::Icons:
            ArrangeIcons(area);
            break;
    }
}

// --- settings ------------------------------------------------------------------------

void CCorvaneApp::SettingsChanged() {
    if (m_frame)
        m_frame->Router().SourceChanged(SETTINGS);
}

// The pointer to member lets one function serve every int32_t switch of the record. The value
// changes before the commands are told, so that they read the new state.
void CCorvaneApp::ToggleSetting(int32_t AppRecord::*flag) {
    Flip(m_record.*flag);
    SettingsChanged();
}

// Flips one extra setting and carries the change to the open games. The four-colour deck goes its
// own way because its pictures can fail to load, and then nothing may change; the other settings
// are flipped without a condition. With m_fourColour at 2, SetFourColour gets false and the
// setting becomes 0.
void CCorvaneApp::ToggleExtra(int32_t persistence::ExtraSettings::*flag) {
    if (flag == &persistence::ExtraSettings::m_fourColour) {
        // Without its pictures the deck stays as it is, and so does the setting.
        if (!m_images.SetFourColour(m_extras.m_fourColour == 0))
            return;
        Flip(m_extras.m_fourColour);
        RepaintAllGames();
    } else {
        // Must come before the steps below, which read the new value: ApplyShowVerdict through
        // SearchesWanted(), the loop over the windows directly.
        Flip(m_extras.*flag);
    }
    if (flag == &persistence::ExtraSettings::m_showVerdict)
        ApplyShowVerdict();
    // Solvers of games already open are switched here; a window made later takes the setting in
    // CreateGameWindow.
    if (flag == &persistence::ExtraSettings::m_warnLosing) {
        for (CChildFrame* frame : m_frame->GameWindows())
            frame->Solver()->SetDecideMoves(m_extras.m_warnLosing != 0);
    }
    SettingsChanged();
}

void CCorvaneApp::ChooseWonGameAction(WonGameAction action) {
    // Stored as a plain number, which GameWon casts back to the enumeration when a game is won. A
    // change therefore counts for games that are already open.
    m_record.m_autoCloseAction = static_cast<int32_t>(action);
    SettingsChanged();
}

// ApplyDeckSize decides from the wanted size and the screen's width. Only Changed leads to a
// repaint; ScreenTooNarrow explains itself in a message, and any other result returns in silence.
void CCorvaneApp::ChooseDeckSize(int size) {
    const DeckChoice choice = ApplyDeckSize(size, m_images, m_record, ScreenWidth());
    if (choice == DeckChoice::ScreenTooNarrow)
        platform::ShowMessageBox(
            QCoreApplication::translate(
                "Messages",
                "Sorry, You must have a display size of 800x600 or larger to use this feature")
                .toStdString());
    if (choice != DeckChoice::Changed)
        return;
    RepaintAllGames();
    SettingsChanged();
}

void CCorvaneApp::ChooseCardTheme() {
    m_decks.ChooseTheme(m_frame.get());
}

// Brings windows and commands into line with the cards now in use. The four-colour command gets
// its usual prompt with the built-in theme, and with another theme the text that tells why it is
// greyed.
void CCorvaneApp::FollowCardLook() {
    RepaintAllGames();
    SettingsChanged();
    if (QAction* fourColour = m_frame ? m_frame->Router().Action(cmd::FourColourDeck) : nullptr)
        fourColour->setStatusTip(
            m_decks.BuiltInTheme()
                ? PromptText(*FindCommand(cmd::FourColourDeck))
                : QCoreApplication::translate("Menu", CardDecks::FOUR_COLOUR_GREYED));
}

void CCorvaneApp::ChooseCardBack(int back) {
    // False means that there is nothing new to show, so the windows aren't repainted and the
    // commands aren't told.
    if (!ApplyCardBack(back, m_images, m_record))
        return;
    RepaintAllGames();
    SettingsChanged();
}

// --- the sources other than the settings ----------------------------------------------

void CCorvaneApp::HistoryChanged(const CCorvaneDoc& doc) {
    // The journal hears which game changed; the router only learns that some history did, and
    // refreshes what follows HISTORY.
    if (m_journal)
        m_journal->Changed(&doc);
    if (m_frame)
        m_frame->Router().SourceChanged(HISTORY);
}

void CCorvaneApp::DragStateChanged() {
    if (m_frame)
        m_frame->Router().SourceChanged(DRAG);
}
