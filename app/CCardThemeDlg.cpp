/*
 * Lets the player pick a card theme from a list of preview strips. Previews already in the cache
 * are listed at once; the others are drawn by worker threads and added on the dialog's own thread
 * as they arrive. An order number kept in each item puts a late preview in its right place.
 * Chosen() then reads the selected theme back from the item's data.
 */
#include "app/CCardThemeDlg.h"

#include <QCoreApplication>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QThread>
#include <QtConcurrent/QtConcurrentMap>

#include <algorithm>

#include "app/DialogUnits.h"
#include "view/ThemePreviewCache.h"

namespace {

constexpr int THEME_ROLE = Qt::UserRole;
constexpr int LAYOUT_ROLE = Qt::UserRole + 1;
constexpr int ORDER_ROLE = Qt::UserRole + 2;  // the built-in pictures first, then as found

}  // namespace

// The dialog keeps a reference to the cache, which must outlive it. The pixel ratio is read once,
// so that drawing and cache look-ups use the same value throughout.
CCardThemeDlg::CCardThemeDlg(const QString& current, ThemePreviewCache& kept, QWidget* owner)
    : QDialog(owner), m_current(current), m_kept(kept), m_ratio(devicePixelRatioF()) {
    setWindowTitle(tr("Card Theme"));
    const DialogUnits units = DialogUnits::Prepare(*this, 320, 260);

    m_list = new QListWidget(this);
    m_list->setGeometry(units.Rect(7, 7, 306, 210));
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setIconSize(QSize(5 * PREVIEW_CARD_WIDTH + 24, PREVIEW_CARD_HEIGHT));
    m_list->setSpacing(2);
    connect(m_list, &QListWidget::itemDoubleClicked, this, &QDialog::accept);

    m_searching = new QLabel(tr("Looking for card themes…"), this);
    m_searching->setGeometry(units.Rect(7, 222, 306, 12));

    auto* ok = new QPushButton(tr("OK"), this);
    ok->setGeometry(units.Rect(104, 240, 50, 14));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* cancel = new QPushButton(tr("Cancel"), this);
    cancel->setGeometry(units.Rect(166, 240, 50, 14));
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    // The empty file marks the built-in cards: Chosen() and the tooltip both go by it.
    const CardTheme builtIn{QStringLiteral("Corvane"), {}, CardTheme::Layout::Kde};
    if (m_kept.Find(builtIn, m_ratio) == nullptr)
        m_kept.Keep(MakeThemePreview(builtIn, m_ratio), m_ratio);
    Add(*m_kept.Find(builtIn, m_ratio), 0);
    const ThemeSearch search = FindCardThemes(ThemeDataFolders());
    std::vector<CardTheme> toDraw;
    for (int i = 0; i < static_cast<int>(search.themes.size()); ++i) {
        if (const ThemePreview* preview = m_kept.Find(search.themes[i], m_ratio)) {
            Add(*preview, i + 1);
        } else {
            toDraw.push_back(search.themes[i]);
            // Result numbers count only the themes to draw, so their places in the full list are
            // kept alongside. With three themes and the second one cached, this holds 1 and 3, and
            // result 1 goes to order 3.
            m_drawnOrder.push_back(i + 1);
        }
    }
    // No work is started in this case, so no finished signal would come to hide the searching
    // label.
    if (toDraw.empty()) {
        AllListed();
        return;
    }
    connect(&m_previews, &QFutureWatcher<ThemePreview>::resultReadyAt, this, [this](int index) {
        const ThemePreview preview = m_previews.resultAt(index);
        m_kept.Keep(preview, m_ratio);
        Add(preview, m_drawnOrder[index]);
    });
    connect(&m_previews, &QFutureWatcher<ThemePreview>::finished, this, &CCardThemeDlg::AllListed);
    // Half the processor's threads, but at least one: 8 gives 4, and 1 gives 1.
    m_workers.setMaxThreadCount(std::max(1, QThread::idealThreadCount() / 2));
    // Set after both connections, so that no early result is missed. The worker function captures
    // only a copy of the ratio and doesn't touch the dialog.
    m_previews.setFuture(QtConcurrent::mapped(
        &m_workers, toDraw,
        [ratio = m_ratio](const CardTheme& theme) { return MakeThemePreview(theme, ratio); }));
}

CCardThemeDlg::~CCardThemeDlg() {
    // Cancelling drops the previews not yet begun; one being drawn can't be interrupted, so it is
    // waited for before the thread pool goes.
    m_previews.cancel();
    m_previews.waitForFinished();
}

void CCardThemeDlg::Add(const ThemePreview& preview, int order) {
    // A theme that was left out gets no row, though its preview has been put in the cache by then.
    if (!preview.leftOut.isEmpty())
        return;
    auto* item = new QListWidgetItem(QIcon(QPixmap::fromImage(preview.strip)), preview.theme.name);
    item->setData(THEME_ROLE, preview.theme.file);
    item->setData(LAYOUT_ROLE, static_cast<int>(preview.theme.layout));
    item->setData(ORDER_ROLE, order);
    item->setToolTip(preview.theme.file.isEmpty() ? tr("The built-in cards") : preview.theme.file);
    // The previews are ready in any order; the list keeps the order they were found in.
    int row = m_list->count();
    // Walks back past the items of higher order. With 0, 2 and 5 listed, order 3 goes in at row 2,
    // before the 5.
    while (row > 0 && m_list->item(row - 1)->data(ORDER_ROLE).toInt() > order)
        --row;
    m_list->insertItem(row, item);
    if (preview.theme.file == m_current)
        m_list->setCurrentItem(item);
}

// Scrolls only now, since previews arriving earlier could still push the selected row away.
void CCardThemeDlg::AllListed() {
    m_searching->hide();
    if (m_list->currentItem())
        m_list->scrollToItem(m_list->currentItem());
}

// An empty theme stands for the built-in cards, and is also the answer when nothing is selected.
CardTheme CCardThemeDlg::Chosen() const {
    const QListWidgetItem* item = m_list->currentItem();
    if (item == nullptr || item->data(THEME_ROLE).toString().isEmpty())
        return {};
    return {item->text(), item->data(THEME_ROLE).toString(),
            static_cast<CardTheme::Layout>(item->data(LAYOUT_ROLE).toInt())};
}

// Waiting for the workers isn't enough, because their results reach the watcher as posted events.
// Sending these at once runs Add and AllListed before this returns, without a turn of the event
// loop.
void CCardThemeDlg::WaitForThemes() {
    m_previews.waitForFinished();
    QCoreApplication::sendPostedEvents(&m_previews);
}

void CCardThemeDlg::showEvent(QShowEvent* event) {
    CentreOverOwner(*this);
    QDialog::showEvent(event);
    // Puts the keyboard on the list, so that the arrow keys choose a theme straight away.
    m_list->setFocus();
}
