// The log of games in the running program, and the Statistics window over it.
#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTimer>

#include "AppFixture.h"
#include "app/CChildFrame.h"
#include "app/CStatisticsDlg.h"
#include "app/CommandIds.h"
#include "app/CommandTable.h"
#include "app/CsvExport.h"
#include "app/GameLogTableModel.h"
#include "game/CCorvaneDoc.h"
#include "persistence/GameLog.h"
#include "persistence/GameLogDatabase.h"
#include "support/RandomPlay.h"

namespace {

using persistence::GameLogRow;
using persistence::GameOutcome;

// Each test gets a log path inside the fixture's own folder and a profile with auto-play and sound
// off. The log is checked from outside: a test ends the program with Finish() and only then calls
// Rows(), which opens the file on its own.
class StatisticsTest : public AppFixture {
  protected:
    // The base comes first because the path is built from its dir. Both the path and the profile
    // are in place before a test calls Start().
    void SetUp() override {
        AppFixture::SetUp();
        gameLogPath = dir.filePath(QStringLiteral("data/Corvane/games.sqlite"));
        WriteProfile("[GENERAL]\nAUTOPLAY=0\nSOUND=0\n");
    }

    // The log as another program reads it, once this one has ended.
    std::vector<GameLogRow> Rows() const {
        persistence::GameLogDatabase db(gameLogPath);
        // EXPECT and not ASSERT, because gtest's ASSERT macros return without a value and so
        // cannot stand in a function that returns one.
        EXPECT_EQ(db.Open(), persistence::GameLogOpen::Ok);
        return db.ReadAll();
    }

