#pragma once

#include <QDialog>
#include <QStringList>

class QListWidget;

// "Select Window": every game window by its title, for the Window list's "More Windows...".
// OK (or a double click) chooses the selected one.
class CMoreWindowsDlg : public QDialog {
    Q_OBJECT
  public:
    // current is the row selected at first.
    CMoreWindowsDlg(const QStringList& titles, int current, QWidget* owner);

    // The row chosen, or -1.
    int Chosen() const;
    QListWidget* List() const { return m_list; }

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    QListWidget* m_list;
};
