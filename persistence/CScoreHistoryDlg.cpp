#include "persistence/CScoreHistoryDlg.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>

#include "persistence/ScoreHistory.h"
#include "platform/MessageBox.h"

namespace {

// The dialog's grid in dialog units: a horizontal unit is a quarter of the font's average
// character width, a vertical one an eighth of its height.
struct Units {
    int charWidth;
    int charHeight;
    int X(int units) const { return units * charWidth / 4; }
    int Y(int units) const { return units * charHeight / 8; }
};

}  // namespace

CScoreHistoryDlg::CScoreHistoryDlg(const AppRecord& app, QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Score History"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    QFont font = QGuiApplication::font();
    font.setPointSize(8);
    setFont(font);
    // After the font: a style sheet set first would lose it.
    setStyleSheet(QString::fromLatin1(platform::DIALOG_COLOURS));

    const QFontMetrics metrics(font);
    const Units du{metrics.averageCharWidth(), metrics.height()};

    // Five rows of a right-aligned caption and its value, 16 units apart from y 7, with the
    // OK button to their right in the middle of the dialog.
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(du.X(2), du.Y(7), du.X(16), du.Y(7));
    grid->setHorizontalSpacing(du.X(10));
    grid->setVerticalSpacing(du.Y(8));
    grid->setColumnMinimumWidth(0, du.X(82));
    grid->setColumnMinimumWidth(1, du.X(35));

    const persistence::ScoreHistoryTexts texts = persistence::FormatScoreHistory(app);
    const struct {
        const char* caption;
        const char* control;
        const std::string& value;
    } rows[] = {
        {"Games Won:", "104", texts.m_won},
        {"Games Lost:", "105", texts.m_lost},
        {"Games Played:", "102", texts.m_played},
        {"Longest Winning Streak:", "103", texts.m_winStreak},
        {"Longest Losing Streak:", "106", texts.m_lossStreak},
    };
    int row = 0;
    for (const auto& r : rows) {
        auto* caption = new QLabel(QString::fromLatin1(r.caption), this);
        caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        caption->setFixedHeight(du.Y(8));
        auto* value = new QLabel(QString::fromStdString(r.value), this);
        value->setObjectName(QString::fromLatin1(r.control));
        value->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        value->setFixedHeight(du.Y(8));
        grid->addWidget(caption, row, 0);
        grid->addWidget(value, row, 1);
        ++row;
    }

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setDefault(true);
    ok->setFixedSize(du.X(50), du.Y(14));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    grid->addWidget(ok, 0, 2, row, 1, Qt::AlignVCenter);
    grid->setSizeConstraint(QLayout::SetFixedSize);
}
