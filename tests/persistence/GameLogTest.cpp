// The log of games against real SQLite files in a temporary folder.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>

#include "ProfileFixture.h"
#include "game/CCorvaneDoc.h"
#include "persistence/GameLog.h"
#include "persistence/GameLogCsv.h"
#include "persistence/GameLogDatabase.h"
#include "persistence/GameLogFigures.h"
#include "persistence/GameLogRecorder.h"
#include "persistence/LogKeys.h"
#include "persistence/SavedGames.h"
#include "platform/ProfileStore.h"
#include "support/FakeGameHost.h"

using namespace persistence;

namespace {

constexpr int64_t DEAL_TIME = 1'800'000'000;

// One run of the program as far as the log sees it: the log, its recorder, a clock the test
// sets, and a host that hands every moment of its games to the recorder.
// An empty path is a run of a program without the log.
struct ProgramRun {
    explicit ProgramRun(const QString& path, GameLogWaits waits = {}) : host(*this) {
        if (path.isEmpty())
            return;
        log = std::make_unique<GameLog>(path, waits);
        recorder = std::make_unique<GameLogRecorder>(*log, [this] { return now; });
    }
    ~ProgramRun() {
        if (log)
            log->WaitUntilWritten();
    }

    struct Host : FakeGameHost {
        explicit Host(ProgramRun& r) : run(r) { record.m_sound = 0; }
        void OnGameMoment(const CCorvaneDoc& doc, GameMoment moment) override {
            if (run.recorder)
                run.recorder->OnGameMoment(doc, moment);
        }
        ProgramRun& run;
    };

    // Deals game n; every later moment comes ten seconds after the one before.
    std::unique_ptr<CCorvaneDoc> Deal(int32_t n) {
        host.record.m_requestedGameNumber = n;
        auto doc = std::make_unique<CCorvaneDoc>(host);
        doc->OnNewDocument();
        return doc;
    }
    void PlayerMove(CCorvaneDoc& doc) {
        now += 10;
        const UndoStep step(8, 5, 9, 6);
        doc.PlayMove(step);
    }
    void Undo(CCorvaneDoc& doc) {
        now += 10;
        doc.UndoUnit();
    }

    int64_t now = DEAL_TIME;
    std::unique_ptr<GameLog> log;
    std::unique_ptr<GameLogRecorder> recorder;
    Host host;
};

class GameLogTest : public ::testing::Test {
  protected:
    QString Path() const { return dir.filePath(QStringLiteral("data/Corvane/games.sqlite")); }

    std::vector<GameLogRow> Rows() const {
        GameLogDatabase db(Path());
        EXPECT_EQ(db.Open(), GameLogOpen::Ok);
        return db.ReadAll();
    }

    // Lets the log's answers to this thread arrive.
    static void Settle() {
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }

    QTemporaryDir dir;
};

TEST_F(GameLogTest, AFinishedGameIsOneRowWithItsOutcome) {
    struct Case {
        const char* name;
        void (*end)(CCorvaneDoc&);
        GameOutcome outcome;
    };
    const Case cases[] = {
        {"abort", [](CCorvaneDoc& doc) { doc.GiveUp(GameMoment::LostByAbort); },
         GameOutcome::LostByAbort},
        {"close", [](CCorvaneDoc& doc) { doc.GiveUp(GameMoment::LostByClosing); },
         GameOutcome::LostByClosing},
        {"win",
         [](CCorvaneDoc& doc) {
             // Every card home but the king of spades, which then goes home.
             for (PileId pile = 0; pile < PILE_COUNT; ++pile)
                 doc.RestorePile(pile, {});
             for (PileId home = 0; home < 4; ++home) {
                 std::vector<CardCode> cards;
                 for (int rank = 1; rank <= (home == 3 ? 12 : 13); ++rank)
                     cards.push_back(static_cast<CardCode>((home + 1) * 100 + rank));
                 doc.RestorePile(home, cards);
             }
             doc.RestorePile(12, {413});
             doc.MakeMove(UndoStep(12, 0, 3, 12));
         },
         GameOutcome::Won},
    };
    int32_t number = 100;
    {
        ProgramRun run(Path());
        for (const Case& c : cases) {
            auto doc = run.Deal(++number);
            run.PlayerMove(*doc);
            run.PlayerMove(*doc);
            run.Undo(*doc);
            run.now += 10;
            c.end(*doc);
        }
    }
    const std::vector<GameLogRow> rows = Rows();
    ASSERT_EQ(rows.size(), std::size(cases));
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_EQ(rows[i].gameNumber, 101 + static_cast<int32_t>(i));
        EXPECT_EQ(rows[i].outcome, cases[i].outcome);
        EXPECT_EQ(rows[i].moves, 2);
        EXPECT_EQ(rows[i].undos, 1);
        EXPECT_EQ(rows[i].secondsPlayed, 40);
        EXPECT_TRUE(rows[i].dealtAt.has_value());
        ASSERT_TRUE(rows[i].endedAt.has_value());
        EXPECT_EQ(*rows[i].endedAt - *rows[i].dealtAt, 40);
        EXPECT_FALSE(rows[i].provenWinnable);
    }
}

