/*
 * Shows the rules of the game as read-only, scrollable text above a single OK button. The
 * constructor builds both controls at fixed positions and fills the text once from RulesText. Each
 * showing then centres the dialog and scrolls back to the first line, and OK or Enter accepts it.
 */
#include "app/CHowToPlayDlg.h"

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStringList>

#include "app/DialogUnits.h"

QString CHowToPlayDlg::RulesText() {
    // Each entry is one paragraph, which the text box wraps to its width; an empty entry makes a
    // blank line, so two in a row leave two.
    const QStringList lines{
        tr("The goal of Corvane is to arrange the cards into the four suits, hearts, "
           "spades, diamonds, "
           "and clubs, in the order of Ace, 2, 3, ... Queen, King.  The four areas at "
           "the top corners "
           "of the screen are where you want to move the cards."),
        QString(),
        tr("To move the cards to these areas, you can rearrange the cards on the playing area "
           "according to a few rules:"),
        QString(),
        tr("1) you can only move a card onto the next higher card in the same suit"),
        tr("2) you can only move groups of cards if they are in the correct order and "
           "are all in the "
           "same suit"),
        tr("3) you can only place a King into a blank space on the playing field"),
        tr("4) you can only put one card a time into each of the white workspaces at "
           "the top center of "
           "the screen"),
        QString(),
        tr("Also, when you are moving a group of cards, you can only move as many "
           "cards as there are "
           "free workspaces + 1, so, you can move a maximum of 5 cards at a time if "
           "there are no cards "
           "in the workspaces."),
        QString(),
        QString(),
        tr("Don't let these rules intimidate you, the game is very easy to play, and "
           "if you watch the "
           "status bar at the bottom of the window you will see messages explaining "
           "why a move didn't "
           "work."),
        QString(),
        tr("Enjoy the game!  But a word of warning, this game is very addictive!"),
    };
    return lines.join(QStringLiteral("\r\n"));
}

CHowToPlayDlg::CHowToPlayDlg(QWidget* owner) : QDialog(owner) {
    setWindowTitle(tr("How To Play"));
    const DialogUnits units = DialogUnits::Prepare(*this, 309, 233);

    auto* ok = new QPushButton(tr("OK"), this);
    // Centred: 130 + 50 / 2 = 155, about half of 309. The text ends at 2 + 210 = 212, five units
    // above the button.
    ok->setGeometry(units.Rect(130, 217, 50, 14));
    // Otherwise the focused button would take Enter itself; this way the key reaches keyPressEvent
    // below.
    ok->setAutoDefault(false);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    m_rules = new QPlainTextEdit(this);
    m_rules->setGeometry(units.Rect(3, 2, 303, 210));
    m_rules->setReadOnly(true);
    m_rules->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_rules->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Once a click has put the focus in the text, Tab still moves on to the button.
    m_rules->setTabChangesFocus(true);
    // Selectable with the mouse, skipped by Tab.
    m_rules->setFocusPolicy(Qt::ClickFocus);
    m_rules->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_rules->setPlainText(RulesText());
    ok->setFocus();
}

void CHowToPlayDlg::showEvent(QShowEvent* event) {
    CentreOverOwner(*this);
    // Done at each showing, so a dialog shown again does not open where the reader left off.
    m_rules->verticalScrollBar()->setValue(0);
    QDialog::showEvent(event);
}

void CHowToPlayDlg::keyPressEvent(QKeyEvent* event) {
    // Enter on the main keyboard and on the keypad are separate key codes. Other keys go to
    // QDialog, where Escape rejects.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
