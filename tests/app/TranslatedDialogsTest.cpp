/*
 * Shows the program's dialogs in English, German and French and checks that their texts are
 * translated, fit their widgets and do not share mnemonics. A language is installed first and the
 * dialog is built afterwards, so each check makes its dialogs anew. Two helpers walk the child
 * widgets of a finished dialog and return a list of complaints, which a test expects to be empty.
 * The CSV export and the Statistics window have tests of their own, because their texts appear
 * only during a running export or over a log with games in it.
 */
#include <QAbstractButton>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QTableView>
#include <QTimer>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "AppFixture.h"
#include "app/CAboutDlg.h"
#include "app/CCardThemeDlg.h"
#include "app/CHowToPlayDlg.h"
#include "app/CMoreWindowsDlg.h"
#include "app/CNewGameByNumberDlg.h"
#include "app/CScoreHistoryDlg.h"
#include "app/CStatisticsDlg.h"
#include "app/CsvExport.h"
#include "app/GameLogTableModel.h"
#include "app/Translations.h"
#include "persistence/GameLog.h"
#include "persistence/GameLogDatabase.h"
#include "support/ScoreCounters.h"
#include "view/ThemePreviewCache.h"

namespace {

// Every dialog of the program, made afresh in the language installed.
const std::vector<std::pair<const char*, std::function<std::unique_ptr<QDialog>()>>>& Dialogs() {
    // The list is built once but holds functions, not dialogs: each call makes a new dialog with
    // the texts of the language installed at that moment.
    static const std::vector<std::pair<const char*, std::function<std::unique_ptr<QDialog>()>>>
        dialogs = {
            {"about", [] { return std::make_unique<CAboutDlg>(nullptr); }},
            {"card theme",
             [] {
                 // The previews are pictures alone: one cache serves every language.
                 static ThemePreviewCache kept;
                 auto dialog = std::make_unique<CCardThemeDlg>(QString(), kept, nullptr);
                 // The dialog is handed out only when its themes are there, so that it is measured
                 // in its final state.
                 dialog->WaitForThemes();
                 return dialog;
             }},
            {"how to play", [] { return std::make_unique<CHowToPlayDlg>(nullptr); }},
            {"more windows",
             [] {
                 return std::make_unique<CMoreWindowsDlg>(
                     QStringList{QStringLiteral("Game #1"), QStringLiteral("Game #2")}, 0, nullptr);
             }},
            {"new game by number", [] { return std::make_unique<CNewGameByNumberDlg>(nullptr); }},
            {"score history",
             [] { return std::make_unique<CScoreHistoryDlg>(ScoreCounters(29, 71, 6, 11)); }},
            {"statistics", [] { return std::make_unique<CStatisticsDlg>(nullptr, nullptr); }},
        };
    return dialogs;
}

// The text as it is read on the screen. A doubled '&' stands for a real one and is parked as \x01
// while the single ones are removed: "Save && &Close" becomes "Save & Close".
QString WithoutMnemonic(QString text) {
    return text.replace(QStringLiteral("&&"), QStringLiteral("\x01"))
        .remove(QLatin1Char('&'))
        .replace(QLatin1Char('\x01'), QLatin1Char('&'));
}

// The letter after a single '&', lower-cased; none when the text has no mnemonic.
QChar Mnemonic(const QString& text) {
    // Stops one short of the end, so a '&' as the last character has no letter after it and is
    // passed over.
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&'))
            continue;
        if (text[i + 1] != QLatin1Char('&'))
            return text[i + 1].toLower();
        // Steps over the second half of a doubled '&', which would otherwise be taken for the
        // start of a mnemonic. In "A&&&b" the pair at 1 and 2 is skipped and the '&' at 3 gives
        // 'b'.
        ++i;
    }
    return {};
}

