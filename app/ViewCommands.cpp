#include "app/ViewCommands.h"

#include "app/CCorvaneApp.h"
#include "app/CommandIds.h"
#include "app/ShowMe.h"
#include "app/UndoToWinnable.h"
#include "game/CCorvaneDoc.h"
#include "verdict/SolverService.h"
#include "view/CCorvaneView.h"
#include "view/CardCommands.h"

namespace {

// The won-game items and the AUTOCLOSEACTION each sets.
int AutoCloseValue(int id) {
    switch (id) {
        case cmd::AutoClose:
            return 1;
        case cmd::CloseAndBeginNew:
            return 2;
        case cmd::KeepUntilExit:
            return 3;
        default:
            return 0;
    }
}

}  // namespace

bool ViewCommands::HandlesCommand(int id) const {
    if (!m_view)
        return false;
    switch (id) {
        case cmd::Undo:
        case cmd::Redo:
        case cmd::StartGameOver:
        case cmd::AutoPlayAnimation:
        case cmd::HelpContents:
        case cmd::HowToPlay:
        case cmd::FourColourDeck:
            return true;
        case cmd::Hint:
        case cmd::UndoToWinnable:
        case cmd::ShowMe:
            return m_solver != nullptr;
        default:
            return AutoCloseValue(id) != 0 || IsCardCommand(id);
    }
}

void ViewCommands::OnCommand(int id) {
    AppRecord& record = m_app.State();
    switch (id) {
        case cmd::Undo:
            m_view->OnEditUndo();
            return;
        case cmd::Redo:
            m_view->OnEditRedo();
            return;
        case cmd::StartGameOver:
            m_view->OnStartOver();
            return;
        case cmd::AutoPlayAnimation:
            record.m_autoPlayAnim ^= 1;
            return;
        case cmd::HelpContents:
            m_app.ShowHelp(CCorvaneApp::HelpPage::Contents, m_view);
            return;
        case cmd::HowToPlay:
            m_app.ShowHelp(CCorvaneApp::HelpPage::HowToPlay, m_view);
            return;
        case cmd::Hint:
            // A hint found later arrives through the game's SolverService::HintFound.
            if (!m_view->IsDragging())
                m_solver->AskHint(m_app.Record().m_autoPlay != 0);
            return;
        case cmd::UndoToWinnable:
            UndoToWinnable(*m_view, *m_solver);
            return;
        case cmd::ShowMe:
            ShowMe::Start(*m_view, *m_solver, m_app.Record(), m_app.ShowMeStep());
            return;
        case cmd::FourColourDeck: {
            persistence::ExtraSettings& extras = m_app.Extras();
            if (m_app.ImageSet().SetFourColour(extras.m_fourColour == 0)) {
                extras.m_fourColour ^= 1;
                m_app.RepaintAllGames();
            }
            return;
        }
        default:
            break;
    }
    if (const int value = AutoCloseValue(id)) {
        record.m_autoCloseAction = value;
        return;
    }
    if (RunCardCommand(id, m_app.ImageSet(), record, m_app.ScreenWidth()))
        m_app.RepaintAllGames();
}

void ViewCommands::UpdateCommand(int id, platform::CommandState& state) {
    const AppRecord& record = m_app.Record();
    const CCorvaneDoc& doc = m_view->GetDocument();
    switch (id) {
        case cmd::Undo:
            state.enabled = doc.CanUndo() && !m_view->IsDragging();
            return;
        case cmd::Redo:
            state.enabled = doc.CanRedo() && !m_view->IsDragging();
            return;
        case cmd::Hint:
        case cmd::ShowMe:
            state.enabled = !m_view->IsDragging();
            return;
        case cmd::UndoToWinnable:
            state.enabled = CanUndoToWinnable(m_view, m_solver);
            return;
        case cmd::AutoPlayAnimation:
            state.checked = record.m_autoPlayAnim != 0;
            return;
        case cmd::FourColourDeck:
            state.checked = m_app.Extras().m_fourColour != 0;
            return;
        default:
            break;
    }
    if (const int value = AutoCloseValue(id))
        state.checked = record.m_autoCloseAction == value;
    else if (IsCardCommand(id))
        state.checked = IsCardCommandChecked(id, record);
}

bool DocumentCommands::HandlesCommand(int id) const {
    return m_doc && id == cmd::AbortGame;
}

void DocumentCommands::OnCommand(int id) {
    if (id == cmd::AbortGame)
        m_doc->OnAbortGame();
}