// Saves the game into slot n of a profile, as the exit does, and restores it into a new
// document of the next run, as the start does.
class SavedAndReopened : public GameLogTest {
  protected:
    void Save(ProgramRun& run, CCorvaneDoc& doc, int32_t slot) {
        platform::ProfileStore store(profile.Path());
        platform::ProfileTransaction transaction(store);
        SaveGame(transaction, slot, doc, {});
        ASSERT_TRUE(transaction.Commit());
        run.now += 10;
        if (run.recorder)
            run.recorder->OnSaved(doc, slot);
    }
    std::unique_ptr<CCorvaneDoc> Restore(ProgramRun& run, int32_t slot) {
        auto doc = std::make_unique<CCorvaneDoc>(run.host);
        platform::WindowPlacement placement;
        RestoreGame(platform::ProfileStore(profile.Path()), slot, *doc, placement);
        run.recorder->OnRestored(*doc, slot);
        return doc;
    }
    ProfileFile profile;
};

TEST_F(SavedAndReopened, TheGameKeepsItsOneRow) {
    {
        ProgramRun first(Path());
        auto other = first.Deal(6);
        auto doc = first.Deal(5);
        first.PlayerMove(*doc);
        Save(first, *other, 1);
        Save(first, *doc, 2);
    }
    {
        // A start-up that fails after reopening the games saves nothing: the next start
        // reopens the same games again.
        ProgramRun failed(Path());
        auto other = Restore(failed, 1);
        auto doc = Restore(failed, 2);
    }
    {
        ProgramRun second(Path());
        auto other = Restore(second, 1);
        auto doc = Restore(second, 2);
        second.PlayerMove(*doc);
        second.now += 10;
        doc->GiveUp(GameMoment::LostByAbort);
    }
    const std::vector<GameLogRow> rows = Rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].gameNumber, 6);
    EXPECT_EQ(rows[0].outcome, GameOutcome::Open);
    EXPECT_EQ(rows[1].gameNumber, 5);
    EXPECT_EQ(rows[1].outcome, GameOutcome::LostByAbort);
    EXPECT_EQ(rows[1].moves, 2);
    EXPECT_EQ(rows[1].dealtAt, DEAL_TIME);
    // First run: ten seconds to the move, twenty to its save after the other game's; second
    // run: ten to the move, ten to the end. The time between the runs does not count.
    EXPECT_EQ(rows[1].secondsPlayed, 50);
}

TEST_F(SavedAndReopened, ALogClosedAtExitWritesWhatCameBeforeAndNothingAfter) {
    {
        ProgramRun exiting(Path());
        auto doc = exiting.Deal(5);
        exiting.PlayerMove(*doc);
        Save(exiting, *doc, 1);
        exiting.log->Close();
        // Nothing the exit does after the close reaches the file, and nothing waits for it.
        auto late = exiting.Deal(6);
        late->GiveUp(GameMoment::LostByAbort);
        exiting.log->Close();
    }
    const std::vector<GameLogRow> rows = Rows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].gameNumber, 5);
    EXPECT_EQ(rows[0].outcome, GameOutcome::Open);
    EXPECT_EQ(rows[0].moves, 1);
}

TEST_F(SavedAndReopened, AGameSavedBeforeTheLogExistedGetsItsRowAtTheRestore) {
    {
        ProgramRun before(QString{});  // no log
        auto doc = before.Deal(9);
        before.PlayerMove(*doc);
        before.PlayerMove(*doc);
        Save(before, *doc, 1);
    }
    {
        ProgramRun run(Path());
        auto doc = Restore(run, 1);
    }
    {
        ProgramRun again(Path());
        auto doc = Restore(again, 1);
    }
    const std::vector<GameLogRow> rows = Rows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].gameNumber, 9);
    EXPECT_EQ(rows[0].moves, 2);
    EXPECT_FALSE(rows[0].dealtAt.has_value());
    EXPECT_EQ(rows[0].outcome, GameOutcome::Open);
}

TEST_F(SavedAndReopened, AnotherGameInTheSlotIsANewRow) {
    {
        ProgramRun first(Path());
        auto doc = first.Deal(5);
        Save(first, *doc, 1);
    }
    {
        // Another copy of the program wrote its own game into the slot since.
        ProgramRun other(QString{});
        auto doc = other.Deal(5);
        other.PlayerMove(*doc);
        Save(other, *doc, 1);
    }
    {
        ProgramRun run(Path());
        auto doc = Restore(run, 1);
    }
    EXPECT_EQ(Rows().size(), 2u);
}

TEST_F(GameLogTest, TheFirstProofOfAWinMarksTheGame) {
    {
        ProgramRun run(Path());
        auto proven = run.Deal(1);
        auto notProven = run.Deal(2);
        run.recorder->MarkProvenWinnable(*proven);
        run.recorder->MarkProvenWinnable(*proven);
    }
    const std::vector<GameLogRow> rows = Rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_TRUE(rows[0].provenWinnable);
    EXPECT_FALSE(rows[1].provenWinnable);
}

TEST_F(GameLogTest, TwoConnectionsWritingAtOnceLoseNoRow) {
    constexpr int GAMES = 150;
    {
        GameLogDatabase setup(Path());
        ASSERT_EQ(setup.Open(), GameLogOpen::Ok);
    }
    std::atomic<int> failures = 0;
    auto program = [&](const QString& prefix) {
        GameLogDatabase db(Path());
        if (db.Open() != GameLogOpen::Ok) {
            ++failures;
            return;
        }
        for (int i = 0; i < GAMES; ++i) {
            const QString key = prefix + QString::number(i);
            const bool ok = db.Dealt(key, i, DEAL_TIME) && db.AddMove(key, 1) &&
                            db.Ended(key, GameOutcome::Won, DEAL_TIME + 1, 1);
            failures += ok ? 0 : 1;
        }
    };
    std::thread a(program, QStringLiteral("a"));
    std::thread b(program, QStringLiteral("b"));
    a.join();
    b.join();
    EXPECT_EQ(failures, 0);
    const std::vector<GameLogRow> rows = Rows();
    ASSERT_EQ(rows.size(), size_t{2 * GAMES});
    for (const GameLogRow& row : rows) {
        EXPECT_EQ(row.moves, 1);
        EXPECT_EQ(row.outcome, GameOutcome::Won);
    }
}

