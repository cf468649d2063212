// The journal of open games in the running program: a run that does not end cleanly is
// brought back at the next start, once.
#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

#include <random>

#include "AppFixture.h"
#include "app/CChildFrame.h"
#include "app/CMainFrame.h"
#include "app/GameEnding.h"
#include "game/CCorvaneDoc.h"
#include "persistence/GameLog.h"
#include "persistence/GameLogDatabase.h"
#include "support/RandomPlay.h"
#include "view/CCorvaneView.h"

namespace {

const std::string BROUGHT_BACK = "Corvane was not closed properly; your games were brought back.";

// The King of Spades alone in column 8, every other card home: one move from a win.
std::string NearlyWon(int n) {
    std::string text = "[GAME" + std::to_string(n) + "]\nPLAY8=1 16397 \nGAME_NUMBER=77\n";
    for (int suit = 1; suit <= 4; ++suit) {
        const int count = suit == 4 ? 12 : 13;
        text += "HOME" + std::to_string(suit - 1) + "=" + std::to_string(count) + " ";
        for (int rank = 1; rank <= count; ++rank)
            text += std::to_string(suit * 4096 + rank) + " ";
        text += "\n";
    }
    return text;
}

struct Seen {
    QString title;
    int32_t undoCount = 0;
    int32_t undoIndex = 0;
    QRect geometry;
};

class JournalTest : public AppFixture {
  protected:
    void SetUp() override {
        AppFixture::SetUp();
        journalPath = dir.filePath(QStringLiteral("state/Corvane/journal.ini"));
    }
    QByteArray Journal() const {
        QFile file(journalPath);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    std::vector<Seen> SeenGames() const {
        std::vector<Seen> seen;
        for (CChildFrame* frame : Games())
            seen.push_back({frame->windowTitle(), frame->Document().UndoCount(),
                            frame->Document().UndoIndex(), frame->geometry()});
        return seen;
    }
};

bool operator==(const Seen& a, const Seen& b) {
    return a.title == b.title && a.undoCount == b.undoCount && a.undoIndex == b.undoIndex &&
           a.geometry == b.geometry;
}

TEST_F(JournalTest, ARunThatDidNotEndComesBackOnceWithItsGamesAndCounters) {
    const std::string before =
        "[GENERAL]\nAUTOPLAY=0\nSOUND=0\nAUTOCLOSEACTION=1\nGAMES_WON=5\n"
        "CUR_STREAK=-1\nLOSS_STREAK=1\nGAMES_IN_PROGRESS=1\n" +
        NearlyWon(1);
    WriteProfile(before);
    ASSERT_TRUE(Start());
    // The lost run: a win, then two deals played on, the first one active at the end.
    ASSERT_EQ(Games().size(), 1u);
    Games()[0]->Document().PlayMove(UndoStep(8, 0, 3, 12));
    EndGame(Games()[0]->Document(), GameEnd::Abort, *app);  // as the won-game action does
    Settle();
    ASSERT_TRUE(Games().empty());
    EXPECT_EQ(app->State().m_gamesWon, 6);
    std::mt19937 random(3);
    for (int32_t number : {11, 12}) {
        app->OpenDeal(number);
        Settle();
        PlayRandomly(ActiveGame()->Document(), 6, random);
        ASSERT_GE(ActiveGame()->Document().UndoCount(), 2);
    }
    ActiveGame()->Document().UndoUnit();
    app->MainFrame()->MdiArea().setActiveSubWindow(Games()[0]);
    ActiveGame()->Document().UndoUnit();
    Settle();
    const std::vector<Seen> lost = SeenGames();
    const QString activeTitle = ActiveGame()->windowTitle();
    // Only the last change's journal holds both games with the first one active.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const QByteArray text = Journal();
            return text.contains("GAMES=2\n") && text.contains("ACTIVE=1\n");
        },
        5000));
    // Killed now: the profile is as the last clean exit left it, the journal is there.
    const QByteArray journal = Journal();
    Finish();
    EXPECT_FALSE(QFile::exists(journalPath)) << "a clean exit leaves no journal";
    WriteProfile(before);
    QDir().mkpath(QFileInfo(journalPath).absolutePath());
    QFile restored(journalPath);
    ASSERT_TRUE(restored.open(QIODevice::WriteOnly));
    restored.write(journal);
    restored.close();

    ASSERT_TRUE(Start());
    EXPECT_EQ(SeenGames(), lost);
    ASSERT_NE(ActiveGame(), nullptr);
    EXPECT_EQ(ActiveGame()->windowTitle(), activeTitle);
    EXPECT_EQ(app->State().m_gamesWon, 6);
    EXPECT_EQ(app->State().m_curStreak, 1);
    EXPECT_EQ(app->State().m_openGameCount, 2);
    EXPECT_EQ(app->MainFrame()->StatusText().toStdString(), BROUGHT_BACK);
    // Heard as well as shown: the sentence takes the games' own status road.
    ASSERT_NE(app->ActiveView(), nullptr);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            QAccessibleInterface* table = QAccessible::queryAccessibleInterface(app->ActiveView());
            return table != nullptr &&
                   table->text(QAccessible::Description).toStdString().find(BROUGHT_BACK) !=
                       std::string::npos;
        },
        2000));
    EXPECT_TRUE(messages.empty());
    Finish();
    EXPECT_EQ(ProfileValue("GENERAL", "GAMES_WON"), "6");
    EXPECT_EQ(ProfileValue("GENERAL", "GAMES_IN_PROGRESS"), "2");
    EXPECT_FALSE(QFile::exists(journalPath));

    // After that clean exit, nothing is brought back a second time.
    ASSERT_TRUE(Start());
    EXPECT_EQ(SeenGames().size(), 2u);
    EXPECT_EQ(app->State().m_gamesWon, 6);
    EXPECT_NE(app->MainFrame()->StatusText().toStdString(), BROUGHT_BACK);
}

