/*
 * Builds the main window over the commands already in the router, then keeps menus, title, verdict
 * pane and command states in step with the active game window. The MDI area's activation signal
 * leads to OnActiveGameChanged, which refreshes these in turn unless a batch is open. Menu prompts
 * reach the status pane through event(), and the idle text returns when a menu closes or a
 * sentence tied to a verdict no longer fits. OnCreate has to run before AddGameWindow or MdiArea,
 * because the constructor leaves the MDI area null.
 */
#include "app/CMainFrame.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QToolBar>

#include "app/AppIcons.h"
#include "app/CChildFrame.h"
#include "app/CommandTable.h"
#include "app/MainFrameHost.h"
#include "app/MainMenus.h"
#include "app/MdiConventions.h"
#include "view/StatusSentences.h"
#include "app/WindowListMenu.h"
#include "game/CCorvaneDoc.h"
#include "verdict/SolverService.h"

CMainFrame::CMainFrame(MainFrameHost& host) : m_host(host) {}

// Left to the base class, the frames would be deleted after m_router and m_menus, since members
// are destroyed before QWidget deletes its children.
CMainFrame::~CMainFrame() {
    // The game windows go first: their views still reach the application while they go.
    for (CChildFrame* frame : findChildren<CChildFrame*>())
        delete frame;
}

bool CMainFrame::OnCreate() {
    UpdateTitle();
    setWindowIcon(ProgramIcon());
    m_mdiArea = new QMdiArea(this);
    m_mdiArea->setBackground(QColor(128, 128, 128));
    setCentralWidget(m_mdiArea);
    // The slot uses m_menus without a null check, so no game window may be added until the menus
    // below exist.
    connect(m_mdiArea, &QMdiArea::subWindowActivated, this, [this] { OnActiveGameChanged(); });
    InstallWindowKeys(*this, *m_mdiArea);

    m_router.AttachShortcuts(*this);
    m_menus = std::make_unique<MainMenus>(*this, m_router);
    for (QMenu* menu : m_menus->TopMenus()) {
        // The idle text comes back when a menu closes.
        connect(menu, &QMenu::aboutToHide, this,
                [this] { SetStatusText(ShownStatus(READY_TEXT)); });
    }
    new WindowListMenu(*m_menus->WindowMenu(), *m_mdiArea, *this);
    m_toolBar = BuildToolBar(*this, m_router, *this);
    if (!m_toolBar)
        return false;
    CreateStatusBar();
    m_menus->Show(false);
    m_router.RefreshAll();
    return true;
}

void CMainFrame::CreateStatusBar() {
    m_statusPane = new QLabel(ShownStatus(READY_TEXT));
    m_statusPane->setObjectName(QStringLiteral("statusPane"));
    m_statusPane->setTextInteractionFlags(Qt::NoTextInteraction);
    // Stretch 1 gives the prompt pane the spare width, while the permanent verdict pane keeps to
    // the right.
    statusBar()->addWidget(m_statusPane, 1);
    // Wide enough for its longest text, so that it does not push the pane beside it about.
    m_verdictPane = new QLabel;
    m_verdictPane->setObjectName(QStringLiteral("verdictPane"));
    m_verdictPane->setTextInteractionFlags(Qt::NoTextInteraction);
    m_verdictPane->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_verdictPane->setMinimumWidth(
        m_verdictPane->fontMetrics().horizontalAdvance(QStringLiteral("Lost at move 8888")));
    m_verdictPane->hide();
    statusBar()->addPermanentWidget(m_verdictPane);
    statusBar()->setSizeGripEnabled(true);
}

bool CMainFrame::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ToolTip || event->type() == QEvent::StatusTip ||
        event->type() == QEvent::WhatsThis)
        return true;
    return QMainWindow::eventFilter(watched, event);
}

