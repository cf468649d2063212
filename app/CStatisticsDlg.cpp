/*
 * Shows the game log as a sortable, filterable table with a summary and charts. The constructor
 * builds the widgets and asks the log for its rows; ShowRows then fills the model, charts and
 * summary and enables the buttons that need data. Deleting the log queues the deletion and reads
 * again through the same ShowRows path. OpenDeal stores a game number and accepts the dialog, so
 * the caller finds the choice in DealToOpen() after the dialog ends.
 */
#include "app/CStatisticsDlg.h"

#include <algorithm>

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include "app/CsvExport.h"
#include "app/GameLogTableModel.h"
#include "app/charts/ChartsModule.h"
#include "persistence/GameLog.h"
#include "persistence/GameLogDatabase.h"
#include "platform/MessageBox.h"
#include "platform/Module.h"

namespace {

using persistence::GameOutcome;

// What a window manager's frame may take beside the window, the width a chart at its smallest
// takes with the window's margins, and the table's width at its narrowest on a small screen.
constexpr int FRAME_ROOM = 16;
// Used twice in the constructor: taken off the screen's width to find what is left for the table,
// and added to the table's width for the dialog's first size.
constexpr int CHART_ROOM = 290;
constexpr int MIN_TABLE_WIDTH = 300;

// The filter's entries: every game, then each outcome.
const std::optional<GameOutcome> FILTERS[] = {std::nullopt, GameOutcome::Won,
                                              GameOutcome::LostByAbort, GameOutcome::LostByClosing,
                                              GameOutcome::Open};

// A share as the language writes it: "63%", "63 %".
QString Percent(int part, int whole) {
    // A whole of zero gives 0 instead of a division by zero. Multiplying by 100.0 first keeps the
    // sum in floating point: 2 of 3 is 66.67, shown without decimals as 67.
    return CStatisticsDlg::tr("%1%").arg(whole == 0 ? 0.0 : 100.0 * part / whole, 0, 'f', 0);
}

// The chart makers of the charts module, loaded at the first call; null when it cannot be.
const StatisticsChartMakers* ChartMakers() {
    using Entry = const StatisticsChartMakers* (*)();
    // The static is set once, so a failed load is remembered as well: later calls return null
    // without trying the module again.
    static const StatisticsChartMakers* const makers = [] {
        auto entry = reinterpret_cast<Entry>(
            platform::ResolveModuleEntry(CORVANE_CHARTS_MODULE, STATISTICS_CHARTS_ENTRY));
        return entry ? entry() : nullptr;
    }();
    return makers;
}

}  // namespace

