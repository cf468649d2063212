#pragma once

#include <cstdint>

#include <QDialog>

class QLineEdit;
class QPushButton;

// Dialog 137: asks for the number of the game to deal. OK checks the typed text; refused
// text is reported and the box's text selected for another try.
class CNewGameByNumberDlg : public QDialog {
    Q_OBJECT
  public:
    explicit CNewGameByNumberDlg(QWidget* owner);

    uint32_t m_gameNumber = 0;

    QLineEdit* NumberBox() const { return m_number; }
    QPushButton* OkButton() const { return m_ok; }
    QPushButton* CancelButton() const { return m_cancel; }

  public slots:
    void accept() override;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    QPushButton* m_ok;
    QPushButton* m_cancel;
    QLineEdit* m_number;
};
