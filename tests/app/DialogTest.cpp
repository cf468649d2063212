/*
 * Checks the dialogs by their real widgets: the text a game number is read from, the focus order,
 * the keys that close a dialog, its colours and its layout. The parser is tested alone first, then
 * through the dialog that uses it, where refused text leads to a message and leaves the dialog
 * open. The score history tests build their dialog straight from counters and need no running
 * program.
 */
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "AppFixture.h"
#include "app/CAboutDlg.h"
#include "app/CHowToPlayDlg.h"
#include "app/CMainFrame.h"
#include "app/CNewGameByNumberDlg.h"
#include "app/CScoreHistoryDlg.h"
#include "app/DialogUnits.h"
#include "app/GameNumberInput.h"
#include "support/ScoreCounters.h"

namespace {

// Zero is accepted bare but not with a sign, so "0" gives 0 while "+0" and " -0" are refused. A
// number too large for 32 bits is held at the top of the range: 99999999999 gives 4294967295. In
// the last row the 5 is the 31st character and the x the 32nd.
TEST(GameNumberInputTest, AcceptsUnsignedNumbersWithBlanksAndRefusesTheRest) {
    const std::vector<std::pair<std::string, std::optional<uint32_t>>> cases{
        {"1234", 1234u},
        {"  1234  ", 1234u},
        {"\t7\t", 7u},
        {"+7", 7u},
        {"0", 0u},
        {"007", 7u},
        {"4294967295", 4294967295u},
        {"3000000000", 3000000000u},
        {"99999999999", 4294967295u},
        {"12a", std::nullopt},
        {"abc", std::nullopt},
        {"-5", std::nullopt},
        {" -0", std::nullopt},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"+0", std::nullopt},
        {"+", std::nullopt},
        {"1 2", std::nullopt},
        // Only the first 31 characters are read: the letter beyond them is never seen.
        {std::string(30, ' ') + "5x", 5u},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(ParseGameNumber(text), expected) << '"' << text << '"';
}

// The next widget the Tab key reaches.
QWidget* NextTabStop(QWidget* from) {
    QWidget* next = from->nextInFocusChain();
    // The focus chain is a ring that also holds widgets Tab passes over, so those without the
    // TabFocus bit are skipped. Coming back to the start ends the loop, and from itself is
    // returned when there is no other stop.
    while (next != from && !(next->focusPolicy() & Qt::TabFocus))
        next = next->nextInFocusChain();
    return next;
}

class DialogTest : public AppFixture {};

TEST_F(DialogTest, NewGameByNumberRefusesBadInputAndSelectsIt) {
    CNewGameByNumberDlg dialog(nullptr);
    dialog.show();
    EXPECT_EQ(dialog.NumberBox()->text(), "0");
    EXPECT_EQ(dialog.focusWidget(), dialog.OkButton());
    EXPECT_TRUE(dialog.OkButton()->isDefault());
    // The ring runs OK, Cancel, number box and back to OK, so the box comes last although it is
    // what the dialog asks for.
    EXPECT_EQ(NextTabStop(dialog.OkButton()), dialog.CancelButton());
    EXPECT_EQ(NextTabStop(dialog.CancelButton()), dialog.NumberBox());
    EXPECT_EQ(NextTabStop(dialog.NumberBox()), dialog.OkButton());

    dialog.NumberBox()->setText(QStringLiteral("12a"));
    dialog.OkButton()->click();
    EXPECT_EQ(messages, std::vector<std::string>{"Please enter a positive integer."});
    EXPECT_TRUE(dialog.isVisible());
    // The refused text is selected and focused, so that typing replaces it at once.
    EXPECT_EQ(dialog.NumberBox()->selectedText(), "12a");
    EXPECT_EQ(dialog.focusWidget(), dialog.NumberBox());

    dialog.NumberBox()->setText(QStringLiteral("+7"));
    // Return is sent to the box, not the button: it has to reach the default button from there,
    // and the number is stored before the dialog is accepted.
    QTest::keyClick(dialog.NumberBox(), Qt::Key_Return);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.m_gameNumber, 7u);
}

TEST_F(DialogTest, TheGameNumberBoxIsNamedAfterItsCaption) {
    CNewGameByNumberDlg dialog(nullptr);
    QAccessibleInterface* box = QAccessible::queryAccessibleInterface(dialog.NumberBox());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(QAccessible::Name), QStringLiteral("Game Number:"));
}

