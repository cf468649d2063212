/*
 * Asks for a game number and hands it over in m_gameNumber, which serves as both input and output.
 * The caller may set it before showing the dialog, showEvent copies it into the box, and accept()
 * writes it back once the text parses.
 */
#include "app/CNewGameByNumberDlg.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/DialogUnits.h"
#include "app/GameNumberInput.h"
#include "platform/MessageBox.h"

CNewGameByNumberDlg::CNewGameByNumberDlg(QWidget* owner) : QDialog(owner) {
    setWindowTitle(tr("New Game by Number"));
    const DialogUnits units = DialogUnits::Prepare(*this, 187, 95);

    m_ok = new QPushButton(tr("OK"), this);
    m_ok->setGeometry(units.Rect(41, 77, 50, 14));
    m_ok->setDefault(true);
    // QDialog::accept is virtual, so this connection reaches the override below and its check of
    // the text.
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);

    m_cancel = new QPushButton(tr("Cancel"), this);
    m_cancel->setGeometry(units.Rect(95, 77, 50, 14));
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* caption = new QLabel(tr("Game Number:"), this);
    caption->setAlignment(Qt::AlignRight | Qt::AlignTop);
    caption->setGeometry(units.Rect(23, 42, 55, 8));

    m_number = new QLineEdit(this);
    m_number->setGeometry(units.Rect(84, 40, 67, 13));
    // A screen reader names the box after its caption.
    caption->setBuddy(m_number);

    auto* prompt = new QLabel(tr("Please enter the game number you wish to play."), this);
    prompt->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    prompt->setWordWrap(true);
    prompt->setGeometry(units.Rect(12, 10, 162, 15));

    setTabOrder(m_ok, m_cancel);
    setTabOrder(m_cancel, m_number);
}

void CNewGameByNumberDlg::showEvent(QShowEvent* event) {
    // Runs at each showing, so text left from an earlier cancelled try is replaced by the stored
    // number.
    m_number->setText(QString::number(m_gameNumber));
    CentreOverOwner(*this);
    QDialog::showEvent(event);
    m_ok->setFocus();
}

// On refused text the base accept is not called: the dialog stays open and m_gameNumber keeps its
// old value.
void CNewGameByNumberDlg::accept() {
    const std::optional<uint32_t> number = ParseGameNumber(m_number->text().toStdString());
    if (!number) {
        platform::ShowMessageBox(tr("Please enter a positive integer.").toStdString());
        m_number->setFocus();
        m_number->selectAll();
        return;
    }
    m_gameNumber = *number;
    QDialog::accept();
}
