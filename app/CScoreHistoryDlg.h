#pragma once

#include <QDialog>

#include "game/AppRecord.h"

// The Score History dialog: games won and lost with their percentages, games played and the
// two longest streaks, as they are when it is made, and an OK button. Modal, centred over
// its owner, laid out in dialog units like the other dialogs. The value labels are named by their
// control numbers: "104" won, "105" lost, "102" played, "103" longest winning streak,
// "106" longest losing streak.
class CScoreHistoryDlg : public QDialog {
    Q_OBJECT

  public:
    explicit CScoreHistoryDlg(const AppRecord& app, QWidget* parent = nullptr);

  protected:
    void showEvent(QShowEvent* event) override;
};