    // Opens the Statistics window, waits until it has read the log, clicks the button of
    // the given text with the first row selected, and lets the window run on as it will.
    void ClickInStatistics(const QString& button) {
        // The handler is registered before the command that opens the window, and it does the
        // whole visit from inside: waiting, selecting, clicking and closing.
        OnNextDialog([button](QWidget& window) {
            // A cast to a reference throws std::bad_cast if some other window comes up, so the
            // clicks below never land in the wrong dialog.
            auto& dialog = dynamic_cast<CStatisticsDlg&>(window);
            QPushButton* exportButton = nullptr;
            QPushButton* target = nullptr;
            for (QPushButton* b : dialog.findChildren<QPushButton*>()) {
                // The export button is looked up even when it is not the one to click, because its
                // becoming enabled is the sign that the log has been read. Texts are compared with
                // their '&' and in English.
                if (b->text() == "&Export to CSV...")
                    exportButton = b;
                if (b->text() == button)
                    target = b;
            }
            ASSERT_TRUE(exportButton && target);
            QElapsedTimer waited;
            waited.start();
            // The events must run here for the log to arrive. The limit of five seconds keeps a
            // log that never loads from hanging the test.
            while (!exportButton->isEnabled() && waited.elapsed() < 5000)
                QApplication::processEvents();
            // "Open the deal" is enabled only while a row is selected, and a disabled button
            // ignores click().
            dialog.Table().selectRow(0);
            target->click();
            // Some buttons close the window themselves; after the others it would stay open, so it
            // is rejected here.
            if (dialog.isVisible())
                dialog.reject();
        });
        Run(cmd::ShowStatistics);
    }
};

TEST(GameLogTableModelTest, SortsByAnyColumnAndShowsOneOutcome) {
    GameLogTableModel model;
    std::vector<GameLogRow> rows(5);
    const int moves[] = {30, 10, 50, 20, 40};
    const GameOutcome outcomes[] = {GameOutcome::Won, GameOutcome::LostByAbort, GameOutcome::Won,
                                    GameOutcome::Open, GameOutcome::Won};
    // Games 100 to 104 get 30, 10, 50, 20 and 40 moves. Game 103 (i == 3) is left without a deal
    // time, the others are dealt at 1000, 2000, 3000 and 5000.
    for (int i = 0; i < 5; ++i) {
        rows[i].id = i + 1;
        rows[i].gameNumber = 100 + i;
        rows[i].moves = moves[i];
        rows[i].outcome = outcomes[i];
        if (i != 3)
            rows[i].dealtAt = 1000 * (i + 1);
    }
    model.SetRows(rows);
    // Reads the rows through the model, so the result reflects both the current sort and the
    // current filter.
    const auto numbers = [&model] {
        std::vector<int32_t> shown;
        for (int row = 0; row < model.rowCount(); ++row)
            shown.push_back(model.RowAt(row).gameNumber);
        return shown;
    };
    model.sort(GameLogTableModel::Moves, Qt::DescendingOrder);
    // The moves run 50, 40, 30, 20, 10 from top to bottom.
    EXPECT_EQ(numbers(), (std::vector<int32_t>{102, 104, 100, 103, 101}));
    model.SetFilter(GameOutcome::Won);
    // The filter keeps the order of the sort: 103 (open) and 101 (aborted) drop out, and the three
    // won games stay at 50, 40 and 30 moves.
    EXPECT_EQ(numbers(), (std::vector<int32_t>{102, 104, 100}));
    // A game restored before the log knew it has no deal time: it sorts as the oldest.
    model.sort(GameLogTableModel::Dealt, Qt::AscendingOrder);
    // The sort was made while the filter hid two games. Taking the filter away must show those two
    // in the new order as well, not in the one they had before.
    model.SetFilter(std::nullopt);
    EXPECT_EQ(numbers(), (std::vector<int32_t>{103, 100, 101, 102, 104}));
    // Row 0 is game 103, the one without a deal time, and its cell is empty rather than some date
    // made from a zero.
    EXPECT_EQ(model.data(model.index(0, GameLogTableModel::Outcome)).toString(), "still open");
    EXPECT_EQ(model.data(model.index(0, GameLogTableModel::Dealt)).toString(), "");
}

// The deal's par stands beside the moves, empty while unknown and sorted before every known
// one; a game Show Me won says so.
TEST(GameLogTableModelTest, ShowsTheParBesideTheMovesAndTheGamesShowMeWon) {
    GameLogTableModel model;
    std::vector<GameLogRow> rows(3);
    // With the moves 31, 32 and 33 the rows are told apart by their moves alone; only the third
    // game is marked as shown.
    const std::optional<int32_t> pars[] = {28, std::nullopt, 19};
    for (int i = 0; i < 3; ++i) {
        rows[i].id = i + 1;
        rows[i].gameNumber = 100 + i;
        rows[i].outcome = GameOutcome::Won;
        rows[i].moves = 31 + i;
        rows[i].par = pars[i];
        rows[i].shown = i == 2;
    }
    model.SetRows(rows);
    EXPECT_EQ(GameLogTableModel::Par, GameLogTableModel::Moves + 1);
    EXPECT_EQ(model.headerData(GameLogTableModel::Par, Qt::Horizontal).toString(), "Par");
    EXPECT_EQ(model.headerData(GameLogTableModel::Shown, Qt::Horizontal).toString(), "Shown");
    const auto text = [&model](int row, int column) {
        return model.data(model.index(row, column)).toString().toStdString();
    };
    model.sort(GameLogTableModel::Par, Qt::AscendingOrder);
    std::vector<std::string> shown;
    for (int row = 0; row < model.rowCount(); ++row)
        shown.push_back(text(row, GameLogTableModel::Moves) + "/" +
                        text(row, GameLogTableModel::Par) + "/" +
                        text(row, GameLogTableModel::Shown));
    // Each entry reads moves/par/shown. The unknown par comes first with two empty cells ("32//"),
    // then par 19 with "yes", then par 28.
    EXPECT_EQ(shown, (std::vector<std::string>{"32//", "33/19/yes", "31/28/"}));
}

TEST_F(StatisticsTest, TheCommandIsThereWithAndWithoutAGame) {
    ASSERT_TRUE(Start());
    EXPECT_TRUE(Enabled(cmd::ShowStatistics));
    Run(cmd::NewGame);
    // Asked again with a game open, so the command depends on neither state.
    EXPECT_TRUE(Enabled(cmd::ShowStatistics));
    EXPECT_STRNE(FindCommand(cmd::ShowStatistics)->m_prompt, "");
    Finish();
}

TEST_F(StatisticsTest, TheProgramLogsEachGameOnceAcrossExitAndReopen) {
    ASSERT_TRUE(Start());
    app->OpenDeal(5);
    app->OpenDeal(6);
    Run(cmd::AbortGame);  // game 6, answered with OK
    Settle();
    Finish();  // game 5 is saved
    // Each run restores game 5 and saves it again. If reopening logged the game anew, the two runs
    // would leave four rows instead of two.
    for (int run = 0; run < 2; ++run) {
        ASSERT_TRUE(Start());
        ASSERT_EQ(Games().size(), 1u);
        // The counters have their own command; it leaves the log alone.
        Run(cmd::ClearScoreHistory);
        Finish();
    }
    const std::vector<GameLogRow> rows = Rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].gameNumber, 5);
    EXPECT_EQ(rows[0].outcome, GameOutcome::Open);
    EXPECT_EQ(rows[1].gameNumber, 6);
    EXPECT_EQ(rows[1].outcome, GameOutcome::LostByAbort);
    // One question from the abort and one from clearing the counters in each of the two runs;
    // nothing about the log itself.
    EXPECT_EQ(messages,
              (std::vector<std::string>{"Abort this game?", "Clear the High Score history?",
                                        "Clear the High Score history?"}));
}