// A status tip is consumed here because QMainWindow would show it as a temporary message, which
// hides ordinary status bar widgets such as m_statusPane.
bool CMainFrame::event(QEvent* event) {
    if (event->type() == QEvent::StatusTip) {
        // An empty prompt empties the pane while a menu is open; once it has closed, the
        // idle text is back.
        const QString tip = static_cast<QStatusTipEvent*>(event)->tip();
        if (tip.isEmpty() && !QApplication::activePopupWidget())
            SetStatusText(ShownStatus(READY_TEXT));
        else
            SetStatusText(tip);
        return true;
    }
    return QMainWindow::event(event);
}

void CMainFrame::SetStatusText(const QString& text) {
    if (m_statusPane)
        m_statusPane->setText(text);
}

// Reads the sentence back from the pane, so set the status text first. UpdateVerdictPane later
// compares the stored text and verdict with the current ones.
void CMainFrame::TieSentenceToVerdict(CChildFrame& game) {
    if (game.Solver())
        m_gameSentence.Said(&game, StatusText(), game.Solver()->VerdictText());
}

QString CMainFrame::StatusText() const {
    return m_statusPane ? m_statusPane->text() : QString();
}

bool CMainFrame::ShowsGameMenu() const {
    return m_menus && m_menus->ShowsGameMenus();
}

std::vector<CChildFrame*> CMainFrame::GameWindows() const {
    return m_mdiArea ? GameWindowsIn(*m_mdiArea) : std::vector<CChildFrame*>();
}

CChildFrame* CMainFrame::ActiveGameWindow() const {
    return m_mdiArea ? ActiveGameWindowIn(*m_mdiArea) : nullptr;
}

void CMainFrame::AddGameWindow(CChildFrame& frame) {
    m_mdiArea->addSubWindow(&frame);
}

void CMainFrame::OnActiveGameChanged() {
    if (m_gameWindowBatch)
        return;
    m_menus->Show(!GameWindows().empty());
    UpdateTitle();
    UpdateVerdictPane();
    m_router.SourceChanged(ACTIVE_GAME);
}

// The flag is cleared first; otherwise OnActiveGameChanged would return at once and the postponed
// switch would be lost.
void CMainFrame::EndGameWindowBatch() {
    m_gameWindowBatch = false;
    OnActiveGameChanged();
}

void CMainFrame::UpdateVerdictPane() {
    if (!m_verdictPane)
        return;
    const CChildFrame* active = ActiveGameWindow();
    const SolverService* solver = active ? active->Solver() : nullptr;
    // Checked before the pane's visibility is decided, so an outdated sentence goes even when the
    // player has hidden the verdict.
    if (m_gameSentence.Outlived(StatusText(), active, solver ? solver->VerdictText() : QString()))
        SetStatusText(ShownStatus(READY_TEXT));
    const bool shown = solver && m_host.ShowsVerdict();
    if (shown)
        m_verdictPane->setText(solver->Text());
    m_verdictPane->setVisible(shown);
}

// Writes the pane without touching any solver; the next UpdateVerdictPane replaces the text or
// hides the pane.
void CMainFrame::ShowVerdictThinking() {
    if (!m_verdictPane || !m_host.ShowsVerdict())
        return;
    m_verdictPane->setText(SolverService::ThinkingText());
    m_verdictPane->show();
}

void CMainFrame::UpdateTitle() {
    const CChildFrame* active = ActiveGameWindow();
    const QString main = tr("Corvane Solitaire");
    // m_title must change before setWindowTitle, which triggers changeEvent at once: with the old
    // value still stored, that handler would put the old title back.
    m_title = active ? main + QStringLiteral(" - ") + GameTitle(active->Document()) : main;
    setWindowTitle(m_title);
}

void CMainFrame::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // Setting the title here sends another change event, but by then both titles are equal, so the
    // recursion stops after one step.
    if (event->type() == QEvent::WindowTitleChange && !m_title.isEmpty() &&
        windowTitle() != m_title)
        setWindowTitle(m_title);
}

void CMainFrame::closeEvent(QCloseEvent* event) {
    m_host.OnMainWindowClose();
    event->accept();
}