TEST_F(GameLogTest, AnotherProgramWritingAtTheSameTimeCostsNoRowAndNoMessage) {
    {
        GameLogDatabase setup(Path());
        ASSERT_EQ(setup.Open(), GameLogOpen::Ok);
    }
    // Another program: Python's sqlite3 module, one short transaction per row, as fast as it
    // can, while this one plays its games.
    QProcess other;
    other.start(QStringLiteral("python3"),
                {QStringLiteral("-c"),
                 QStringLiteral("import sqlite3,sys\n"
                                "db = sqlite3.connect(sys.argv[1], timeout=10, "
                                "isolation_level=None)\n"
                                "print('ready', flush=True)\n"
                                "for i in range(400):\n"
                                "    db.execute('BEGIN IMMEDIATE')\n"
                                "    db.execute('INSERT INTO games (game_key, game_number) "
                                "VALUES (?, ?)', ('other%d' % i, i))\n"
                                "    db.execute('COMMIT')\n"),
                 Path()});
    ASSERT_TRUE(other.waitForStarted() && other.waitForReadyRead(10000));
    std::vector<QString> failures;
    {
        ProgramRun run(Path());
        run.log->SetFailureHandler([&](const QString& text) { failures.push_back(text); });
        for (int32_t n = 1; n <= 100; ++n) {
            auto doc = run.Deal(n);
            run.PlayerMove(*doc);
            doc->GiveUp(GameMoment::LostByAbort);
        }
        run.log->WaitUntilWritten();
        Settle();
    }
    other.waitForFinished(30000);  // false when it ended already
    ASSERT_EQ(other.state(), QProcess::NotRunning);
    EXPECT_EQ(other.exitCode(), 0) << other.readAllStandardError().toStdString();
    EXPECT_TRUE(failures.empty());
    const std::vector<GameLogRow> rows = Rows();
    ASSERT_EQ(rows.size(), 500u);
    int ours = 0;
    for (const GameLogRow& row : rows) {
        if (row.outcome == GameOutcome::LostByAbort && row.moves == 1)
            ++ours;
    }
    EXPECT_EQ(ours, 100);
}

// Another program that reads the log and closes it while this one has it open must see the
// log as in use: the checks this program makes of its file before each change keep the lock
// that says so. Without it, the other program's close removes the write-ahead log from under
// this one, whose later changes then go where no one else will read them.
TEST_F(GameLogTest, AnotherProgramClosingTheLogLeavesItInUseAndSeesEveryLaterChange) {
    const auto otherReads = [&] {
        QProcess other;
        other.start(QStringLiteral("python3"),
                    {QStringLiteral("-c"),
                     QStringLiteral("import sqlite3,sys\n"
                                    "db = sqlite3.connect(sys.argv[1], timeout=10)\n"
                                    "print(db.execute('SELECT moves FROM games').fetchone()[0])\n"
                                    "db.close()\n"),
                     Path()});
        EXPECT_TRUE(other.waitForFinished(10000));
        EXPECT_EQ(other.exitCode(), 0) << other.readAllStandardError().toStdString();
        return other.readAllStandardOutput().trimmed().toInt();
    };
    ProgramRun run(Path());
    auto doc = run.Deal(7);
    run.PlayerMove(*doc);
    run.log->WaitUntilWritten();
    EXPECT_EQ(otherReads(), 1);
    EXPECT_TRUE(QFile::exists(Path() + QStringLiteral("-wal")));
    run.PlayerMove(*doc);
    run.log->WaitUntilWritten();
    EXPECT_EQ(otherReads(), 2);
}

TEST_F(GameLogTest, AWriterHoldingTheLockMakesTheLogWaitNotFail) {
    {
        GameLogDatabase setup(Path());
        ASSERT_EQ(setup.Open(), GameLogOpen::Ok);
    }
    std::atomic<bool> locked = false;
    std::thread other([&] {
        const QString name = QStringLiteral("other program");
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(Path());
            ASSERT_TRUE(db.open());
            QSqlQuery query(db);
            ASSERT_TRUE(query.exec(QStringLiteral("BEGIN IMMEDIATE")));
            ASSERT_TRUE(query.exec(
                QStringLiteral("INSERT INTO games (game_key, game_number) VALUES ('other', 77)")));
            locked = true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1500));
            ASSERT_TRUE(query.exec(QStringLiteral("COMMIT")));
            db.close();
        }
        QSqlDatabase::removeDatabase(name);
    });
    while (!locked)
        std::this_thread::yield();
    std::vector<QString> failures;
    {
        ProgramRun run(Path());
        run.log->SetFailureHandler([&](const QString& text) { failures.push_back(text); });
        auto doc = run.Deal(3);
        run.log->WaitUntilWritten();
        Settle();
    }
    other.join();
    EXPECT_TRUE(failures.empty());
    EXPECT_EQ(Rows().size(), 2u);
}