TEST_F(StatisticsTest, OpenTheDealStartsTheSelectedGameWithinTheTenGameLimit) {
    ASSERT_TRUE(Start());
    app->OpenDeal(4242);
    Run(cmd::AbortGame);
    Settle();
    // The aborted game 4242 is the only row of the log, so the selected first row is that deal.
    ClickInStatistics(QStringLiteral("&Open the deal"));
    ASSERT_EQ(Games().size(), 1u);
    EXPECT_EQ(ActiveGame()->Document().GameNumber(), 4242);

    // Nine new games join the one just opened, which makes the ten that the limit allows.
    for (int n = 1; n < 10; ++n)
        Run(cmd::NewGame);
    ASSERT_EQ(Games().size(), 10u);
    messages.clear();
    ClickInStatistics(QStringLiteral("&Open the deal"));
    EXPECT_EQ(Games().size(), 10u);
    EXPECT_EQ(messages,
              std::vector<std::string>{"Too many open games already.  Abort some games first."});
    // A refused request leaves no game number behind in the program's state.
    EXPECT_EQ(app->State().m_requestedGameNumber, 0);
    Finish();
}

TEST_F(StatisticsTest, DeleteLogAsksFirst) {
    ASSERT_TRUE(Start());
    app->OpenDeal(1);
    Run(cmd::AbortGame);
    Settle();
    // Set only after the abort, which asks a question of its own. The messages are cleared here
    // for the same reason, so that the one counted below is the deletion's.
    answers = {platform::MessageResult::Cancel};
    messages.clear();
    ClickInStatistics(QStringLiteral("&Delete log..."));
    Finish();
    EXPECT_EQ(Rows().size(), 1u);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("Delete the log"), std::string::npos);

    ASSERT_TRUE(Start());
    answers = {platform::MessageResult::Ok};
    ClickInStatistics(QStringLiteral("&Delete log..."));
    Finish();
    EXPECT_TRUE(Rows().empty());
    EXPECT_EQ(app, nullptr);
}