// What of a shown dialog cannot be read whole: a text wider or taller than the room its
// widget has, a tab or a column cut short, a list narrower than its entries.
std::vector<std::string> CutTexts(QDialog& dialog) {
    std::vector<std::string> cut;
    // An entry names the widget's class and the text in quotes, so a failing test tells which text
    // to look for.
    const auto note = [&cut](const QWidget& widget, const QString& text) {
        cut.push_back(
            (widget.metaObject()->className() + QStringLiteral(" \"") + text + QStringLiteral("\""))
                .toStdString());
    };
    for (QLabel* label : dialog.findChildren<QLabel*>()) {
        // isVisibleTo() asks whether the label would show with its dialog; one hidden on purpose
        // needs no room.
        if (!label->isVisibleTo(&dialog) || label->text().isEmpty())
            continue;
        const QRect room = label->contentsRect();
        const QFontMetrics metrics(label->font());
        const QString text = WithoutMnemonic(label->text());
        // A label without word wrap is measured in a box far wider than any text, which gives its
        // natural width. A wrapped label 200 pixels wide is measured in a box of 200, so a longer
        // translation shows up as more height.
        const int flags = Qt::TextShowMnemonic | (label->wordWrap() ? Qt::TextWordWrap : 0);
        // Word-wrapped text takes the label's width; a word longer than it would spill.
        const QRect needed = metrics.boundingRect(
            QRect(0, 0, label->wordWrap() ? room.width() : 100000, 100000), flags, text);
        if (needed.width() > room.width() || needed.height() > room.height())
            note(*label, text + QStringLiteral(" (needs %1 x %2, has %3 x %4)")
                                    .arg(needed.width())
                                    .arg(needed.height())
                                    .arg(room.width())
                                    .arg(room.height()));
    }
    for (QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) {
        if (!button->isVisibleTo(&dialog) || button->text().isEmpty())
            continue;
        // Measured without the '&', which takes no room on the button.
        const QString text = WithoutMnemonic(button->text());
        // The text and the frame's margins on either side.
        const int margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
        if (button->fontMetrics().horizontalAdvance(text) + margin > button->width())
            note(*button, text);
    }
    for (QTabBar* tabs : dialog.findChildren<QTabBar*>()) {
        // Each tab's title within its tab, and every tab within the bar: none scrolled away.
        for (int i = 0; i < tabs->count(); ++i) {
            const QString text = WithoutMnemonic(tabs->tabText(i));
            // right() is the last pixel inside the tab, not the one after it. In a bar 300 pixels
            // wide a tab may end at 299; one that ends at 300 is already cut.
            if (tabs->fontMetrics().horizontalAdvance(text) > tabs->tabRect(i).width() ||
                tabs->tabRect(i).right() >= tabs->width())
                note(*tabs, text);
        }
    }
    for (QComboBox* box : dialog.findChildren<QComboBox*>()) {
        // The note names the entry now selected, even when another entry is the one that needs the
        // width.
        if (box->width() < box->sizeHint().width())
            note(*box, box->currentText());
    }
    for (QTableView* table : dialog.findChildren<QTableView*>()) {
        QHeaderView* header = table->horizontalHeader();
        for (int column = 0; column < header->count(); ++column) {
            // The hint is what the header itself asks for to draw the column's title.
            if (header->sectionSize(column) < header->sectionSizeHint(column))
                note(*header, table->model()->headerData(column, Qt::Horizontal).toString());
        }
    }
    return cut;
}

// The mnemonics used more than once among a dialog's buttons, captions and tabs.
std::vector<std::string> ClashingMnemonics(QDialog& dialog) {
    QStringList texts;
    // Hidden buttons are counted too: there is no check for visibility here, unlike in the search
    // for cut texts.
    for (QAbstractButton* button : dialog.findChildren<QAbstractButton*>())
        texts.append(button->text());
    for (QLabel* label : dialog.findChildren<QLabel*>()) {
        // In Qt a label's mnemonic works only through a buddy, to which it passes the focus; any
        // other label cannot clash.
        if (label->buddy())
            texts.append(label->text());
    }
    for (QTabBar* tabs : dialog.findChildren<QTabBar*>()) {
        for (int i = 0; i < tabs->count(); ++i)
            texts.append(tabs->tabText(i));
    }
    std::vector<std::string> clashes;
    // Every pair is compared once, so three controls on one letter give three entries.
    for (qsizetype i = 0; i < texts.size(); ++i) {
        for (qsizetype j = i + 1; j < texts.size(); ++j) {
            const QChar letter = Mnemonic(texts[i]);
            // Two texts without a mnemonic both yield a null letter, which must not count as a
            // match.
            if (!letter.isNull() && letter == Mnemonic(texts[j]))
                clashes.push_back((texts[i] + QStringLiteral(" / ") + texts[j]).toStdString());
        }
    }
    return clashes;
}