// A log that cannot be used is reported once; the file is left as it was and every later
// change is dropped without another word.
void ExpectOneFailure(const QString& path, const char* word) {
    std::vector<QString> failures;
    {
        ProgramRun run(path);
        run.log->SetFailureHandler([&](const QString& text) { failures.push_back(text); });
        for (int32_t n = 1; n <= 3; ++n) {
            auto doc = run.Deal(n);
            run.PlayerMove(*doc);
            doc->GiveUp(GameMoment::LostByAbort);
            run.log->WaitUntilWritten();
            for (int i = 0; i < 5; ++i)
                QCoreApplication::processEvents();
        }
        EXPECT_FALSE(run.log->Available());
    }
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_TRUE(failures[0].contains(QString::fromLatin1(word))) << failures[0].toStdString();
    EXPECT_TRUE(failures[0].contains(path));
}

QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

TEST_F(GameLogTest, ADamagedFileIsReportedOnceAndLeftAlone) {
    // A file of another kind, and a log whose pages were overwritten past its header.
    QByteArray valid;
    {
        GameLogDatabase db(Path());
        ASSERT_EQ(db.Open(), GameLogOpen::Ok);
        for (int i = 0; i < 200; ++i)
            ASSERT_TRUE(db.Dealt(QString::number(i), i, DEAL_TIME));
    }
    valid = ReadFile(Path());
    ASSERT_GT(valid.size(), 8192);
    QByteArray brokenPages = valid;
    for (qsizetype i = 4096; i < brokenPages.size(); i += 7)
        brokenPages[i] = static_cast<char>(0xA5);
    QFile::remove(Path() + QStringLiteral("-wal"));
    QFile::remove(Path() + QStringLiteral("-shm"));
    for (const QByteArray& bytes :
         {QByteArray("This is no database at all.\n").repeated(200), brokenPages}) {
        WriteFile(Path(), bytes);
        ExpectOneFailure(Path(), "damaged");
        EXPECT_EQ(ReadFile(Path()), bytes);
    }
}

TEST_F(GameLogTest, ALogWrittenByANewerProgramIsNotTouched) {
    {
        GameLogDatabase db(Path());
        ASSERT_EQ(db.Open(), GameLogOpen::Ok);
    }
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "newer");
        db.setDatabaseName(Path());
        ASSERT_TRUE(db.open());
        QSqlQuery(db).exec(QStringLiteral("PRAGMA user_version=99"));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("newer"));
    ExpectOneFailure(Path(), "newer version");
}

TEST_F(GameLogTest, AFolderThatCannotBeMadeIsReportedOnce) {
    // A file where the folder should be stops every user, root too.
    WriteFile(dir.filePath(QStringLiteral("file")), "x");
    ExpectOneFailure(dir.filePath(QStringLiteral("file/Corvane/games.sqlite")), "cannot be opened");
}

TEST_F(GameLogTest, AReadOnlyFolderIsReportedOnce) {
    QString folder = dir.filePath(QStringLiteral("read-only"));
    ASSERT_TRUE(QDir().mkpath(folder));
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
    QFile probe(folder + QStringLiteral("/probe"));
    if (probe.open(QIODevice::WriteOnly)) {
        // Root writes into any folder of its own file systems; not into this one.
        probe.remove();
        folder = QStringLiteral("/proc/self");
    }
    ExpectOneFailure(folder + QStringLiteral("/games.sqlite"), "cannot be opened");
}

// Short waits for another program's lock, so that a lock held beyond them is quick to make.
const GameLogWaits SHORT_WAITS{100, 2};

// Another program's connection holding the log's write lock until Release.
class LockHolder {
  public:
    explicit LockHolder(const QString& path) : m_db(QSqlDatabase::addDatabase("QSQLITE", NAME)) {
        m_db.setDatabaseName(path);
        EXPECT_TRUE(m_db.open());
        EXPECT_TRUE(QSqlQuery(m_db).exec(QStringLiteral("BEGIN IMMEDIATE")));
    }
    ~LockHolder() {
        Release();
        m_db = QSqlDatabase();
        QSqlDatabase::removeDatabase(NAME);
    }
    void Release() {
        if (m_db.isOpen()) {
            QSqlQuery(m_db).exec(QStringLiteral("ROLLBACK"));
            m_db.close();
        }
    }

  private:
    static constexpr const char* NAME = "lock holder";
    QSqlDatabase m_db;
};