CStatisticsDlg::CStatisticsDlg(persistence::GameLog* log, QWidget* parent)
    : QDialog(parent),
      m_log(log),
      m_model(new GameLogTableModel(this)),
      m_table(new QTableView),
      m_filter(new QComboBox),
      m_summary(new QLabel),
      m_charts(new QTabWidget),
      m_openDeal(new QPushButton(tr("&Open the deal"))),
      m_export(new QPushButton(tr("&Export to CSV..."))),
      m_delete(new QPushButton(tr("&Delete log..."))) {
    setWindowTitle(tr("Statistics"));
    setStyleSheet(QString::fromLatin1(platform::DIALOG_COLOURS));

    // The entries must keep the order of FILTERS, because the combo box index picks the outcome
    // directly from that array.
    m_filter->addItems(
        {tr("All games"), tr("Won"), tr("Lost by abort"), tr("Lost by closing"), tr("Still open")});
    auto* filterLabel = new QLabel(tr("&Show:"));
    filterLabel->setBuddy(m_filter);
    // Connected after addItems, so the automatic selection of the first entry does not call
    // SetFilter.
    connect(m_filter, &QComboBox::currentIndexChanged, this,
            [this](int index) { m_model->SetFilter(FILTERS[index]); });

    m_table->setModel(m_model);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->verticalHeader()->hide();
    // Fixed row heights and column widths: nothing measures 100,000 rows.
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_table->verticalHeader()->setDefaultSectionSize(m_table->fontMetrics().height() + 6);
    // The indicator is set before sorting is enabled, because enabling it sorts at once by the
    // column and order the header shows.
    m_table->horizontalHeader()->setSortIndicator(GameLogTableModel::Dealt, Qt::DescendingOrder);
    m_table->setSortingEnabled(true);
    // Each column as wide as its widest text, and its title with the sort arrow beside it.
    const char* const widest[GameLogTableModel::COLUMNS] = {"-00000000",
                                                            "2026-12-22 23:59",
                                                            "2026-12-22 23:59",
                                                            "lost by closing",
                                                            "Moves",
                                                            "000",
                                                            "Undos",
                                                            "10:00:00",
                                                            "Winnable",
                                                            "Shown"};
    for (int column = 0; column < GameLogTableModel::COLUMNS; ++column) {
        int width = m_table->fontMetrics().horizontalAdvance(QLatin1String(widest[column]));
        // The outcomes' words are as long as the language makes them.
        for (int i = 0; column == GameLogTableModel::Outcome && i < std::ssize(FILTERS); ++i) {
            if (FILTERS[i])
                width = std::max(width, m_table->fontMetrics().horizontalAdvance(
                                            GameLogTableModel::OutcomeText(*FILTERS[i])));
        }
        // The 12 pixels leave room around the text. The header's own hint wins where a translated
        // title is wider than the sample.
        m_table->setColumnWidth(
            column, std::max(width + 12, m_table->horizontalHeader()->sectionSizeHint(column)));
    }
    // A sort or a filter empties the selection without telling it.
    connect(m_table->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { m_openDeal->setEnabled(m_table->selectionModel()->hasSelection()); });
    // A model reset clears the selection without a selectionChanged signal, so the button has to
    // be disabled here too.
    connect(m_model, &QAbstractItemModel::modelReset, this,
            [this] { m_openDeal->setEnabled(false); });
    connect(m_table, &QTableView::doubleClicked, this,
            [this](const QModelIndex& index) { OpenDeal(index.row()); });

    auto* tableSide = new QWidget;
    auto* tableLayout = new QVBoxLayout(tableSide);
    tableLayout->setContentsMargins(0, 0, 0, 0);
    auto* filterRow = new QHBoxLayout;
    filterRow->addWidget(filterLabel);
    filterRow->addWidget(m_filter);
    filterRow->addStretch();
    tableLayout->addLayout(filterRow);
    tableLayout->addWidget(m_table);
    tableLayout->addWidget(m_summary);

    auto* splitter = new QSplitter;
    splitter->addWidget(tableSide);
    splitter->addWidget(m_charts);
    // The table keeps its columns in view; the charts take the rest.
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);
    int columnsWidth = 0;
    for (int column = 0; column < GameLogTableModel::COLUMNS; ++column)
        columnsWidth += m_table->columnWidth(column);
    // The columns, a vertical scroll bar and both frame edges together: at this width no column
    // needs horizontal scrolling. The column widths must already be set when this sum is taken.
    tableSide->setMinimumWidth(columnsWidth + m_table->verticalScrollBar()->sizeHint().width() +
                               2 * m_table->frameWidth());

    auto* close = new QPushButton(tr("Close"));
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_openDeal, &QPushButton::clicked, this, [this] {
        const QModelIndexList selected = m_table->selectionModel()->selectedRows();
        // With nothing selected the row is -1, which OpenDeal ignores.
        OpenDeal(selected.isEmpty() ? -1 : selected.front().row());
    });
    connect(m_export, &QPushButton::clicked, this, &CStatisticsDlg::Export);
    connect(m_delete, &QPushButton::clicked, this, &CStatisticsDlg::DeleteLog);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_openDeal);
    buttons->addWidget(m_export);
    buttons->addWidget(m_delete);
    buttons->addStretch();
    buttons->addWidget(close);

    // Installing the layout on the dialog makes it the parent of the splitter and buttons, which
    // were created without one and are deleted with it.
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(splitter, 1);
    layout->addLayout(buttons);
    // Room for the table and for a chart at its smallest, with a little to spare; on a screen
    // too narrow for that, the table gives up the width and scrolls its columns.
    const QRect room = (parent ? parent->screen() : screen())->availableGeometry();
    // If the columns need 900 pixels, a screen 1024 wide leaves 1024 - 16 - 290 = 718 for the
    // table, and one 500 wide would leave 194, raised to 300. The inner min keeps the lower bound
    // from exceeding the upper one, which std::clamp requires, when the columns need less than
    // 300.
    tableSide->setMinimumWidth(std::clamp(room.width() - FRAME_ROOM - CHART_ROOM,
                                          std::min(MIN_TABLE_WIDTH, tableSide->minimumWidth()),
                                          tableSide->minimumWidth()));
    resize(tableSide->minimumWidth() + CHART_ROOM, std::min(560, room.height() - FRAME_ROOM));

    // These wait for data: ShowRows enables export and delete, and a selected row enables opening
    // a deal. Without a log they stay disabled.
    for (QPushButton* button : {m_openDeal, m_export, m_delete})
        button->setEnabled(false);
    close->setDefault(true);
    if (m_log && m_log->Available()) {
        m_summary->setText(tr("Reading the log..."));
        // The constructor does not wait for the rows; the window can be shown with the reading
        // notice until the callback runs.
        m_log->ReadAll(
            this, [this](std::vector<persistence::GameLogRow> rows) { ShowRows(std::move(rows)); });
    } else {
        m_summary->setText(tr("No game log is kept in this run."));
    }
}

