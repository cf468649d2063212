#pragma once

#include <QDialog>

// Dialog 100: the program's name, credits and legal notice, between two program icons.
class CAboutDlg : public QDialog {
    Q_OBJECT
  public:
    explicit CAboutDlg(QWidget* owner);

  protected:
    void showEvent(QShowEvent* event) override;
};