// The file taken away under a running log: one message as the next change finds it, the
// log starts again at the path, and the game keeps one row with every move counted; a file
// overwritten with something else is left alone, and the log ends.
TEST_F(GameLogTest, AFileTakenAwayMidRunIsToldOnceAndTheGameKeepsItsRow) {
    const struct {
        const char* name;
        void (*takeAway)(const QString& path);
        const char* word;
        bool recovers = true;
    } cases[] = {
        {"deleted", [](const QString& path) { QFile::remove(path); }, "deleted"},
        {"truncated", [](const QString& path) { QFile(path).resize(0); }, "emptied"},
        {"cut inside its header", [](const QString& path) { QFile(path).resize(10); }, "emptied"},
        {"overwritten",
         [](const QString& path) {
             QFile file(path);
             ASSERT_TRUE(file.open(QIODevice::ReadWrite));
             file.write(QByteArray(512, 'x'));
         },
         "overwritten", false},
        {"replaced",
         [](const QString& path) {
             const QString other = path + QStringLiteral(".other");
             {
                 GameLogDatabase db(other);
                 ASSERT_EQ(db.Open(), GameLogOpen::Ok);
             }
             ASSERT_TRUE(QFile::remove(path));
             ASSERT_TRUE(QFile::rename(other, path));
         },
         "replaced"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(Path());
        std::vector<QString> failures;
        {
            ProgramRun run(Path());
            run.log->SetFailureHandler([&](const QString& text) { failures.push_back(text); });
            auto doc = run.Deal(7);
            run.PlayerMove(*doc);
            run.PlayerMove(*doc);
            run.log->WaitUntilWritten();
            c.takeAway(Path());
            run.PlayerMove(*doc);
            run.Undo(*doc);
            run.log->WaitUntilWritten();
            Settle();
            EXPECT_EQ(run.log->Available(), c.recovers);
        }
        Settle();
        ASSERT_EQ(failures.size(), 1u);
        EXPECT_TRUE(failures[0].contains(QLatin1String(c.word))) << failures[0].toStdString();
        if (!c.recovers) {
            EXPECT_TRUE(ReadFile(Path()).startsWith(QByteArray(512, 'x')));
            continue;
        }
        const std::vector<GameLogRow> rows = Rows();
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0].gameNumber, 7);
        EXPECT_EQ(rows[0].moves, 3);
        EXPECT_EQ(rows[0].undos, 1);
        EXPECT_EQ(rows[0].dealtAt, DEAL_TIME);
    }
}

// The deal's par is the deal's: a game whose row is made again, after the file was deleted
// under the log or after Delete log, has it again.
TEST_F(GameLogTest, AGameWhoseRowIsMadeAgainKeepsTheDealsPar) {
    const struct {
        const char* name;
        void (*takeAway)(ProgramRun& run, const QString& path);
    } cases[] = {
        {"file deleted", [](ProgramRun&, const QString& path) { QFile::remove(path); }},
        {"Delete log",
         [](ProgramRun& run, const QString&) {
             run.log->Queue([](GameLogDatabase& db) { return db.DeleteAll(); });
             run.recorder->OnLogDeleted();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(Path());
        {
            ProgramRun run(Path());
            auto doc = run.Deal(7);
            run.recorder->RecordPar(*doc, 19);
            run.PlayerMove(*doc);
            run.log->WaitUntilWritten();
            c.takeAway(run, Path());
            run.PlayerMove(*doc);
            run.log->WaitUntilWritten();
            Settle();
        }
        Settle();
        const std::vector<GameLogRow> rows = Rows();
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0].moves, 2);
        EXPECT_EQ(rows[0].par, 19);
    }
}

TEST_F(GameLogTest, AWriteThatFailsIsToldOnceAndWrittenWhenTheLogCanBeWrittenAgain) {
    std::vector<QString> failures;
    {
        ProgramRun run(Path(), SHORT_WAITS);
        run.log->SetFailureHandler([&](const QString& text) { failures.push_back(text); });
        auto doc = run.Deal(8);
        run.log->WaitUntilWritten();
        auto lock = std::make_unique<LockHolder>(Path());
        run.PlayerMove(*doc);
        run.PlayerMove(*doc);
        run.log->WaitUntilWritten();
        lock.reset();
        run.PlayerMove(*doc);
        run.log->WaitUntilWritten();
        Settle();
        EXPECT_TRUE(run.log->Available());
    }
    Settle();
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_TRUE(failures[0].contains(QLatin1String("cannot be written")))
        << failures[0].toStdString();
    const std::vector<GameLogRow> rows = Rows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].moves, 3);
}

TEST_F(GameLogTest, AnExitWithTheLogLockedEndsAndSaysWhatWasNotWritten) {
    ProgramRun run(Path());  // the normal waits: far longer than the exit may take
    auto doc = run.Deal(8);
    run.log->WaitUntilWritten();
    LockHolder lock(Path());
    run.PlayerMove(*doc);
    EXPECT_TRUE(run.log->Finish(2000));
    const QString text = run.log->UnwrittenText();
    EXPECT_TRUE(text.contains(QLatin1String("1 changes are lost"))) << text.toStdString();
    EXPECT_TRUE(text.contains(Path()));
}

