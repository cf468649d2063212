// The Statistics window on the test's 1024 x 768 screen, narrower than its table's columns:
// the window stays on the screen in every language and its table scrolls instead.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QScreen>
#include <QScrollBar>
#include <QTableView>
#include <QTest>

#include "app/CStatisticsDlg.h"
#include "app/Translations.h"

namespace {

TEST(StatisticsFit, OnANarrowScreenTheWindowFitsAndTheTableScrollsItsColumns) {
    const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
    AppTranslations translations;
    for (const char* language : {"C", "de", "fr"}) {
        translations.Install({QString::fromLatin1(language)});
        CStatisticsDlg dialog(nullptr);
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        EXPECT_LE(dialog.frameGeometry().width(), room.width()) << language;
        EXPECT_LE(dialog.frameGeometry().height(), room.height()) << language;
        QTableView& table = *dialog.findChild<QTableView*>();
        // Every column keeps its width; the columns beyond the view are scrolled to.
        const QHeaderView& header = *table.horizontalHeader();
        EXPECT_GT(header.length(), table.viewport()->width()) << language;
        table.horizontalScrollBar()->setValue(table.horizontalScrollBar()->maximum());
        const int last = header.count() - 1;
        EXPECT_LE(header.sectionViewportPosition(last) + header.sectionSize(last),
                  table.viewport()->width())
            << language;
    }
    translations.Install({QStringLiteral("C")});
}

}  // namespace
