#pragma once

#include <optional>
#include <vector>

#include <QAbstractTableModel>

#include "persistence/GameLogRow.h"

// The rows of the game log as a table, sorted and filtered in place: a sort reorders an
// index over the rows, a filter keeps the indices of one outcome, so neither copies a row.
class GameLogTableModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    enum Column {
        Number,
        Dealt,
        Ended,
        Outcome,
        Moves,
        Par,  // the deal's, once proven, beside the moves it is measured against
        Undos,
        TimePlayed,
        Winnable,
        Shown,  // won by Show Me
        COLUMNS
    };

    explicit GameLogTableModel(QObject* parent = nullptr);

    void SetRows(std::vector<persistence::GameLogRow> rows);
    const std::vector<persistence::GameLogRow>& Rows() const { return m_rows; }
    // Shows only the games of one outcome, or every game.
    void SetFilter(std::optional<persistence::GameOutcome> outcome);
    // The row shown at a table row.
    const persistence::GameLogRow& RowAt(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    // An outcome as the table shows it: the export's words (persistence::OutcomeName) in
    // the language installed.
    static QString OutcomeText(persistence::GameOutcome outcome);

  private:
    void Refilter();

    std::vector<persistence::GameLogRow> m_rows;
    std::vector<int> m_order;    // every row, in the sort order
    std::vector<int> m_visible;  // the rows of m_order the filter keeps
    std::optional<persistence::GameOutcome> m_filter;
};