TEST_F(JournalTest, ADamagedOrNewerJournalIsLeftAloneWithOneMessage) {
    const struct {
        const char* name;
        QByteArray journal;
        const char* word;
    } cases[] = {
        {"damaged", "[JOURNAL]\nVERSION=1\nGAMES=eleven\n", "damaged"},
        {"newer", "[JOURNAL]\nVERSION=2\nGAMES=1\n", "newer version"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        messages.clear();
        WriteProfile("[GENERAL]\nAUTOPLAY=0\nSOUND=0\nGAMES_IN_PROGRESS=1\n" + OneDeckGame(1));
        QDir().mkpath(QFileInfo(journalPath).absolutePath());
        QFile file(journalPath);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.journal);
        file.close();
        ASSERT_TRUE(Start());
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_NE(messages[0].find(c.word), std::string::npos) << messages[0];
        ASSERT_EQ(Games().size(), 1u);
        EXPECT_EQ(Games()[0]->windowTitle(), "Game #1");
        app->OpenDeal(5);
        Settle();
        Finish();
        EXPECT_EQ(Journal(), c.journal);
    }
}

// Another program holds the log's write lock from a deal until after File, Exit, so the log
// takes neither the moves nor the saved game's mark: the next start finds the game's row by
// the key kept beside the journal and goes on with it, rather than starting a second one.
TEST_F(JournalTest, AGameSavedAtAnExitTheLogCouldNotTakeKeepsItsOneRow) {
    gameLogPath = dir.filePath(QStringLiteral("data/Corvane/games.sqlite"));
    const QString keys = QFileInfo(journalPath).dir().filePath(QStringLiteral("log-keys.ini"));
    WriteProfile("[GENERAL]\nAUTOPLAY=0\nSOUND=0\n");
    ASSERT_TRUE(Start());
    app->OpenDeal(5);
    Settle();
    app->GameLog()->WaitUntilWritten();
    {
        QSqlDatabase lock = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "lock");
        lock.setDatabaseName(gameLogPath);
        ASSERT_TRUE(lock.open());
        ASSERT_TRUE(QSqlQuery(lock).exec(QStringLiteral("BEGIN IMMEDIATE")));
        std::mt19937 random(5);
        PlayRandomly(ActiveGame()->Document(), 3, random);
        Settle();
        Finish();
        QSqlQuery(lock).exec(QStringLiteral("ROLLBACK"));
        lock.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("lock"));
    ASSERT_FALSE(messages.empty());
    EXPECT_NE(messages.back().find("could not be written at exit"), std::string::npos)
        << messages.back();
    EXPECT_TRUE(QFile::exists(keys));

    messages.clear();
    ASSERT_TRUE(Start());
    ASSERT_EQ(Games().size(), 1u);
    Finish();
    EXPECT_TRUE(messages.empty());
    EXPECT_FALSE(QFile::exists(keys)) << "the log took the marks this time";
    persistence::GameLogDatabase db(gameLogPath);
    ASSERT_EQ(db.Open(), persistence::GameLogOpen::Ok);
    const std::vector<persistence::GameLogRow> rows = db.ReadAll();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].gameNumber, 5);
    EXPECT_EQ(rows[0].outcome, persistence::GameOutcome::Open);
    EXPECT_GE(rows[0].moves, 1);
}

}  // namespace