// Works on the dialog directly, without the running program, over a log of two games that are both
// still open.
TEST_F(StatisticsTest, OpenTheDealNeedsASelectedGameAndTheExportTakesEveryGame) {
    {
        // The inner scope ends this connection before GameLog opens the same file.
        persistence::GameLogDatabase db(gameLogPath);
        ASSERT_EQ(db.Open(), persistence::GameLogOpen::Ok);
        ASSERT_TRUE(db.Dealt(QStringLiteral("a"), 11, 1000) &&
                    db.Dealt(QStringLiteral("b"), 12, 2000));
    }
    // Declared before the dialog, which is given its address, so that it is destroyed after it.
    persistence::GameLog log(gameLogPath);
    CStatisticsDlg dialog(&log);
    QSignalSpy loaded(&dialog, &CStatisticsDlg::Loaded);
    // wait() counts only a signal that arrives while it waits, so the spy can be attached after
    // construction: the log is read once events run.
    ASSERT_TRUE(loaded.wait(5000));
    QPushButton* openDeal = nullptr;
    for (QPushButton* b : dialog.findChildren<QPushButton*>())
        openDeal = b->text() == "&Open the deal" ? b : openDeal;
    ASSERT_NE(openDeal, nullptr);
    EXPECT_FALSE(openDeal->isEnabled());
    dialog.Table().selectRow(1);
    EXPECT_TRUE(openDeal->isEnabled());
    // Neither game is won, so the table becomes empty, the selection goes with it and the button
    // is disabled again.
    dialog.Model().SetFilter(GameOutcome::Won);
    EXPECT_FALSE(openDeal->isEnabled());
    // The export holds every game of the log, whatever the table shows.
    const QString csv = dir.filePath(QStringLiteral("export.csv"));
    ASSERT_TRUE(dialog.ExportTo(csv));
    QFile exported(csv);
    ASSERT_TRUE(exported.open(QIODevice::ReadOnly));
    // A header line and two games make three line ends, although the filter shows no game at this
    // moment.
    EXPECT_EQ(exported.readAll().count("\r\n"), 3);
    // Brings both games back; under the filter for won games there would be no second row to
    // double-click.
    dialog.Model().SetFilter(GameOutcome::Open);
    // Newest first: the second row is the game dealt first.
    emit dialog.Table().doubleClicked(dialog.Model().index(1, 0));
    EXPECT_EQ(dialog.DealToOpen(), 11);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

// A long export runs beside the window's events, with a bar whose Cancel leaves no file.
TEST_F(StatisticsTest, ALongExportLeavesTheWindowAnsweringAndCanBeCancelled) {
    // Enough rows for the writing to take many turns of a 5 ms timer, whose ticks show that events
    // were handled meanwhile.
    const std::vector<GameLogRow> rows(
        300000, GameLogRow{1, 42, 1700000000, 1700000300, GameOutcome::Won, 88, 3, 300, true});
    const QString csv = dir.filePath(QStringLiteral("export.csv"));
    int ticks = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
    ticker.start(5);
    QWidget window;
    ASSERT_TRUE(ExportGameLogCsv(&window, rows, csv));
    EXPECT_GT(ticks, 0) << "no event ran while the export was written";
    QFile exported(csv);
    ASSERT_TRUE(exported.open(QIODevice::ReadOnly));
    EXPECT_EQ(exported.readAll().count("\r\n"), 300001);
    // Closed before the removal, since Windows does not delete an open file. The file has to go so
    // that the check after the cancelled export speaks of that export alone.
    exported.close();
    ASSERT_TRUE(QFile::remove(csv));

    // Cancel as soon as the bar shows.
    QTimer canceller;
    QObject::connect(&canceller, &QTimer::timeout, [&] {
        auto* bar = window.findChild<QProgressDialog*>();
        // The dialog object can exist before it is visible, so each tick looks again until the bar
        // is really on the screen.
        if (bar && bar->isVisible())
            for (QPushButton* button : bar->findChildren<QPushButton*>())
                button->click();
    });
    canceller.start(5);
    // Ten times the rows of the first export, so that the writing is still going on when the bar
    // shows and is cancelled.
    EXPECT_FALSE(ExportGameLogCsv(&window, std::vector<GameLogRow>(3000000, rows[0]), csv));
    EXPECT_FALSE(QFile::exists(csv));
    // Cancelling is the player's choice and not a failure, so nothing is reported.
    EXPECT_TRUE(messages.empty());
}

TEST_F(StatisticsTest, ADamagedLogIsOneMessageAndTheGamesGoOn) {
    // QFile creates a file but not the folders above it.
    QDir().mkpath(QFileInfo(gameLogPath).absolutePath());
    QFile file(gameLogPath);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray("not a database\n").repeated(300));
    file.close();
    ASSERT_TRUE(Start());
    // Deals 7, 8 and 9 each give the program an occasion to use the damaged log; the message must
    // still come only once.
    for (int i = 0; i < 3; ++i) {
        app->OpenDeal(7 + i);
        Settle();
    }
    Run(cmd::AbortGame);
    Settle();
    Finish();
    // The damage and the abort's question, in that order: three deals and one ended game added no
    // further complaint.
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_NE(messages[0].find("is damaged"), std::string::npos) << messages[0];
    EXPECT_EQ(messages[1], "Abort this game?");
    // The counters went on as ever.
    EXPECT_EQ(ProfileValue("GENERAL", "GAMES_LOST"), "1");
}

