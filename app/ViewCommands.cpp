/*
 * Turns command ids into calls on the active game's view and document, or into changed settings.
 * HandlesCommand is the gate for the other two methods: it refuses everything while no view or
 * document is set, and OnCommand and UpdateCommand then use those pointers untested, so it has to
 * be asked first. UpdateCommand works out check marks from the stored settings each time, so no
 * menu state is kept here.
 */
#include "app/ViewCommands.h"

#include <QMdiSubWindow>

#include "app/CCorvaneApp.h"
#include "app/CMainFrame.h"
#include "app/CommandIds.h"
#include "app/MdiConventions.h"
#include "game/CCorvaneDoc.h"
#include "view/CCorvaneView.h"
#include "view/CardCommands.h"
#include "view/Hint.h"

namespace {

// A command that shows something on the table brings the game back from its icon first, as
// choosing it from the Window menu does.
void BringIntoView(CCorvaneView& view) {
    for (QWidget* widget = view.parentWidget(); widget; widget = widget->parentWidget()) {
        if (auto* window = qobject_cast<QMdiSubWindow*>(widget)) {
            if (window->isMinimized() && window->mdiArea())
                ActivateFromList(*window->mdiArea(), *window);
            // The search ends at the nearest MDI window around the view, minimized or not; a view
            // outside any such window is left as it is.
            return;
        }
    }
}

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
            // 0 doubles as "not a won-game item", which lets the callers use the result as a test
            // as well as a value.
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
            // OnCommand dereferences the solver for a hint, so the command is refused without one.
            return m_solver != nullptr;
        default:
            return AutoCloseValue(id) != 0 || IsCardCommand(id);
    }
}

void ViewCommands::OnCommand(int id) {
    AppRecord& record = m_app.State();
    switch (id) {
        case cmd::Undo:
            BringIntoView(*m_view);
            m_view->OnEditUndo();
            return;
        case cmd::Redo:
            BringIntoView(*m_view);
            m_view->OnEditRedo();
            return;
        case cmd::StartGameOver:
            BringIntoView(*m_view);
            m_view->OnStartOver();
            return;
        case cmd::AutoPlayAnimation:
            // Flips between 0 and 1; UpdateCommand shows any nonzero value as checked.
            record.m_autoPlayAnim ^= 1;
            return;
        case cmd::HelpContents:
            m_app.ShowHelp(CCorvaneApp::HelpPage::Contents, m_view);
            return;
        case cmd::HowToPlay:
            m_app.ShowHelp(CCorvaneApp::HelpPage::HowToPlay, m_view);
            return;
        case cmd::Hint:
            BringIntoView(*m_view);
            OnHint(*m_view, *m_solver, m_app);
            // The hint has to have run before the main frame is told, and there may be no main
            // frame.
            if (m_app.MainFrame())
                m_app.MainFrame()->TieSentenceToVerdict();
            return;
        case cmd::FourColourDeck: {
            persistence::ExtraSettings& extras = m_app.Extras();
            // The images are asked for the opposite of the stored setting first. The setting flips
            // and the games repaint when that succeeds; otherwise both stay, so the check mark
            // still matches the cards drawn.
            if (m_app.ImageSet().SetFourColour(extras.m_fourColour == 0)) {
                extras.m_fourColour ^= 1;
                m_app.RepaintAllGames();
            }
            return;
        }
        default:
            break;
    }
    // Stores a value instead of toggling, so choosing the checked item again leaves it checked.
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
            state.enabled = !m_view->IsDragging();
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
    // The three items have different values, so at most one of them is checked: a stored 2 checks
    // CloseAndBeginNew, a stored 0 none.
    if (const int value = AutoCloseValue(id))
        state.checked = record.m_autoCloseAction == value;
    else if (IsCardCommand(id))
        state.checked = IsCardCommandChecked(id, record);
}

bool DocumentCommands::HandlesCommand(int id) const {
    // Without a document the command is refused, which is what lets OnCommand use m_doc untested.
    return m_doc && id == cmd::AbortGame;
}

void DocumentCommands::OnCommand(int id) {
    if (id == cmd::AbortGame)
        m_doc->OnAbortGame();
}
