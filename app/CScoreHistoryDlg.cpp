/*
 * Shows the score history as fixed labels, formatted once in the constructor from the record
 * passed in. Later changes to that record do not reach an open dialog; a new one has to be made.
 */
#include "app/CScoreHistoryDlg.h"

#include <QLabel>
#include <QPushButton>

#include "app/DialogUnits.h"
#include "persistence/ScoreHistory.h"

CScoreHistoryDlg::CScoreHistoryDlg(const AppRecord& app, QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("Score History"));
    const DialogUnits units = DialogUnits::Prepare(*this, 205, 86);

    // Five rows of a right-aligned caption and its value, 16 units apart from y 7.
    const persistence::ScoreHistoryTexts texts = persistence::FormatScoreHistory(app);
    // Each row holds a reference into texts, which therefore has to outlive the loop. QT_TR_NOOP
    // just marks a caption for translation; the tr() call in the loop looks it up.
    const struct {
        const char* caption;
        const char* control;
        const std::string& value;
    } rows[] = {
        {QT_TR_NOOP("Games Won:"), "104", texts.m_won},
        {QT_TR_NOOP("Games Lost:"), "105", texts.m_lost},
        {QT_TR_NOOP("Games Played:"), "102", texts.m_played},
        {QT_TR_NOOP("Longest Winning Streak:"), "103", texts.m_winStreak},
        {QT_TR_NOOP("Longest Losing Streak:"), "106", texts.m_lossStreak},
    };
    // The rows start at 7, 23, 39, 55 and 71 units, so the last one ends at 79, inside the
    // dialog's height of 86.
    int y = 7;
    for (const auto& r : rows) {
        auto* caption = new QLabel(tr(r.caption), this);
        caption->setAlignment(Qt::AlignRight | Qt::AlignTop);
        caption->setGeometry(units.Rect(2, y, 82, 8));
        auto* value = new QLabel(QString::fromStdString(r.value), this);
        value->setObjectName(QString::fromLatin1(r.control));
        value->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        value->setGeometry(units.Rect(94, y, 35, 8));
        y += 16;
    }

    auto* ok = new QPushButton(tr("OK"), this);
    ok->setDefault(true);
    ok->setGeometry(units.Rect(139, 36, 50, 14));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    ok->setFocus();
}

void CScoreHistoryDlg::showEvent(QShowEvent* event) {
    CentreOverOwner(*this);
    QDialog::showEvent(event);
}