// The window over a log of the given games, once it has read them.
class StatisticsWindowTest : public StatisticsTest {
  protected:
    // Writes games numbered from 100, won for even i and lost for odd i, and returns once the
    // window has loaded them. A failed ASSERT leaves only this function, not the test that called
    // it.
    void Open(int games) {
        {
            persistence::GameLogDatabase db(gameLogPath);
            ASSERT_EQ(db.Open(), persistence::GameLogOpen::Ok);
            for (int i = 0; i < games; ++i) {
                const QString key = QString::number(i);
                ASSERT_TRUE(db.Dealt(key, 100 + i, 1000 * i) &&
                            db.Ended(key, i % 2 ? GameOutcome::LostByAbort : GameOutcome::Won,
                                     1000 * i + 600, 600));
            }
        }
        log = std::make_unique<persistence::GameLog>(gameLogPath);
        dialog = std::make_unique<CStatisticsDlg>(log.get());
        QSignalSpy loaded(dialog.get(), &CStatisticsDlg::Loaded);
        ASSERT_TRUE(loaded.wait(5000));
    }
    // Finds the summary by its English ending. Without such a label the text is empty and the
    // caller's comparison fails.
    QString Summary() const {
        for (QLabel* label : dialog->findChildren<QLabel*>()) {
            if (label->text().endsWith(QLatin1String("still open.")))
                return label->text();
        }
        return {};
    }

    // The dialog holds a plain pointer to the log. Members are destroyed in reverse order, so the
    // dialog, declared second, goes first.
    std::unique_ptr<persistence::GameLog> log;
    std::unique_ptr<CStatisticsDlg> dialog;
};

TEST_F(StatisticsWindowTest, TheSummaryCountsOneGameAsOne) {
    Open(1);
    EXPECT_EQ(Summary(), "1 game: 1 won (100% of those finished), 0 lost, 0 still open.");
}

TEST_F(StatisticsWindowTest, TheSummaryCountsMoreGamesInThePlural) {
    Open(2);
    // Game 0 is won and game 1 lost, so one of two finished games gives 50%.
    EXPECT_EQ(Summary(), "2 games: 1 won (50% of those finished), 1 lost, 0 still open.");
}

TEST_F(StatisticsWindowTest, EveryColumnTitleIsReadableBesideItsSortArrow) {
    Open(3);
    dialog->show();
    QHeaderView& header = *dialog->Table().horizontalHeader();
    for (int column = 0; column < GameLogTableModel::COLUMNS; ++column) {
        // The arrow stands only in the sorted column, so each column is sorted in turn and
        // measured while it carries the arrow.
        dialog->Table().sortByColumn(column, Qt::AscendingOrder);
        QApplication::processEvents();
        EXPECT_GE(header.sectionSize(column), header.sectionSizeHint(column))
            << dialog->Model().headerData(column, Qt::Horizontal).toString().toStdString();
    }
}

TEST_F(StatisticsTest, AfterTheLogIsDeletedTheGamesStillOpenAreLoggedAsTheyEnd) {
    ASSERT_TRUE(Start());
    app->OpenDeal(5);
    app->OpenDeal(6);
    // Two moves before the deletion and one after: the game's row counts all three.
    const auto move = [this] {
        CCorvaneDoc& doc = ActiveGame()->Document();
        // Plays the first move the position offers; at() throws if there is none.
        doc.PlayMove(PlayerMoves(doc).at(0));
    };
    move();
    move();
    Settle();
    answers = {platform::MessageResult::Ok};
    ClickInStatistics(QStringLiteral("&Delete log..."));
    move();
    Run(cmd::AbortGame);  // game 6
    Settle();
    Finish();  // game 5 is saved
    const std::vector<GameLogRow> rows = Rows();
    ASSERT_EQ(rows.size(), 2u);
    // With the old rows gone, game 6 enters the log first, when it is aborted, and game 5 follows
    // when the program ends. Without the deletion, game 5, dealt first, would lead.
    EXPECT_EQ(rows[0].gameNumber, 6);
    EXPECT_EQ(rows[0].outcome, GameOutcome::LostByAbort);
    EXPECT_EQ(rows[0].moves, 3);
    EXPECT_TRUE(rows[0].dealtAt.has_value());
    EXPECT_EQ(rows[1].gameNumber, 5);
    EXPECT_EQ(rows[1].outcome, GameOutcome::Open);

    // Reopened, game 5 keeps its one row.
    ASSERT_TRUE(Start());
    Run(cmd::AbortGame);
    Settle();
    Finish();
    ASSERT_EQ(Rows().size(), 2u);
    // The abort changed the row that was open before: still two rows, and the second now has its
    // ending.
    EXPECT_EQ(Rows()[1].outcome, GameOutcome::LostByAbort);
}

}  // namespace