class TranslatedDialogsTest : public AppFixture {
  protected:
    // The language belongs to the whole application and not to this fixture, so English is put
    // back before the base tears down.
    void TearDown() override {
        translations.Install({QStringLiteral("en")});
        AppFixture::TearDown();
    }

    AppTranslations translations;
};

// English, German and French: each dialog shown holds every one of its texts whole, and
// no two of its controls answer to one letter.
TEST_F(TranslatedDialogsTest, EveryDialogHoldsItsTextsWholeWithDistinctMnemonics) {
    // Three languages and seven dialogs make 21 rounds, each with a freshly built dialog.
    for (const char* language : {"en", "de", "fr"}) {
        translations.Install({QString::fromLatin1(language)});
        for (const auto& [name, make] : Dialogs()) {
            const std::unique_ptr<QDialog> dialog = make();
            // Layouts settle their sizes only once the dialog is shown and its events have run;
            // measured earlier, the widgets would not have their final widths.
            dialog->show();
            Settle();
            // Compared with an empty list rather than tested for emptiness, so that gtest prints
            // the offending texts when the check fails.
            EXPECT_EQ(CutTexts(*dialog), std::vector<std::string>()) << language << ", " << name;
            EXPECT_EQ(ClashingMnemonics(*dialog), std::vector<std::string>())
                << language << ", " << name;
            // A dialog laid out by its layout is never smaller than the layout needs.
            if (dialog->layout()) {
                EXPECT_GE(dialog->width(), dialog->minimumSizeHint().width()) << name;
                EXPECT_GE(dialog->height(), dialog->minimumSizeHint().height()) << name;
            }
        }
    }
}

// The dialogs in the language installed: their titles and a text of each, translated.
TEST_F(TranslatedDialogsTest, DialogsSpeakTheLanguageInstalled) {
    const struct {
        const char* language;
        const char* newGameTitle;
        const char* scoreCaption;
        const char* okButton;
    } cases[] = {
        {"en", "New Game by Number", "Longest Winning Streak:", "Let's Play!"},
        {"de", "Neues Spiel nach Nummer", "Längste Gewinnserie:", "Los geht's!"},
        {"fr", "Nouvelle partie par numéro", "Série gagnante max. :", "Jouons !"},
    };
    // The dialogs are built inside the loop, after Install(), and two of them are never shown a
    // second time in another language.
    for (const auto& c : cases) {
        translations.Install({QString::fromLatin1(c.language)});
        EXPECT_EQ(CNewGameByNumberDlg(nullptr).windowTitle().toStdString(), c.newGameTitle);
        CScoreHistoryDlg scores(ScoreCounters(1, 2));
        QStringList captions;
        for (const QLabel* label : scores.findChildren<QLabel*>())
            captions.append(label->text());
        // The captions in the table are UTF-8 bytes, so they are decoded with fromUtf8() before
        // the comparison.
        EXPECT_TRUE(captions.contains(QString::fromUtf8(c.scoreCaption)))
            << captions.join('|').toStdString();
        CAboutDlg about(nullptr);
        EXPECT_EQ(about.findChild<QAbstractButton*>()->text().toStdString(), c.okButton);
    }
}

