// The journal of open games as a file: written whole, read back, and under every fault of its
// write the previous journal is what a start reads.
#include "persistence/Journal.h"
#include "persistence/JournalCopies.h"
#include "persistence/JournalWriter.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QString>

#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "TestFileSystems.h"
#include "game/CCorvaneDoc.h"
#include "persistence/SavedGames.h"
#include "platform/ProfileStore.h"
#include "support/FakeGameHost.h"
#include "support/RandomPlay.h"

namespace {

using namespace persistence;
using Fault = MemoryFileSystem::Fault;

// The stores are opened on this path, and tests also use it as the key into m_fs.files, so both
// uses have to name the same file.
const std::string PATH = "/state/Corvane/journal.ini";

// Open games played some way into their deals, and the counters of the run.
class JournalTest : public ::testing::Test {
  protected:
    // ExpectJournalOf compares won games, current streak and loss streak with the literals 6, -1
    // and 1, so a change to those here must be made there too.
    void SetUp() override {
        m_host.record.m_sound = 0;
        m_app.m_gamesWon = 6;
        m_app.m_gamesLost = 2;
        m_app.m_curStreak = -1;
        m_app.m_winStreak = 4;
        m_app.m_lossStreak = 1;
    }
    // The game number also seeds the random play, so the same number and step count repeat the
    // same game. The number has to be set on the host before OnNewDocument deals.
    std::unique_ptr<CCorvaneDoc> Played(int32_t number, int steps) {
        m_host.record.m_requestedGameNumber = number;
        auto doc = std::make_unique<CCorvaneDoc>(m_host);
        doc->OnNewDocument();
        std::mt19937 random(static_cast<unsigned>(number));
        PlayRandomly(*doc, steps, random);
        doc->UndoUnit();  // a redo tail
        return doc;
    }
    // Each entry holds a raw pointer into docs, which must outlive the list. Placement and key
    // come from the position in docs, not from the game number: the second entry gets left and top
    // 16 and "key-1".
    std::vector<JournalGame> Games(const std::vector<std::unique_ptr<CCorvaneDoc>>& docs) {
        std::vector<JournalGame> games;
        for (size_t i = 0; i < docs.size(); ++i) {
            platform::WindowPlacement placement;
            placement.showCmd = 1;
            placement.rcNormalPosition = {int32_t(16 * i), int32_t(16 * i), 600, 450};
            games.push_back({docs[i].get(), placement, "key-" + std::to_string(i)});
        }
        return games;
    }
    // Writes a journal of these games through the file system; true when it was written.
    bool Write(const std::vector<std::unique_ptr<CCorvaneDoc>>& docs, int32_t active,
               std::string* failure = nullptr) {
        platform::ProfileStore store(QString::fromStdString(PATH), m_fs);
        platform::ProfileTransaction journal(store);
        RecordJournal(journal, m_app, active, Games(docs));
        const bool written = journal.Commit();
        // The reason is read from the store after the commit, while the store still exists;
        // callers get it as a copy.
        if (failure)
            *failure = store.WriteFailure();
        return written;
    }
    // What a start finds: the header, and each game as it restores.
    void ExpectJournalOf(const std::vector<std::unique_ptr<CCorvaneDoc>>& docs, int32_t active) {
        // A store opened afresh reads what the file system holds, not what the writing store had
        // in memory.
        platform::ProfileStore store(QString::fromStdString(PATH), m_fs);
        JournalHeader header;
        // A failed ASSERT leaves only this helper, not the calling test; it stops here because the
        // header and games below would mean nothing.
        ASSERT_EQ(ReadJournal(store, header), JournalFound::Ok);
        EXPECT_EQ(header.games, static_cast<int32_t>(docs.size()));
        EXPECT_EQ(header.active, active);
        EXPECT_EQ(header.gamesWon, 6);
        EXPECT_EQ(header.curStreak, -1);
        EXPECT_EQ(header.lossStreak, 1);
        for (size_t i = 0; i < docs.size(); ++i) {
            // Games are numbered from 1 in the journal, while docs counts from 0.
            const int32_t n = static_cast<int32_t>(i) + 1;
            CCorvaneDoc restored(m_host);
            platform::WindowPlacement placement;
            RestoreGame(store, n, restored, placement);
            EXPECT_EQ(restored.GameNumber(), docs[i]->GameNumber());
            // List and index are compared separately, since after Played's final undo the list can
            // reach beyond the index; restoring only the moves up to the index would fail here.
            EXPECT_EQ(restored.UndoList(), docs[i]->UndoList());
            EXPECT_EQ(restored.UndoIndex(), docs[i]->UndoIndex());
            for (PileId pile = 0; pile < PILE_COUNT; ++pile)
                ASSERT_EQ(restored.PileCount(pile), docs[i]->PileCount(pile)) << pile;
            EXPECT_EQ(placement.rcNormalPosition.left, int32_t(16 * i));
            EXPECT_EQ(JournalLogKey(store, n), "key-" + std::to_string(i));
        }
    }