// A game whose log writes fail from some moment on and never come through before the run
// ends: the next start goes on with the row the fault left (found by the game's key, carried
// in the file of log keys after an exit, or in the journal after a kill), and makes one where
// not even the deal was written. A slot that holds another game by then gets a row of its own.
TEST_F(SavedAndReopened, AGameKeepsOneRowWhenTheLogFailsUntilTheRunEnds) {
    enum class End { Exit, Kill };
    const struct {
        const char* name;
        bool lockedBeforeTheDeal;
        End end;
        bool slotTakenBetween;  // another copy saved its own game into the slot since
        size_t rows;
        bool dealtAtKnown;
        int32_t moves;  // of the row of game 5
    } cases[] = {
        {"an exit with the moves and the save unwritten", false, End::Exit, false, 1, true, 3},
        {"a kill with the moves unwritten", false, End::Kill, false, 1, true, 3},
        {"a kill with not even the deal written", true, End::Kill, false, 1, false, 3},
        {"an exit, and the slot taken by another game since", false, End::Exit, true, 2, true, 0},
    };
    const QString keysPath = dir.filePath(QStringLiteral("state/log-keys.ini"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(Path());
        QFile::remove(keysPath);
        std::string key;
        {
            std::unique_ptr<LockHolder> lock;  // held until the run has ended
            ProgramRun first(Path(), SHORT_WAITS);
            first.log->WaitUntilWritten();  // the file is made before another program locks it
            if (c.lockedBeforeTheDeal)
                lock = std::make_unique<LockHolder>(Path());
            auto doc = first.Deal(5);
            first.log->WaitUntilWritten();
            if (!lock)
                lock = std::make_unique<LockHolder>(Path());
            first.PlayerMove(*doc);
            first.PlayerMove(*doc);
            key = first.recorder->KeyOf(*doc);
            if (c.end == End::Exit) {
                Save(first, *doc, 1);
                ASSERT_TRUE(first.log->Finish(2000));
                ASSERT_FALSE(first.log->AllWritten());
                ASSERT_TRUE(KeepLogKeys(keysPath, first.recorder->SavedKeys()));
            } else {
                // Its journal holds the game as saved games are held.
                platform::ProfileStore store(profile.Path());
                platform::ProfileTransaction transaction(store);
                SaveGame(transaction, 1, *doc, {});
                ASSERT_TRUE(transaction.Commit());
            }
        }
        if (c.slotTakenBetween) {
            ProgramRun other(QString{});
            auto doc = other.Deal(6);
            Save(other, *doc, 1);
        }
        {
            ProgramRun second(Path());
            std::unique_ptr<CCorvaneDoc> doc;
            if (c.end == End::Exit) {
                second.recorder->CarryKeys(ReadLogKeys(keysPath));
                doc = Restore(second, 1);
            } else {
                doc = std::make_unique<CCorvaneDoc>(second.host);
                platform::WindowPlacement placement;
                RestoreGame(platform::ProfileStore(profile.Path()), 1, *doc, placement);
                second.recorder->OnRecovered(*doc, key);
            }
            second.PlayerMove(*doc);
            second.now += 10;
            doc->GiveUp(GameMoment::LostByAbort);
        }
        const std::vector<GameLogRow> rows = Rows();
        ASSERT_EQ(rows.size(), c.rows);
        EXPECT_EQ(rows[0].gameNumber, 5);
        EXPECT_EQ(rows[0].dealtAt.has_value(), c.dealtAtKnown);
        EXPECT_EQ(rows[0].moves, c.moves);
        EXPECT_EQ(rows[0].outcome, c.rows == 1 ? GameOutcome::LostByAbort : GameOutcome::Open);
        if (c.rows == 2) {
            EXPECT_EQ(rows[1].gameNumber, 6);
            EXPECT_EQ(rows[1].outcome, GameOutcome::LostByAbort);
        }
    }
}

// The file of log keys gives back what was kept, by slot; a line that is not a fingerprint
// and a key is left out, and keeping no keys removes the file.
TEST_F(GameLogTest, TheLogKeysFileReadsBackWhatWasKept) {
    const QString path = dir.filePath(QStringLiteral("state/log-keys.ini"));
    const LogKeys keys{{1, {"2b7e1516-28ae", -5}}, {10, {"x y", 9223372036854775807}}};
    ASSERT_TRUE(KeepLogKeys(path, keys));
    EXPECT_EQ(ReadLogKeys(path), keys);
    WriteFile(path, "[LOG_KEYS]\nGAME1=12 k1\nGAME2=12\nGAME3=twelve k3\nGAME4= k4\nGAME11=1 k\n");
    EXPECT_EQ(ReadLogKeys(path), (LogKeys{{1, {"k1", 12}}}));
    ASSERT_TRUE(KeepLogKeys(path, {}));
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_TRUE(ReadLogKeys(path).empty());
}

TEST_F(GameLogTest, AClosedLogIsOneFileAtRest) {
    {
        ProgramRun run(Path());
        for (int32_t n = 1; n <= 20; ++n)
            run.Deal(n)->GiveUp(GameMoment::LostByAbort);
        EXPECT_TRUE(run.log->Finish(2000));
        EXPECT_TRUE(run.log->UnwrittenText().isEmpty());
    }
    EXPECT_EQ(ReadFile(Path() + QStringLiteral("-wal")).size(), 0);
    EXPECT_EQ(Rows().size(), 20u);
}

TEST_F(GameLogTest, AFirstVersionLogIsMigratedWithItsRows) {
    WriteFile(Path(), {});
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "v1");
        db.setDatabaseName(Path());
        ASSERT_TRUE(db.open());
        QSqlQuery query(db);
        ASSERT_TRUE(query.exec(QStringLiteral(
            "CREATE TABLE games (id INTEGER PRIMARY KEY, game_number INTEGER NOT NULL, "
            "dealt_at INTEGER, ended_at INTEGER, outcome INTEGER NOT NULL DEFAULT 0, moves "
            "INTEGER NOT NULL DEFAULT 0, undos INTEGER NOT NULL DEFAULT 0, seconds_played "
            "INTEGER NOT NULL DEFAULT 0)")));
        ASSERT_TRUE(query.exec(QStringLiteral(
            "INSERT INTO games VALUES (1, 42, 1700000000, 1700000300, 1, 88, 3, 300)")));
        ASSERT_TRUE(query.exec(QStringLiteral("PRAGMA user_version=1")));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("v1"));
    {
        ProgramRun run(Path());
        auto doc = run.Deal(43);
        run.recorder->MarkProvenWinnable(*doc);
    }
    const std::vector<GameLogRow> rows = Rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0],
              (GameLogRow{1, 42, 1700000000, 1700000300, GameOutcome::Won, 88, 3, 300, false}));
    EXPECT_EQ(rows[1].gameNumber, 43);
    EXPECT_TRUE(rows[1].provenWinnable);
    GameLogDatabase db(Path());
    ASSERT_EQ(db.Open(), GameLogOpen::Ok);
    QSqlDatabase check = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "v2check");
    check.setDatabaseName(Path());
    ASSERT_TRUE(check.open());
    QSqlQuery query(check);
    ASSERT_TRUE(query.exec(QStringLiteral("PRAGMA user_version")) && query.next());
    EXPECT_EQ(query.value(0).toInt(), GameLogDatabase::SCHEMA_VERSION);
    ASSERT_TRUE(query.exec(QStringLiteral("PRAGMA journal_mode")) && query.next());
    EXPECT_EQ(query.value(0).toString(), QStringLiteral("wal"));
}