// The export's progress window and its failure in the language: the window's title, what it
// says and its button, while it shows; the message when the file cannot be written.
TEST_F(TranslatedDialogsTest, TheExportSpeaksTheLanguageInstalled) {
    translations.Install({QStringLiteral("de")});
    // A million rows keep the export busy long enough for the progress window to appear and be
    // read.
    const std::vector<persistence::GameLogRow> rows(
        1000000, persistence::GameLogRow{1, 42, 1700000000, 1700000300,
                                         persistence::GameOutcome::Won, 88, 3, 300, true});
    const QString csv = dir.filePath(QStringLiteral("export.csv"));
    QWidget window;
    QStringList seen;
    QTimer canceller;
    QObject::connect(&canceller, &QTimer::timeout, [&] {
        auto* bar = window.findChild<QProgressDialog*>();
        // The timer goes on ticking after the click. The check for an empty list makes sure the
        // texts are taken down once only.
        if (!bar || !bar->isVisible() || !seen.isEmpty())
            return;
        seen << bar->windowTitle() << bar->labelText();
        for (QPushButton* button : bar->findChildren<QPushButton*>()) {
            // The text is noted before the click, because the click ends the export and with it
            // the window.
            seen << button->text();
            button->click();
        }
    });
    canceller.start(5);
    EXPECT_FALSE(ExportGameLogCsv(&window, rows, csv));
    // Title, message and button in the order they were noted; a second button would add a fourth
    // entry and fail the comparison.
    EXPECT_EQ(seen,
              QStringList({QStringLiteral("Als CSV exportieren"),
                           QStringLiteral("Das Protokoll wird nach %1 exportiert...").arg(csv),
                           QStringLiteral("Abbrechen")}));
    canceller.stop();

    // The folder does not exist, so the file cannot be created. One row is enough here, since the
    // export fails at the file and not at the data.
    const QString nowhere = dir.filePath(QStringLiteral("no folder/export.csv"));
    EXPECT_FALSE(ExportGameLogCsv(&window, {rows.front()}, nowhere));
    // The cancelled export before this one reported nothing, so the single message is the one
    // about the failed file.
    ASSERT_EQ(messages.size(), 1u);
    // Only the beginning is compared; what follows the blank line is left open.
    EXPECT_TRUE(QString::fromStdString(messages.front())
                    .startsWith(QStringLiteral("Das Protokoll konnte nicht nach %1 geschrieben "
                                               "werden.\n\n")
                                    .arg(nowhere)))
        << messages.front();
}

// The Statistics window over a log of three games, one of each ending: its summary counts
// them in the language's plural, and each game's ending is shown whole in its column.
TEST_F(TranslatedDialogsTest, TheStatisticsWindowCountsAndNamesTheEndingsInTheLanguage) {
    const QString path = dir.filePath(QStringLiteral("games.sqlite"));
    {
        // This connection lives only in the inner scope and is gone before the GameLog below opens
        // the file.
        persistence::GameLogDatabase db(path);
        ASSERT_EQ(db.Open(), persistence::GameLogOpen::Ok);
        const persistence::GameOutcome endings[] = {persistence::GameOutcome::Won,
                                                    persistence::GameOutcome::LostByAbort,
                                                    persistence::GameOutcome::LostByClosing};
        // All three games get an ending: one won and two lost in different ways. That makes 1 of
        // 3, shown as 33%, with 2 lost and 0 open.
        for (int i = 0; i < 3; ++i) {
            const QString key = QString::number(i);
            ASSERT_TRUE(db.Dealt(key, 100 + i, 1000 * i) &&
                        db.Ended(key, endings[i], 1000 * i + 600, 600));
        }
    }
    const struct {
        const char* language;
        const char* summary;
    } cases[] = {
        {"en", "3 games: 1 won (33% of those finished), 2 lost, 0 still open."},
        {"de", "3 Spiele: 1 gewonnen (33\u00a0% der beendeten), 2 verloren, 0 noch offen."},
        {"fr",
         "3 parties — gagnées : 1 (33\u00a0% des parties terminées), perdues : 2, en cours : 0."},
    };
    // One log serves the three dialogs in turn and outlives each of them, as they hold its
    // address.
    persistence::GameLog log(path);
    for (const auto& c : cases) {
        translations.Install({QString::fromLatin1(c.language)});
        CStatisticsDlg dialog(&log);
        QSignalSpy loaded(&dialog, &CStatisticsDlg::Loaded);
        // The summary is read only after Loaded, when the games have been counted.
        ASSERT_TRUE(loaded.wait(5000));
        dialog.show();
        Settle();
        QStringList labels;
        for (const QLabel* label : dialog.findChildren<QLabel*>())
            labels.append(label->text());
        EXPECT_TRUE(labels.contains(QString::fromUtf8(c.summary)))
            << labels.join('|').toStdString();
        const QTableView& table = *dialog.findChild<QTableView*>();
        for (int row = 0; row < table.model()->rowCount(); ++row) {
            const QString ending =
                table.model()->index(row, GameLogTableModel::Outcome).data().toString();
            // The text must leave at least six pixels of its column free: a column 100 wide holds
            // an ending of up to 94. Every row is checked, since the three endings differ in
            // length.
            EXPECT_LE(table.fontMetrics().horizontalAdvance(ending),
                      table.columnWidth(GameLogTableModel::Outcome) - 6)
                << c.language << ": " << ending.toStdString();
        }
    }
}

}  // namespace
