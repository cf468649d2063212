#pragma once

#include <QDialog>
#include <QString>

class QPlainTextEdit;

// Dialog 105: the rules of the game in a read-only, scrollable box.
class CHowToPlayDlg : public QDialog {
    Q_OBJECT
  public:
    explicit CHowToPlayDlg(QWidget* owner);

    // The rules text: fifteen lines joined by CR LF.
    static QString RulesText();

    QPlainTextEdit* RulesBox() const { return m_rules; }

  protected:
    void showEvent(QShowEvent* event) override;
    // Enter closes the dialog, though it has no default button.
    void keyPressEvent(QKeyEvent* event) override;

  private:
    QPlainTextEdit* m_rules;
};