// Serves both the first read and the one after a deletion. The new rows are sorted by the column
// and order the header shows, so a choice the player has made survives the reload.
void CStatisticsDlg::ShowRows(std::vector<persistence::GameLogRow> rows) {
    m_model->SetRows(std::move(rows));
    m_table->sortByColumn(m_table->horizontalHeader()->sortIndicatorSection(),
                          m_table->horizontalHeader()->sortIndicatorOrder());
    ShowCharts();
    UpdateSummary();
    m_export->setEnabled(true);
    m_delete->setEnabled(!m_model->Rows().empty());
    emit Loaded();
}

void CStatisticsDlg::ShowCharts() {
    // Remembers the open tab so that a reload returns to it. On the first call there is no tab and
    // the index is -1, which the max at the end turns into 0.
    const int current = m_charts->currentIndex();
    while (m_charts->count() > 0) {
        QWidget* page = m_charts->widget(0);
        // removeTab takes the page out without deleting it, hence the separate delete; otherwise
        // old charts would pile up with each reload.
        m_charts->removeTab(0);
        delete page;
    }
    // Without the module a single page explains the absence, and the table and summary go on
    // working.
    const StatisticsChartMakers* charts = ChartMakers();
    if (!charts) {
        m_charts->addTab(new QLabel(tr("The charts cannot be shown: %1 is missing.")
                                        .arg(QLatin1String(CORVANE_CHARTS_MODULE))),
                         tr("&Charts"));
        return;
    }
    const auto& rows = m_model->Rows();
    m_charts->addTab(charts->winRate(rows), tr("&Win rate"));
    m_charts->addTab(charts->streaks(rows), tr("S&treaks"));
    m_charts->addTab(charts->moves(rows), tr("&Moves"));
    m_charts->setCurrentIndex(std::max(current, 0));
}

void CStatisticsDlg::UpdateSummary() {
    int won = 0;
    int open = 0;
    for (const persistence::GameLogRow& row : m_model->Rows()) {
        won += row.outcome == GameOutcome::Won ? 1 : 0;
        open += row.outcome == GameOutcome::Open ? 1 : 0;
    }
    const int games = static_cast<int>(m_model->Rows().size());
    // Lost games are what remains after won and open ones, so both kinds of loss count together.
    // With 10 games, 6 won and 1 open, 3 are lost and the share is 6 of 9, or 67 percent; open
    // games do not lower it.
    const int lost = games - won - open;
    // English names one game in a sentence of its own; the translations' plural forms
    // cover every other count.
    const QString counted = games == 1 ? tr("1 game") : tr("%n games", nullptr, games);
    // One arg call fills all five places together, so a percent sign in an inserted text cannot be
    // taken for a place marker.
    m_summary->setText(tr("%1: %2 won (%3 of those finished), %4 lost, %5 still open.")
                           .arg(counted, QString::number(won), Percent(won, won + lost),
                                QString::number(lost), QString::number(open)));
}

// The row is a position in the table as now sorted and filtered, not in the whole log.
// m_dealToOpen is set before accept() so that it is ready when the dialog's exec() returns;
// closing the window any other way leaves it empty.
void CStatisticsDlg::OpenDeal(int row) {
    if (row < 0 || row >= m_model->rowCount())
        return;
    m_dealToOpen = m_model->RowAt(row).gameNumber;
    accept();
}

bool CStatisticsDlg::ExportTo(const QString& path) {
    return ExportGameLogCsv(this, m_model->Rows(), path);
}

void CStatisticsDlg::Export() {
    const QString path = QFileDialog::getSaveFileName(
        this, tr("Export to CSV"), QDir::home().filePath(QStringLiteral("corvane-games.csv")),
        tr("Comma-separated values (*.csv)"));
    // An empty path means the player cancelled the file dialog.
    if (!path.isEmpty())
        ExportTo(path);
}

// m_log is used unchecked: the button that leads here is enabled by ShowRows alone, which runs on
// rows read from a log.
void CStatisticsDlg::DeleteLog() {
    if (platform::ShowMessageBox(
            tr("Delete the log of every game? The score history stays as it is.").toStdString(),
            platform::MessageButtons::OkCancel,
            platform::MessageIcon::Question) != platform::MessageResult::Ok)
        return;
    m_log->Queue([](persistence::GameLogDatabase& db) { return db.DeleteAll(); });
    // Emitted between the deletion and the new read, so open games that a listener queues again
    // during the signal are among the rows read back.
    emit LogDeleted();
    m_log->ReadAll(
        this, [this](std::vector<persistence::GameLogRow> rows) { ShowRows(std::move(rows)); });
}
