#pragma once

#include <optional>
#include <vector>

#include <QDialog>

#include "persistence/GameLogRow.h"

class GameLogTableModel;
class QComboBox;
class QLabel;
class QPushButton;
class QTabWidget;
class QTableView;

namespace persistence {
class GameLog;
}

// The Statistics window: every game of the log in a table that sorts by any column and
// shows one outcome or all, a summary line, and three charts (games won per week, streaks
// over time, moves per won game). Its buttons export the log to CSV, delete the log after a
// question, and end the dialog with a game number to deal again ("Open the deal", or a
// double click on the game).
//
// The rows are read on the log's worker; the table and charts fill when they arrive (Loaded).
class CStatisticsDlg : public QDialog {
    Q_OBJECT
  public:
    // Without a log (none could be opened in this run) the window says so and stays empty.
    CStatisticsDlg(persistence::GameLog* log, QWidget* parent = nullptr);

    // The game number chosen with "Open the deal", once the dialog has ended with it.
    std::optional<int32_t> DealToOpen() const { return m_dealToOpen; }
    GameLogTableModel& Model() const { return *m_model; }
    QTableView& Table() const { return *m_table; }
    // Writes every row of the log to the file; a message box tells of a failure.
    bool ExportTo(const QString& path);

  signals:
    void Loaded();
    // Every row of the log has been deleted (the deletion is queued on the log's worker);
    // whoever follows the open games logs them again, before the window reads the log anew.
    void LogDeleted();

  private:
    void ShowRows(std::vector<persistence::GameLogRow> rows);
    void ShowCharts();
    void UpdateSummary();
    // Ends the dialog with the game at a table row.
    void OpenDeal(int row);
    void Export();
    void DeleteLog();

    persistence::GameLog* m_log;
    GameLogTableModel* m_model;
    QTableView* m_table;
    QComboBox* m_filter;
    QLabel* m_summary;
    QTabWidget* m_charts;
    QPushButton* m_openDeal;
    QPushButton* m_export;
    QPushButton* m_delete;
    std::optional<int32_t> m_dealToOpen;
};
