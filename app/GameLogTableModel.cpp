/*
 * Answers a Qt view's questions about the game log from rows that stay where SetRows put them. A
 * view's row number goes through m_visible to an index into m_rows, and data takes that path
 * through RowAt. SetRows, SetFilter and sort change the indices between beginResetModel and
 * endResetModel, and each calls Refilter last because m_visible is derived from m_order and
 * m_filter.
 */
#include "app/GameLogTableModel.h"

#include <algorithm>
#include <numeric>

#include <QDateTime>

namespace {

QString LocalTime(const std::optional<int64_t>& seconds) {
    if (!seconds)
        return {};
    return QDateTime::fromSecsSinceEpoch(*seconds).toString(QStringLiteral("yyyy-MM-dd hh:mm"));
}

QString Duration(int64_t seconds) {
    // 3725 seconds give 1:02:05 and 65 seconds give 1:05: the leading part is not padded, the
    // later ones are padded to two digits.
    const int64_t h = seconds / 3600;
    const int64_t m = seconds / 60 % 60;
    const int64_t s = seconds % 60;
    return h > 0 ? QStringLiteral("%1:%2:%3")
                       .arg(h)
                       .arg(m, 2, 10, QChar('0'))
                       .arg(s, 2, 10, QChar('0'))
                 : QStringLiteral("%1:%2").arg(m).arg(s, 2, 10, QChar('0'));
}

// What a column sorts by; an unknown time sorts before every known one.
int64_t SortKey(const persistence::GameLogRow& row, int column) {
    switch (column) {
        case GameLogTableModel::Number:
            return row.gameNumber;
        case GameLogTableModel::Dealt:
            return row.dealtAt.value_or(INT64_MIN);
        case GameLogTableModel::Ended:
            return row.endedAt.value_or(INT64_MIN);
        case GameLogTableModel::Outcome:
            return static_cast<int64_t>(row.outcome);
        case GameLogTableModel::Moves:
            return row.moves;
        case GameLogTableModel::Par:
            // An unknown par counts as -1, so it comes before a par of 0 in ascending order.
            return row.par.value_or(-1);
        case GameLogTableModel::Undos:
            return row.undos;
        case GameLogTableModel::TimePlayed:
            return row.secondsPlayed;
        case GameLogTableModel::Winnable:
            return row.provenWinnable ? 1 : 0;
        case GameLogTableModel::Shown:
            return row.shown ? 1 : 0;
        default:
            return row.id;
    }
}

}  // namespace

GameLogTableModel::GameLogTableModel(QObject* parent) : QAbstractTableModel(parent) {}

void GameLogTableModel::SetRows(std::vector<persistence::GameLogRow> rows) {
    beginResetModel();
    m_rows = std::move(rows);
    m_order.resize(m_rows.size());
    // The rows start in the order given, so an earlier sort is dropped, while the filter stays in
    // force.
    std::iota(m_order.begin(), m_order.end(), 0);
    m_visible = m_order;
    Refilter();
    endResetModel();
}

void GameLogTableModel::SetFilter(std::optional<persistence::GameOutcome> outcome) {
    beginResetModel();
    m_filter = outcome;
    Refilter();
    endResetModel();
}

// Walking m_order lets the visible rows inherit its order: with m_order 2, 0, 1 and row 0 filtered
// out, m_visible becomes 2, 1. No signal is sent from here, so the caller must hold the model
// reset open around it.
void GameLogTableModel::Refilter() {
    m_visible.clear();
    for (const int i : m_order) {
        if (!m_filter || m_rows[static_cast<size_t>(i)].outcome == *m_filter)
            m_visible.push_back(i);
    }
}

// row counts visible rows and is not checked here: it must lie from 0 to rowCount() - 1, which
// data makes sure of before it asks.
const persistence::GameLogRow& GameLogTableModel::RowAt(int row) const {
    return m_rows[static_cast<size_t>(m_visible[static_cast<size_t>(row)])];
}

int GameLogTableModel::rowCount(const QModelIndex& parent) const {
    // The table is flat: a valid parent is a cell, and a cell has no children.
    return parent.isValid() ? 0 : static_cast<int>(m_visible.size());
}

int GameLogTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : COLUMNS;
}

QVariant GameLogTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const persistence::GameLogRow& row = RowAt(index.row());
    if (role == Qt::TextAlignmentRole) {
        const bool numeric = index.column() == Number || index.column() == Moves ||
                             index.column() == Par || index.column() == Undos ||
                             index.column() == TimePlayed;
        return QVariant::fromValue(Qt::AlignVCenter | (numeric ? Qt::AlignRight : Qt::AlignLeft));
    }
    if (role != Qt::DisplayRole)
        return {};
    switch (index.column()) {
        case Number:
            return row.gameNumber;
        case Dealt:
            return LocalTime(row.dealtAt);
        case Ended:
            return LocalTime(row.endedAt);
        case Outcome:
            return OutcomeText(row.outcome);
        case Moves:
            return row.moves;
        case Par:
            return row.par ? QVariant(*row.par) : QVariant(QString());
        case Undos:
            return row.undos;
        case TimePlayed:
            return Duration(row.secondsPlayed);
        case Winnable:
            return row.provenWinnable ? tr("yes") : QString();
        case Shown:
            return row.shown ? tr("yes") : QString();
        default:
            return {};
    }
}

QVariant GameLogTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    // The titles stand in the order of the Column enum, which indexes them. QT_TR_NOOP just marks
    // them for translation; tr looks them up at each call, in the language then installed.
    static const char* const TITLES[COLUMNS] = {
        QT_TR_NOOP("Game"),     QT_TR_NOOP("Dealt"), QT_TR_NOOP("Ended"), QT_TR_NOOP("Outcome"),
        QT_TR_NOOP("Moves"),    QT_TR_NOOP("Par"),   QT_TR_NOOP("Undos"), QT_TR_NOOP("Time"),
        QT_TR_NOOP("Winnable"), QT_TR_NOOP("Shown")};
    return section >= 0 && section < COLUMNS ? tr(TITLES[section]) : QVariant();
}

QString GameLogTableModel::OutcomeText(persistence::GameOutcome outcome) {
    switch (outcome) {
        case persistence::GameOutcome::Won:
            return tr("won");
        case persistence::GameOutcome::LostByAbort:
            return tr("lost by abort");
        case persistence::GameOutcome::LostByClosing:
            return tr("lost by closing");
        // Open leaves the switch like a value not listed above, and both read as still open.
        case persistence::GameOutcome::Open:
            break;
    }
    return tr("still open");
}

void GameLogTableModel::sort(int column, Qt::SortOrder order) {
    beginResetModel();
    // Ties go by the log's order, so equal rows do not jump about between sorts.
    std::sort(m_order.begin(), m_order.end(), [&](int a, int b) {
        const auto& ra = m_rows[static_cast<size_t>(a)];
        const auto& rb = m_rows[static_cast<size_t>(b)];
        const int64_t ka = SortKey(ra, column);
        const int64_t kb = SortKey(rb, column);
        if (ka != kb)
            return order == Qt::AscendingOrder ? ka < kb : ka > kb;
        // Descending turns the tie-break round as well: of ids 4 and 7 with equal moves, ascending
        // puts 4 first, descending 7.
        return order == Qt::AscendingOrder ? ra.id < rb.id : ra.id > rb.id;
    });
    Refilter();
    endResetModel();
}