TEST_F(DialogTest, HowToPlayShowsTheRulesReadOnlyAndOutOfTheTabChain) {
    const QStringList lines = CHowToPlayDlg::RulesText().split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 15);
    for (int empty : {1, 3, 8, 10, 11, 13})
        EXPECT_TRUE(lines[empty].isEmpty()) << empty;
    EXPECT_EQ(lines[14], "Enjoy the game!  But a word of warning, this game is very addictive!");
    EXPECT_FALSE(CHowToPlayDlg::RulesText().endsWith('\n'));
    // Fifteen lines need fourteen breaks. Together with the split on "\r\n" above, this shows that
    // no bare "\n" hides inside a line and that the last line has no break after it.
    EXPECT_EQ(CHowToPlayDlg::RulesText().count('\n'), 14);

    CHowToPlayDlg dialog(nullptr);
    dialog.show();
    QPlainTextEdit* rules = dialog.RulesBox();
    EXPECT_TRUE(rules->isReadOnly());
    // ClickFocus lets the mouse reach the text but keeps it out of the Tab order.
    EXPECT_EQ(rules->focusPolicy(), Qt::ClickFocus);
    EXPECT_EQ(rules->toPlainText().split('\n').size(), 15);
    EXPECT_EQ(dialog.windowTitle(), "How To Play");
    QTest::keyClick(&dialog, Qt::Key_Return);
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(DialogTest, DialogsAreLightGreyWithBlackText) {
    ASSERT_TRUE(Start());
    CAboutDlg about(app->MainFrame());
    about.show();
    EXPECT_EQ(about.windowTitle(), "Corvane");
    const QImage picture = about.grab().toImage();
    // The pixel lies two from the left edge at half height, where the dialog's own background is
    // expected rather than a control.
    EXPECT_EQ(picture.pixelColor(2, about.height() / 2), QColor(192, 192, 192));
    for (QLabel* label : about.findChildren<QLabel*>())
        EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(0, 0, 0));
    const QList<QPushButton*> buttons = about.findChildren<QPushButton*>();
    ASSERT_EQ(buttons.size(), 1);
    EXPECT_EQ(about.focusWidget(), buttons.front());
    QTest::keyClick(&about, Qt::Key_Escape);
    EXPECT_FALSE(about.isVisible());
}

QString LabelText(const QDialog& dialog, const char* name) {
    const auto* label = dialog.findChild<QLabel*>(QString::fromLatin1(name));
    // A label that is not there gives a text no counter can have, so the comparison fails with a
    // readable message instead of reading through a null pointer.
    return label ? label->text() : QStringLiteral("<missing>");
}

TEST(ScoreHistoryDialogTest, ShowsTheCountersInTheirControls) {
    CScoreHistoryDlg dialog(ScoreCounters(29, 71, 6, 11));
    EXPECT_EQ(dialog.windowTitle(), "Score History");
    // 29 and 71 of 100 games are expected as 28% and 71%, so the two shares need not add up to
    // 100, and rounding the first to the nearest whole number would fail here.
    EXPECT_EQ(LabelText(dialog, "104"), "29 (28%)");
    EXPECT_EQ(LabelText(dialog, "105"), "71 (71%)");
    EXPECT_EQ(LabelText(dialog, "102"), "100");
    EXPECT_EQ(LabelText(dialog, "103"), "6");
    EXPECT_EQ(LabelText(dialog, "106"), "11");
    dialog.show();
    const QImage picture = dialog.grab().toImage();
    EXPECT_EQ(picture.pixelColor(2, dialog.height() / 2), QColor(192, 192, 192));
    for (QLabel* label : dialog.findChildren<QLabel*>())
        EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(0, 0, 0));
}

TEST(ScoreHistoryDialogTest, KeepsTheRowsInOrderWithOkToTheirRight) {
    CScoreHistoryDlg dialog(ScoreCounters(0, 0));
    dialog.show();
    const char* const captions[] = {"Games Won:", "Games Lost:", "Games Played:",
                                    "Longest Winning Streak:", "Longest Losing Streak:"};
    // The object names follow the order of the captions, row by row, and are not in ascending
    // order.
    const char* const values[] = {"104", "105", "102", "103", "106"};
    const QList<QLabel*> labels = dialog.findChildren<QLabel*>();
    // Starting below zero lets the first row lie at the very top; after that each row has to be
    // lower than the one before.
    int lastY = -1;
    for (int row = 0; row < 5; ++row) {
        const QLabel* caption = nullptr;
        for (const QLabel* label : labels)
            if (label->text() == QString::fromLatin1(captions[row]))
                caption = label;
        ASSERT_NE(caption, nullptr) << captions[row];
        const QLabel* value = dialog.findChild<QLabel*>(QString::fromLatin1(values[row]));
        ASSERT_NE(value, nullptr);
        EXPECT_EQ(caption->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
        EXPECT_EQ(value->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
        EXPECT_LT(caption->geometry().right(), value->geometry().left());
        EXPECT_EQ(caption->geometry().top(), value->geometry().top());
        EXPECT_GT(caption->geometry().top(), lastY);
        lastY = caption->geometry().top();
    }
    auto* ok = dialog.findChild<QPushButton*>();
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->text(), "OK");
    EXPECT_TRUE(ok->isDefault());
    EXPECT_GT(ok->geometry().left(), dialog.findChild<QLabel*>("104")->geometry().right());
    ok->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST(ScoreHistoryDialogTest, IsLaidOutInTheSameDialogUnitsAsTheOtherDialogs) {
    CScoreHistoryDlg dialog(ScoreCounters(1, 2));
    CAboutDlg about(nullptr);
    // The expected sizes are converted with the dialog font, as dialog units depend on it, so the
    // test does not rest on pixel sizes that change with the font.
    const DialogUnits units(DialogUnits::DialogFont());
    EXPECT_EQ(dialog.size(), units.Size(205, 86));
    EXPECT_EQ(about.size(), units.Size(247, 137));
    const auto* ok = dialog.findChild<QPushButton*>();
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->geometry(), units.Rect(139, 36, 50, 14));
    EXPECT_EQ(dialog.findChild<QLabel*>("106")->geometry(), units.Rect(94, 71, 35, 8));
}

}  // namespace