    // Googletest builds a new fixture for each test, so files and faults never carry over. Within
    // a test the stores share this object, which is how one store reads what another committed.
    MemoryFileSystem m_fs;
    FakeGameHost m_host;
    AppRecord m_app;
};

TEST_F(JournalTest, AJournalReadsBackAsItsGamesTheirHistoriesAndTheCounters) {
    std::vector<std::unique_ptr<CCorvaneDoc>> docs;
    docs.push_back(Played(1, 30));
    docs.push_back(Played(2, 12));
    docs.push_back(Played(3, 0));
    ASSERT_TRUE(Write(docs, 2));
    ExpectJournalOf(docs, 2);
    // The next journal is all there is: fewer games leave none of the older behind.
    docs.pop_back();
    // Only game 2 is left, now at position 0, so it is expected as the first game with left 0 and
    // "key-0", though it was second in the older journal.
    docs.erase(docs.begin());
    ASSERT_TRUE(Write(docs, 1));
    ExpectJournalOf(docs, 1);
    platform::ProfileStore store(QString::fromStdString(PATH), m_fs);
    EXPECT_FALSE(store.HasSection("GAME2"));
}

// After a change only the game that changed is copied again; the copy a journal was made of
// stays as it was, since the journal's thread may still be recording it; and the copy of a
// game that was closed is let go.
TEST_F(JournalTest, AJournalCopiesOnlyTheGamesThatChangedSinceTheLastOne) {
    std::vector<std::unique_ptr<CCorvaneDoc>> docs;
    docs.push_back(Played(1, 30));
    docs.push_back(Played(2, 12));
    docs.push_back(Played(3, 5));
    JournalCopies copies;
    // Builds the list from docs as it stands at each call, so later undos and erasures show in the
    // next Take.
    const auto sources = [&] {
        std::vector<JournalCopies::Source> list;
        for (const JournalGame& game : Games(docs))
            list.push_back({game.doc, game.placement, game.logKey});
        return list;
    };
    std::vector<JournalGame> first = copies.Take(sources());
    // Kept from before the undo, to show further down that the first copy did not follow the live
    // game.
    const int32_t index = docs[1]->UndoIndex();
    docs[1]->UndoUnit();
    // Called after the undo and before the next Take, so that Take makes a new copy of this game
    // while the other two keep theirs.
    copies.Changed(*docs[1]);
    std::vector<JournalGame> second = copies.Take(sources());
    EXPECT_EQ(second[0].copy, first[0].copy);
    EXPECT_EQ(second[2].copy, first[2].copy);
    ASSERT_NE(second[1].copy, first[1].copy);
    EXPECT_EQ(first[1].doc->UndoIndex(), index);
    EXPECT_EQ(second[1].doc->UndoIndex(), docs[1]->UndoIndex());
    {
        platform::ProfileStore store(QString::fromStdString(PATH), m_fs);
        platform::ProfileTransaction journal(store);
        RecordJournal(journal, m_app, 2, second);
        ASSERT_TRUE(journal.Commit());
    }
    ExpectJournalOf(docs, 2);

    // A weak pointer watches the copy of game 1 without keeping it alive. The first and second
    // lists share that copy, so both are cleared before the next Take; otherwise they would hold
    // it and expired() could not become true.
    const std::weak_ptr<const CCorvaneDoc> closed = second[0].copy;
    first.clear();
    second.clear();
    docs.erase(docs.begin());
    const std::vector<JournalGame> third = copies.Take(sources());
    EXPECT_TRUE(closed.expired());
    ASSERT_EQ(third.size(), 2u);
    EXPECT_EQ(third[0].doc->GameNumber(), 2);
}

TEST_F(JournalTest, EachFailingStepOfAWriteKeepsThePreviousJournalAndSaysWhy) {
    std::vector<std::unique_ptr<CCorvaneDoc>> before;
    before.push_back(Played(1, 20));
    ASSERT_TRUE(Write(before, 1));
    std::vector<std::unique_ptr<CCorvaneDoc>> after;
    after.push_back(Played(4, 25));
    after.push_back(Played(5, 25));
    // Pairs a fault with a piece of text the failure message must contain; a substring is enough,
    // so the rest of the wording is free to change.
    const struct {
        Fault fault;
        std::string reason;
    } cases[] = {
        {Fault::Write, std::strerror(EIO)},     {Fault::ShortWrite, "only "},
        {Fault::Close, std::strerror(EIO)},     {Fault::SyncData, std::strerror(EIO)},
        {Fault::Rename, std::strerror(EACCES)}, {Fault::LockHeld, "another copy"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        m_fs.fault = c.fault;
        std::string failure;
        EXPECT_FALSE(Write(after, 2, &failure));
        EXPECT_NE(failure.find(c.reason), std::string::npos) << failure;
        // Cleared before reading back, so the check itself runs without a fault. The older journal
        // has one game and the attempted one two, so a replaced file would show in the header's
        // count.
        m_fs.fault = Fault::None;
        ExpectJournalOf(before, 1);
    }
}

TEST_F(JournalTest, AWriteCutShortAtAnyByteLeavesThePreviousJournal) {
    std::vector<std::unique_ptr<CCorvaneDoc>> before;
    before.push_back(Played(1, 20));
    ASSERT_TRUE(Write(before, 1));
    const std::string previous = m_fs.files[PATH].bytes;
    std::vector<std::unique_ptr<CCorvaneDoc>> after;
    after.push_back(Played(7, 15));
    {
        // Write always works on m_fs, so the copy is swapped in for one full write and swapped out
        // again. Afterwards probe holds the finished new journal, whose size bounds the loop, and
        // m_fs still holds the previous one.
        MemoryFileSystem probe = m_fs;
        std::swap(probe, m_fs);
        ASSERT_TRUE(Write(after, 1));
        std::swap(probe, m_fs);
        // Stops one short of the full size, because a write with that much room would fit. A
        // journal of 3 bytes would be tried with room for 0, 1 and 2.
        for (size_t room = 0; room < probe.files[PATH].bytes.size(); ++room) {
            m_fs.room = room;
            ASSERT_FALSE(Write(after, 1)) << room;
            ASSERT_EQ(m_fs.files[PATH].bytes, previous) << room;
        }
    }
    // Lifts the limit, which otherwise stays at the last value tried.
    m_fs.room.reset();
    ExpectJournalOf(before, 1);
}

// The writer on its own thread: a failing write is told once until one succeeds again, and
// the journal on the disk is the last one written.
TEST_F(JournalTest, TheWriterTellsAFailureOnceAndTheNextGoodWriteEndsIt) {
    std::vector<std::unique_ptr<CCorvaneDoc>> docs;
    docs.push_back(Played(1, 10));
    std::vector<QString> failures;
    {
        JournalWriter writer(
            std::make_unique<platform::ProfileStore>(QString::fromStdString(PATH), m_fs));
        writer.SetFailureHandler([&](const QString& text) { failures.push_back(text); });
        // Posts one journal and waits for it, so the fault set before the call applies to that
        // write alone. The events are then processed so that a failure queued for this thread
        // reaches the handler before the caller counts.
        const auto post = [&](int32_t active) {
            std::vector<JournalGame> games = Games(docs);
            // The list is captured by value because the job runs on the writer's thread, but its
            // pointers still lead to docs, which stay unchanged until the wait ends.
            writer.Post([this, active, games](platform::ProfileTransaction& journal) {
                RecordJournal(journal, m_app, active, games);
            });
            writer.WaitUntilWritten();
            QCoreApplication::processEvents();
        };
        post(1);
        // Two failing posts in a row give one message. The good post after them ends that run, so
        // the SyncData failure is told again and the total becomes 2.
        m_fs.fault = Fault::Rename;
        post(0);
        post(0);
        EXPECT_EQ(failures.size(), 1u);
        m_fs.fault = Fault::None;
        post(1);
        m_fs.fault = Fault::SyncData;
        post(0);
        m_fs.fault = Fault::None;
    }
    ASSERT_EQ(failures.size(), 2u);
    EXPECT_TRUE(failures[0].contains(QString::fromLatin1(std::strerror(EACCES))));
    EXPECT_TRUE(failures[1].contains(QString::fromLatin1(std::strerror(EIO))));
    // Successful posts use active 1 and failing ones 0, so the header's active value shows which
    // write the file came from.
    ExpectJournalOf(docs, 1);
}

TEST_F(JournalTest, AJournalThatIsNotWholeIsDamagedAndANewerOneIsToldApart) {
    // The outcome depends on how far the header holds up: game sections without a header are
    // damage, version 2 is newer even with no counts, and an active game of 3 among 2 is out of
    // range. The last case is Ok without any game section, since ReadJournal judges the header and
    // not the games.
    const struct {
        const char* text;
        JournalFound found;
    } cases[] = {
        {"", JournalFound::None},
        {"[GENERAL]\nSOUND=1\n", JournalFound::None},
        {"[GAME1]\nPLAY8=1 4097\n", JournalFound::Damaged},
        {"[JOURNAL]\n", JournalFound::Damaged},
        {"[JOURNAL]\nVERSION=one\n", JournalFound::Damaged},
        {"[JOURNAL]\nVERSION=2\n", JournalFound::Newer},
        {"[JOURNAL]\nVERSION=1\nGAMES=11\nACTIVE=0\n", JournalFound::Damaged},
        {"[JOURNAL]\nVERSION=1\nGAMES=2\nACTIVE=3\n", JournalFound::Damaged},
        {"[JOURNAL]\nVERSION=1\nGAMES=2\nACTIVE=1\nGAMES_WON=1\n", JournalFound::Damaged},
        {"[JOURNAL]\nVERSION=1\nGAMES=2\nACTIVE=1\nGAMES_WON=1\nGAMES_LOST=0\nCUR_STREAK=1\n"
         "WIN_STREAK=1\nLOSS_STREAK=0\n",
         JournalFound::Ok},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        m_fs.files[PATH] = {c.text, 0};
        platform::ProfileStore store(QString::fromStdString(PATH), m_fs);
        JournalHeader header;
        EXPECT_EQ(ReadJournal(store, header), c.found);
    }
}

}  // namespace
