#include "app/CMainFrame.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include "app/AppIcons.h"
#include "app/CChildFrame.h"
#include "app/CCorvaneApp.h"
#include "app/CMoreWindowsDlg.h"
#include "app/CommandIds.h"
#include "app/MdiConventions.h"
#include "app/MenuItemText.h"
#include "app/TileWindows.h"
#include "game/CCorvaneDoc.h"
#include "persistence/Placement.h"
#include "persistence/ProfileSections.h"
#include "persistence/ScoreHistory.h"
#include "platform/ProfileStore.h"
#include "platform/WindowPlacementQt.h"
#include "view/SolverService.h"

namespace {

const QString MAIN_TITLE = QStringLiteral("Corvane Solitaire");

// The toolbar, left to right: a command with its image number, or a separator (-1).
struct ToolbarEntry {
    int id;
    int image;
};
constexpr ToolbarEntry TOOLBAR[] = {
    {cmd::NewGame, 0},  {0, -1}, {cmd::Undo, 1},  {cmd::Redo, 2}, {0, -1}, {cmd::Sound, 3},
    {cmd::AutoPlay, 4}, {0, -1}, {cmd::About, 5},
};

constexpr int MINIMISED_WIDTH = 160;
constexpr size_t LISTED_WINDOWS = 9;

}  // namespace

CMainFrame::CMainFrame(CCorvaneApp& app) : m_app(app) {
    persistence::ReadPlacement(m_app.Profile(), persistence::GENERAL_SECTION, m_placement);
}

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
    connect(m_mdiArea, &QMdiArea::subWindowActivated, this, [this] { OnActiveGameChanged(); });
    InstallWindowKeys(*this, *m_mdiArea);

    CreateActions();
    m_noGameMenus = BuildMenus(NoGameMenu());
    m_gameMenus = BuildMenus(GameMenu());
    if (!CreateToolBar() || !CreateStatusBar())
        return false;
    ShowMenus(false);
    m_router.UpdateAll();
    return true;
}

void CMainFrame::CreateActions() {
    for (int id : AllCommandIds())
        m_router.AddCommand(id, QString::fromUtf8(CommandPrompt(id)), IsCheckCommand(id));
    std::map<int, QList<QKeySequence>> keys;
    for (const Accelerator& accelerator : Accelerators())
        keys[accelerator.id].append(accelerator.keys);
    for (const auto& [id, sequences] : keys)
        m_router.SetShortcuts(id, sequences);
    m_router.AttachShortcuts(*this);
}

std::vector<QMenu*> CMainFrame::BuildMenus(const std::vector<MenuDef>& menus) {
    std::vector<QMenu*> built;
    for (const MenuDef& def : menus) {
        auto* menu = new QMenu(QString::fromUtf8(def.title), this);
        FillMenu(*menu, def.items);
        connect(menu, &QMenu::aboutToShow, this, [this] { m_router.UpdateAll(); });
        // The idle text comes back when a menu closes.
        connect(menu, &QMenu::aboutToHide, this,
                [this] { SetStatusText(QString::fromUtf8(READY_TEXT)); });
        if (def.title == std::string_view("&Window")) {
            m_windowMenu = menu;
            connect(menu, &QMenu::aboutToShow, this, [this, menu] { RebuildWindowList(*menu); });
        }
        built.push_back(menu);
    }
    return built;
}

void CMainFrame::FillMenu(QMenu& menu, const std::vector<MenuItem>& items) {
    for (const MenuItem& item : items) {
        switch (item.kind) {
            case MenuItem::Separator:
                menu.addSeparator();
                break;
            case MenuItem::Submenu: {
                QMenu* submenu = menu.addMenu(QString::fromUtf8(item.text));
                FillMenu(*submenu, item.items);
                break;
            }
            case MenuItem::Command:
                menu.addAction(m_router.Action(item.id));
                break;
        }
    }
}