// A log of the second version, as the program before the par wrote it, keeps its rows and
// gains the par (unknown) and the mark of Show Me (not shown); new rows carry both.
TEST_F(GameLogTest, ASecondVersionLogGainsTheParAndShownMarkWithItsRowsKept) {
    WriteFile(Path(), {});
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "v2");
        db.setDatabaseName(Path());
        ASSERT_TRUE(db.open());
        QSqlQuery query(db);
        for (const char* sql :
             {"CREATE TABLE games (id INTEGER PRIMARY KEY, game_number INTEGER NOT NULL, "
              "dealt_at INTEGER, ended_at INTEGER, outcome INTEGER NOT NULL DEFAULT 0, moves "
              "INTEGER NOT NULL DEFAULT 0, undos INTEGER NOT NULL DEFAULT 0, seconds_played "
              "INTEGER NOT NULL DEFAULT 0, game_key TEXT, saved_slot INTEGER, saved_fingerprint "
              "INTEGER, proven_winnable INTEGER NOT NULL DEFAULT 0)",
              "CREATE UNIQUE INDEX games_by_key ON games(game_key)",
              "CREATE INDEX games_by_slot ON games(saved_slot)",
              "INSERT INTO games VALUES (1, 42, 1700000000, 1700000300, 1, 88, 3, 300, 'k', NULL, "
              "NULL, 1)",
              "PRAGMA user_version=2"})
            ASSERT_TRUE(query.exec(QString::fromLatin1(sql))) << sql;
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("v2"));
    {
        ProgramRun run(Path());
        auto doc = run.Deal(43);
        run.recorder->RecordPar(*doc, 22);
        run.recorder->ShowMeMoves(*doc);
        run.recorder->OnGameMoment(*doc, GameMoment::PlayerMove);
        run.recorder->OnGameMoment(*doc, GameMoment::Won);
    }
    const std::vector<GameLogRow> rows = Rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0],
              (GameLogRow{1, 42, 1700000000, 1700000300, GameOutcome::Won, 88, 3, 300, true}));
    EXPECT_EQ(rows[1].par, 22);
    EXPECT_TRUE(rows[1].shown);
    EXPECT_EQ(rows[1].outcome, GameOutcome::Won);
}

struct ShownCase {
    const char* name;
    std::vector<GameMoment> moments;  // after the deal; kShowMe: Show Me makes the next move
    bool shown;
};
constexpr auto kShowMe = static_cast<GameMoment>(-1);

// A game counts as shown when Show Me made its winning move; the deal's first par stays.
TEST_F(GameLogTest, AGameIsShownWhenShowMeMadeTheWinningMoveAndKeepsItsFirstPar) {
    using M = GameMoment;
    const std::vector<ShownCase> cases = {
        {"Show Me's move wins", {kShowMe, M::PlayerMove, M::Won}, true},
        {"the player's move after Show Me's wins",
         {kShowMe, M::PlayerMove, M::PlayerMove, M::Won},
         false},
        {"the player's own win", {M::PlayerMove, M::Won}, false},
        {"Show Me stopped, the game aborted", {kShowMe, M::PlayerMove, M::LostByAbort}, false},
    };
    {
        ProgramRun run(Path());
        for (const ShownCase& c : cases) {
            auto doc = run.Deal(7);
            run.recorder->RecordPar(*doc, 19);
            run.recorder->RecordPar(*doc, 30);
            for (const GameMoment moment : c.moments) {
                if (moment == kShowMe)
                    run.recorder->ShowMeMoves(*doc);
                else
                    run.recorder->OnGameMoment(*doc, moment);
            }
        }
        auto unknown = run.Deal(8);
    }
    const std::vector<GameLogRow> rows = Rows();
    ASSERT_EQ(rows.size(), cases.size() + 1);
    for (size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(rows[i].shown, cases[i].shown) << cases[i].name;
        EXPECT_EQ(rows[i].par, 19) << cases[i].name;
    }
    EXPECT_EQ(rows.back().par, std::nullopt);
    EXPECT_FALSE(rows.back().shown);
}

