/*
 * Lists the window titles it is given and reports the selected row once the dialog ends. OK and a
 * double click both accept; Cancel rejects but leaves the selection readable, so the caller has to
 * check the dialog's result before using Chosen().
 */
#include "app/CMoreWindowsDlg.h"

#include <QListWidget>
#include <QPushButton>

#include "app/DialogUnits.h"

CMoreWindowsDlg::CMoreWindowsDlg(const QStringList& titles, int current, QWidget* owner)
    : QDialog(owner) {
    setWindowTitle(tr("Select Window"));
    const DialogUnits units = DialogUnits::Prepare(*this, 160, 104);

    m_list = new QListWidget(this);
    m_list->setGeometry(units.Rect(7, 7, 146, 70));
    m_list->addItems(titles);
    m_list->setCurrentRow(current);
    connect(m_list, &QListWidget::itemDoubleClicked, this, &QDialog::accept);

    auto* ok = new QPushButton(tr("OK"), this);
    ok->setGeometry(units.Rect(24, 84, 50, 14));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* cancel = new QPushButton(tr("Cancel"), this);
    cancel->setGeometry(units.Rect(86, 84, 50, 14));
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// The row is an index into the titles passed to the constructor; an empty list gives -1.
int CMoreWindowsDlg::Chosen() const {
    return m_list->currentRow();
}

void CMoreWindowsDlg::showEvent(QShowEvent* event) {
    CentreOverOwner(*this);
    QDialog::showEvent(event);
    m_list->setFocus();
}