void CMainFrame::ShowMenus(bool gameMenu) {
    if (m_menusShown && gameMenu == m_showsGameMenu)
        return;
    m_menusShown = true;
    m_showsGameMenu = gameMenu;
    // One action serves both menus; its text is the item's text in the menu now shown.
    const std::vector<MenuDef>& defs = gameMenu ? GameMenu() : NoGameMenu();
    const auto setTexts = [this](const std::vector<MenuItem>& items, const auto& self) -> void {
        for (const MenuItem& item : items) {
            if (item.kind == MenuItem::Command) {
                QAction* action = m_router.Action(item.id);
                action->setText(ActionText(item.text, action->shortcut()));
            }
            self(item.items, self);
        }
    };
    for (const MenuDef& def : defs)
        setTexts(def.items, setTexts);
    menuBar()->clear();
    for (QMenu* menu : gameMenu ? m_gameMenus : m_noGameMenus)
        menuBar()->addMenu(menu);
}

bool CMainFrame::CreateToolBar() {
    const std::vector<QIcon> icons = ToolbarIcons();
    if (icons.size() != 6)
        return false;
    m_toolBar = new QToolBar(this);
    m_toolBar->setObjectName(QStringLiteral("toolbar"));
    m_toolBar->setMovable(false);
    m_toolBar->setFloatable(false);
    m_toolBar->setIconSize(QSize(16, 15));
    m_toolBar->toggleViewAction()->setEnabled(false);
    setContextMenuPolicy(Qt::NoContextMenu);
    addToolBar(Qt::TopToolBarArea, m_toolBar);
    for (const ToolbarEntry& entry : TOOLBAR) {
        if (entry.image < 0) {
            m_toolBar->addSeparator();
            continue;
        }
        QAction* action = m_router.Action(entry.id);
        action->setIcon(icons[static_cast<size_t>(entry.image)]);
        action->setIconVisibleInMenu(false);
        m_toolBar->addAction(action);
        // No tool tips and no status-line prompts on the buttons.
        if (QWidget* button = m_toolBar->widgetForAction(action))
            button->installEventFilter(this);
    }
    return true;
}

bool CMainFrame::CreateStatusBar() {
    m_statusPane = new QLabel(QString::fromUtf8(READY_TEXT));
    m_statusPane->setObjectName(QStringLiteral("statusPane"));
    m_statusPane->setTextInteractionFlags(Qt::NoTextInteraction);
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
    return true;
}

bool CMainFrame::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ToolTip || event->type() == QEvent::StatusTip ||
        event->type() == QEvent::WhatsThis)
        return true;
    return QMainWindow::eventFilter(watched, event);
}