// Reads a CSV file with Python's csv module and prints each field as a Python literal per
// line, so the test compares what a standard reader makes of the file.
QStringList ReadWithPython(const QString& path) {
    QProcess python;
    python.start(QStringLiteral("python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import csv,sys\n"
                                 "with open(sys.argv[1], newline='', encoding='utf-8') as f:\n"
                                 "    for record in csv.reader(f, strict=True):\n"
                                 "        print(repr(record))\n"),
                  path});
    EXPECT_TRUE(python.waitForFinished(10000));
    EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    return QString::fromUtf8(python.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

TEST_F(GameLogTest, TheExportReadsBackWithACsvReader) {
    const std::vector<GameLogRow> rows = {
        {1, 42, 1700000000, 1700000300, GameOutcome::Won, 88, 3, 300, true, 27, true},
        {2, -1, std::nullopt, std::nullopt, GameOutcome::Open, 0, 0, 0, false},
        {3, 7, 1700000400, 1700000500, GameOutcome::LostByClosing, 5, 0, 100, false, 19},
    };
    const QString path = dir.filePath(QStringLiteral("games.csv"));
    QString error;
    ASSERT_TRUE(WriteGameLogCsv(rows, path, &error)) << error.toStdString();
    EXPECT_TRUE(ReadFile(path).endsWith("\r\n"));
    EXPECT_EQ(ReadWithPython(path),
              (QStringList{
                  "['game_number', 'dealt_at', 'ended_at', 'outcome', 'moves', 'undos', "
                  "'seconds_played', 'proven_winnable', 'par', 'shown']",
                  "['42', '2023-11-14T22:13:20Z', '2023-11-14T22:18:20Z', 'won', '88', '3', '300', "
                  "'yes', '27', 'yes']",
                  "['-1', '', '', 'still open', '0', '0', '0', 'no', '', 'no']",
                  "['7', '2023-11-14T22:20:00Z', '2023-11-14T22:21:40Z', 'lost by closing', '5', "
                  "'0', '100', 'no', '19', 'no']"}));
}

TEST_F(GameLogTest, CsvFieldsThatNeedQuotesReadBackWhole) {
    const QStringList fields = {"plain", "a,b", "say \"hi\"", "two\r\nlines", "", " padded "};
    const QString path = dir.filePath(QStringLiteral("fields.csv"));
    WriteFile(path, CsvRecord(fields) + CsvRecord({"x"}));
    EXPECT_EQ(
        ReadWithPython(path),
        (QStringList{"['plain', 'a,b', 'say \"hi\"', 'two\\r\\nlines', '', ' padded ']", "['x']"}));
}

TEST_F(GameLogTest, AnExportTellsHowFarItIsAndACancelLeavesTheFileAsItWas) {
    const std::vector<GameLogRow> rows(
        10000, GameLogRow{1, 42, 1700000000, 1700000300, GameOutcome::Won, 88, 3, 300, true});
    const QString path = dir.filePath(QStringLiteral("games.csv"));
    std::vector<size_t> reports;
    CsvProgress progress;
    progress.done = [&](size_t count) { reports.push_back(count); };
    QString error;
    ASSERT_TRUE(WriteGameLogCsv(rows, path, &error, progress)) << error.toStdString();
    ASSERT_FALSE(reports.empty());
    EXPECT_TRUE(std::is_sorted(reports.begin(), reports.end()));
    EXPECT_EQ(reports.back(), rows.size());
    const QByteArray whole = ReadFile(path);
    EXPECT_EQ(whole.count("\r\n"), 10001);

    std::atomic<bool> cancel = false;
    progress.cancel = &cancel;
    progress.done = [&](size_t) { cancel = true; };
    bool cancelled = false;
    EXPECT_FALSE(
        WriteGameLogCsv(std::vector<GameLogRow>(20000), path, &error, progress, &cancelled));
    EXPECT_TRUE(cancelled);
    EXPECT_EQ(ReadFile(path), whole);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("games.csv")});
}

TEST_F(GameLogTest, AnExportThatCannotBeWrittenSaysWhy) {
    QString error;
    EXPECT_FALSE(WriteGameLogCsv({}, dir.filePath(QStringLiteral("missing/games.csv")), &error));
    EXPECT_FALSE(error.isEmpty());
}

GameLogRow Finished(int64_t endedAt, GameOutcome outcome, int32_t moves = 0) {
    GameLogRow row;
    row.endedAt = endedAt;
    row.outcome = outcome;
    row.moves = moves;
    return row;
}

TEST(GameLogFiguresTest, WeeksStreaksAndMoves) {
    const int64_t monday = QDateTime(QDate(2026, 12, 7), QTime(12, 0)).toSecsSinceEpoch();
    const int64_t day = 86400;
    const std::vector<GameLogRow> rows = {
        Finished(monday + 8 * day, GameOutcome::LostByAbort),  // the next week, out of order
        Finished(monday, GameOutcome::Won, 80),
        Finished(monday + 6 * day, GameOutcome::Won, 99),  // Sunday: still the first week
        GameLogRow{},                                      // still open: not counted
        Finished(monday + 9 * day, GameOutcome::LostByClosing),
        Finished(monday + 10 * day, GameOutcome::Won, 121),
    };
    EXPECT_EQ(WinRateByWeek(rows),
              (std::vector<WeekFigure>{{QDate(2026, 12, 7), 2, 2}, {QDate(2026, 12, 14), 1, 3}}));
    std::vector<int32_t> streaks;
    for (const StreakPoint& point : StreaksOverTime(rows))
        streaks.push_back(point.streak);
    EXPECT_EQ(streaks, (std::vector<int32_t>{1, 2, -1, -2, 1}));
    EXPECT_EQ(MovesOfWonGames(rows, 3),
              (std::vector<MovesBin>{{80, 93, 1}, {94, 107, 1}, {108, 121, 1}}));
    EXPECT_EQ(MovesOfWonGames(rows, 100).size(), 42u);  // one move wide: 80..121
    EXPECT_TRUE(MovesOfWonGames({GameLogRow{}}, 5).empty());
}

}  // namespace