bool CMainFrame::event(QEvent* event) {
    if (event->type() == QEvent::StatusTip) {
        // An empty prompt empties the pane while a menu is open; once it has closed, the
        // idle text is back.
        const QString tip = static_cast<QStatusTipEvent*>(event)->tip();
        if (tip.isEmpty() && !QApplication::activePopupWidget())
            SetStatusText(QString::fromUtf8(READY_TEXT));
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

void CMainFrame::TieSentenceToVerdict() {
    CChildFrame* active = ActiveGameWindow();
    if (active && active->Solver())
        m_gameSentence.Said(active, StatusText(), active->Solver()->Text());
}

QString CMainFrame::StatusText() const {
    return m_statusPane ? m_statusPane->text() : QString();
}

std::vector<CChildFrame*> CMainFrame::GameWindows() const {
    std::vector<CChildFrame*> frames;
    if (!m_mdiArea)
        return frames;
    for (QMdiSubWindow* window : m_mdiArea->subWindowList(QMdiArea::CreationOrder)) {
        auto* frame = qobject_cast<CChildFrame*>(window);
        if (frame && !frame->IsDestroyed())
            frames.push_back(frame);
    }
    return frames;
}

CChildFrame* CMainFrame::ActiveGameWindow() const {
    if (!m_mdiArea)
        return nullptr;
    auto* frame = qobject_cast<CChildFrame*>(m_mdiArea->currentSubWindow());
    if (frame && !frame->IsDestroyed() && frame->isVisible())
        return frame;
    return nullptr;
}

void CMainFrame::AddGameWindow(CChildFrame& frame) {
    m_mdiArea->addSubWindow(&frame);
}

void CMainFrame::OnActiveGameChanged() {
    if (m_gameWindowBatch)
        return;
    ShowMenus(!GameWindows().empty());
    UpdateTitle();
    UpdateVerdictPane();
    m_router.UpdateAll();
}

void CMainFrame::EndGameWindowBatch() {
    m_gameWindowBatch = false;
    OnActiveGameChanged();
}

void CMainFrame::UpdateVerdictPane() {
    if (!m_verdictPane)
        return;
    const CChildFrame* active = ActiveGameWindow();
    const SolverService* solver = active ? active->Solver() : nullptr;
    if (m_gameSentence.Outlived(StatusText(), active, solver ? solver->Text() : QString()))
        SetStatusText(QString::fromUtf8(READY_TEXT));
    const bool shown = solver && m_app.Extras().m_showVerdict != 0;
    if (shown)
        m_verdictPane->setText(solver->Text());
    m_verdictPane->setVisible(shown);
}

void CMainFrame::UpdateTitle() {
    const CChildFrame* active = ActiveGameWindow();
    m_title = active ? MAIN_TITLE + QStringLiteral(" - ") +
                           QString::fromStdString(active->Document().GetTitle())
                     : MAIN_TITLE;
    setWindowTitle(m_title);
}

void CMainFrame::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowTitleChange && !m_title.isEmpty() &&
        windowTitle() != m_title)
        setWindowTitle(m_title);
}

void CMainFrame::RebuildWindowList(QMenu& menu) {
    for (QAction* action : m_windowListActions) {
        menu.removeAction(action);
        delete action;
    }
    m_windowListActions.clear();
    const std::vector<CChildFrame*> frames = GameWindows();
    if (frames.empty())
        return;
    m_windowListActions.push_back(menu.addSeparator());
    const CChildFrame* active = ActiveGameWindow();
    // The first nine by number; the rest through the list dialog.
    for (size_t i = 0; i < std::min<size_t>(frames.size(), LISTED_WINDOWS); ++i) {
        CChildFrame* frame = frames[i];
        const QString title = QString::fromStdString(frame->Document().GetTitle());
        QAction* action = menu.addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(title));
        action->setCheckable(true);
        action->setChecked(frame == active);
        action->setStatusTip(QString::fromUtf8(ACTIVATE_WINDOW_PROMPT));
        connect(action, &QAction::triggered, this, [this, frame] { ActivateListed(frame); });
        m_windowListActions.push_back(action);
    }
    if (frames.size() > LISTED_WINDOWS) {
        QAction* more = menu.addAction(QStringLiteral("&More Windows..."));
        more->setStatusTip(QString::fromUtf8(ACTIVATE_WINDOW_PROMPT));
        connect(more, &QAction::triggered, this, [this] { ChooseFromAllWindows(); });
        m_windowListActions.push_back(more);
    }
}

void CMainFrame::ActivateListed(CChildFrame* frame) {
    const std::vector<CChildFrame*> frames = GameWindows();
    if (std::find(frames.begin(), frames.end(), frame) != frames.end())
        ActivateFromList(*m_mdiArea, *frame);
}

void CMainFrame::ChooseFromAllWindows() {
    const std::vector<CChildFrame*> frames = GameWindows();
    QStringList titles;
    int current = 0;
    for (CChildFrame* frame : frames) {
        if (frame == ActiveGameWindow())
            current = static_cast<int>(titles.size());
        titles.append(QString::fromStdString(frame->Document().GetTitle()));
    }
    CMoreWindowsDlg dialog(titles, current, this);
    if (dialog.exec() == QDialog::Accepted && dialog.Chosen() >= 0)
        ActivateListed(frames[static_cast<size_t>(dialog.Chosen())]);
}

void CMainFrame::Cascade() {
    // Each window a title bar lower and to the right of the one before, keeping its size;
    // the active one comes last, on top.
    std::vector<CChildFrame*> frames = GameWindows();
    CChildFrame* active = ActiveGameWindow();
    std::stable_partition(frames.begin(), frames.end(),
                          [active](CChildFrame* f) { return f != active; });
    const int step = style()->pixelMetric(QStyle::PM_TitleBarHeight) + 4;
    int offset = 0;
    for (CChildFrame* frame : frames) {
        if (frame->isMinimized())
            continue;
        if (frame->isMaximized())
            frame->showNormal();
        frame->move(offset, offset);
        frame->raise();
        offset += step;
    }
    if (active)
        m_mdiArea->setActiveSubWindow(active);
}

void CMainFrame::Tile() {
    CChildFrame* active = ActiveGameWindow();
    std::vector<QMdiSubWindow*> windows;
    for (QMdiSubWindow* window : m_mdiArea->subWindowList(QMdiArea::StackingOrder)) {
        auto* frame = qobject_cast<CChildFrame*>(window);
        if (frame && !frame->IsDestroyed())
            windows.insert(windows.begin(), frame);
    }
    TileHorizontally(*m_mdiArea, windows);
    ArrangeIcons();
    if (active)
        m_mdiArea->setActiveSubWindow(active);
}

void CMainFrame::ArrangeIcons() {
    // Lines the minimised game windows up along the bottom, left to right, row over row.
    const QRect area = m_mdiArea->viewport()->rect();
    int x = 0;
    int y = area.bottom() + 1;
    for (CChildFrame* frame : GameWindows()) {
        if (!frame->isMinimized())
            continue;
        const QSize size = frame->size();
        if (x == 0)
            y -= size.height();
        if (x > 0 && x + std::min(size.width(), MINIMISED_WIDTH) > area.width()) {
            x = 0;
            y -= size.height();
        }
        frame->move(x, y);
        x += size.width();
    }
}

bool CMainFrame::HandlesCommand(int id) const {
    switch (id) {
        case cmd::ClearScoreHistory:
        case cmd::HelpContents:
        case cmd::HowToPlay:
        case cmd::Cascade:
        case cmd::Tile:
        case cmd::ArrangeIcons:
            return true;
        default:
            return false;
    }
}

void CMainFrame::OnCommand(int id) {
    switch (id) {
        case cmd::ClearScoreHistory:
            persistence::ClearScoreHistory(m_app.State());
            break;
        case cmd::HelpContents:
            m_app.ShowHelp(CCorvaneApp::HelpPage::Contents, this);
            break;
        case cmd::HowToPlay:
            m_app.ShowHelp(CCorvaneApp::HelpPage::HowToPlay, this);
            break;
        case cmd::Cascade:
            Cascade();
            break;
        case cmd::Tile:
            Tile();
            break;
        case cmd::ArrangeIcons:
            ArrangeIcons();
            break;
        default:
            break;
    }
}

void CMainFrame::UpdateCommand(int id, platform::CommandState& state) {
    if (id == cmd::Cascade || id == cmd::Tile || id == cmd::ArrangeIcons)
        state.enabled = !GameWindows().empty();
}

void CMainFrame::closeEvent(QCloseEvent* event) {
    // The exit writes the profile once: this placement, every saved game and, last, the
    // settings at the application object's end.
    m_app.Profile().BeginBatch();
    platform::WindowPlacement placement;
    if (platform::GetWindowPlacement(*this, placement))
        persistence::StorePlacement(m_app.Profile(), persistence::GENERAL_SECTION, placement);
    // Every game closes without a question: an unfinished one is saved. The window goes
    // with them, so what it shows is not brought up to date any more.
    BeginGameWindowBatch();
    for (CChildFrame* frame : GameWindows())
        frame->Document().OnCloseDocument();
    event->accept();
}
