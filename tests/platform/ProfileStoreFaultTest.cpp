// The store's write under every fault we can make: each one leaves the old profile as it was,
// no temporary file behind, and a failure that names the file and says why.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <csignal>
#include <cstring>
#include <string>
#include <vector>

#include "TestFileSystems.h"
#include "platform/AtomicFileWrite.h"
#include "platform/ProfileStore.h"

namespace {

using platform::ProfileStore;
using platform::ProfileTransaction;
using Fault = MemoryFileSystem::Fault;

const std::string PATH = "/config/Corvane/Corvane.ini";

// EXPECT rather than ASSERT, because an ASSERT can only return from a void function. If the corpus
// file cannot be opened, the failure is recorded and the profile comes back empty.
std::string TenGameProfile() {
    QFile file(QStringLiteral(PROFILE_CORPUS "/ten-games.ini"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll().toStdString();
}

// What an exit with ten games open writes over the profile: every game moved on by a step.
void WriteTheExit(ProfileStore& store) {
    ProfileTransaction transaction(store);
    for (int n = 1; n <= 10; ++n) {
        const std::string section = "GAME" + std::to_string(n);
        transaction.WriteProfileInt(section, "UNDO_INDEX", 3);
        transaction.WriteProfileInt(section, "UNDO_COUNT", 3);
        transaction.WriteProfileString(section, "UNDO_STEP2", "8 4 10 5 0");
    }
    transaction.WriteProfileInt("GENERAL", "GAMES_WON", 7);
    // The batch opens after the values are staged but before Commit, so Commit only takes them in
    // and the file is written by the caller's EndBatch. That is where the fault has to show, so
    // Commit must succeed here even on a failing file system.
    store.BeginBatch();
    ASSERT_TRUE(transaction.Commit());
}

std::vector<std::string> FileNames(const MemoryFileSystem& fs) {
    std::vector<std::string> names;
    for (const auto& [name, file] : fs.files)
        names.push_back(name);
    return names;
}

class ProfileStoreFaultTest : public ::testing::Test {
  protected:
    const std::string m_old = TenGameProfile();
    MemoryFileSystem m_fs;

    // Replaces the whole map, so lock and temporary files of an earlier case go too. The fault,
    // the room and the slept time stay as they were; a loop that calls this again must set those
    // it depends on.
    void SetUp() override { m_fs.files = {{PATH, {m_old, 0}}}; }

    // Commits the exit under the file system's fault; true when it reported success.
    bool CommitTheExit(std::string& failure) {
        ProfileStore store(QString::fromStdString(PATH), m_fs);
        WriteTheExit(store);
        const bool written = store.EndBatch();
        failure = store.WriteFailure();
        return written;
    }
};

TEST_F(ProfileStoreFaultTest, EachFailingStepKeepsTheOldProfileAndSaysWhy) {
    const std::string readOnly = std::strerror(EROFS);
    const struct {
        Fault fault;
        bool lockFileThere;  // as left by an earlier write
        std::string reason;
    } cases[] = {
        {Fault::Write, true, std::strerror(EIO)},
        {Fault::ShortWrite, true, "only "},        // "only 4422 of 8845 bytes could be written"
        {Fault::Close, true, std::strerror(EIO)},  // a write-back that failed late
        {Fault::SyncData, true, std::strerror(EIO)},
        {Fault::Rename, true, std::strerror(EACCES)},
        {Fault::LockHeld, true, "another copy of Corvane kept it locked for 2 seconds"},
        {Fault::ReadOnly, false, "its lock file cannot be opened (" + readOnly + ")"},
        {Fault::ReadOnly, true, readOnly},
    };
    for (const auto& c : cases) {
        SetUp();
        // On a read-only file system this decides where the write stops: with no lock file,
        // opening it fails and the message says so; with one there, the write gets further and
        // reports the bare error.
        if (c.lockFileThere)
            m_fs.files[PATH + ".lock"] = {};
        m_fs.fault = c.fault;
        m_fs.sleptMs = 0;
        std::string failure;
        EXPECT_FALSE(CommitTheExit(failure)) << c.reason;
        // Only the start is compared, so a reason may be a prefix. For the short write that is 27
        // characters of PATH, 2 for the colon and blank and 5 for "only ", 34 in all; the byte
        // counts after it are left open.
        EXPECT_EQ(failure.substr(0, PATH.size() + 2 + c.reason.size()), PATH + ": " + c.reason);
        EXPECT_EQ(m_fs.files[PATH].bytes, m_old) << c.reason;
        // Two files are the profile and its lock file, which stays after a write; a third would be
        // a temporary one.
        EXPECT_EQ(m_fs.files.size(), c.lockFileThere ? 2u : 1u) << "a file is left: " << c.reason;
        EXPECT_LE(m_fs.sleptMs, platform::FileWriteLock::WAIT_MS) << "waited too long";
    }
}

TEST_F(ProfileStoreFaultTest, ADiskFullAtAnyByteKeepsTheOldProfile) {
    size_t size = 0;
    {
        // A write that succeeds on a copy measures the new profile, while m_fs still holds the old
        // one for the tries below.
        MemoryFileSystem probe = m_fs;
        ProfileStore store(QString::fromStdString(PATH), probe);
        WriteTheExit(store);
        ASSERT_TRUE(store.EndBatch());
        size = probe.files[PATH].bytes.size();
    }
    // One store for every try, as a failed exit leaves its snapshot as the file is.
    ProfileStore store(QString::fromStdString(PATH), m_fs);
    // Each room is at least one byte too small. If the new profile took 8845 bytes, rooms 0 to
    // 8844 would fail here and 8845, tried after the loop, would just fit. ASSERT stops at the
    // first wrong room instead of reporting thousands.
    for (size_t room = 0; room < size; ++room) {
        m_fs.room = room;
        WriteTheExit(store);
        ASSERT_FALSE(store.EndBatch()) << "room for " << room << " bytes";
        ASSERT_EQ(store.WriteFailure(), PATH + ": " + std::strerror(ENOSPC)) << room;
        ASSERT_EQ(m_fs.files[PATH].bytes, m_old) << room;
        ASSERT_EQ(m_fs.files.size(), 2u) << "a temporary file is left at " << room;
    }
    m_fs.room = size;
    WriteTheExit(store);
    EXPECT_TRUE(store.EndBatch()) << store.WriteFailure();
    EXPECT_TRUE(store.WriteFailure().empty());
}

TEST_F(ProfileStoreFaultTest, AFailedFolderSyncAfterTheRenameIsReported) {
    m_fs.fault = Fault::SyncFolder;
    std::string failure;
    // False does not always mean that the old profile is still there: here the rename is done and
    // only the sync of the folder failed.
    EXPECT_FALSE(CommitTheExit(failure));
    EXPECT_EQ(failure,
              PATH + ": the new file may not survive a power loss (" + std::strerror(EIO) + ")");
    EXPECT_NE(m_fs.files[PATH].bytes, m_old) << "the rename happened";
}

TEST_F(ProfileStoreFaultTest, AFileSystemWithoutLocksStillTakesTheWrite) {
    m_fs.fault = Fault::NoLocks;
    std::string failure;
    // Missing lock support is no failure, unlike a lock that another copy holds: the write goes
    // ahead and reports success.
    EXPECT_TRUE(CommitTheExit(failure)) << failure;
    EXPECT_NE(m_fs.files[PATH].bytes, m_old);
}

TEST_F(ProfileStoreFaultTest, RemovesOnlyItsOwnTemporaryFilesLeftBeforeTheWrite) {
    const std::string folder = "/config/Corvane/";
    for (const char* name : {"Corvane.ini.tmp.4242", "Corvane.ini.tmp.17", "Corvane.ini.tmp.x1",
                             "Corvane.ini.bak", "Other.ini.tmp.5", "Corvane.ini.tmp.99"})
        m_fs.files[folder + name] = {"left", 10};
    // Only .4242 and .17 should go, as they end in a number and are old. This one ends in a number
    // too, but its time is 1000 seconds against the 10 nanoseconds of the others, so it stays.
    m_fs.files[folder + "Corvane.ini.tmp.99"].modifiedNs = 1'000'000'000'000;  // newer
    std::string failure;
    ASSERT_TRUE(CommitTheExit(failure)) << failure;
    EXPECT_EQ(FileNames(m_fs), (std::vector<std::string>{
                                   folder + "Corvane.ini", folder + "Corvane.ini.bak",
                                   folder + "Corvane.ini.lock", folder + "Corvane.ini.tmp.99",
                                   folder + "Corvane.ini.tmp.x1", folder + "Other.ini.tmp.5"}));
}

// A real folder: a writer killed with SIGKILL before each call of its commit, then a second
// copy's exit write.
TEST(ProfileStoreKilledWriterTest, TheNextCopyWritesAtOnceAndLeavesNoTemporaryFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Corvane.ini"));
    const QByteArray old("[GENERAL]\nSOUND=1\n");
    const auto writeOld = [&] {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(old);
    };
    const auto firstCopysExit = [&](platform::ProfileFileSystem& fs) {
        ProfileStore store(path, fs);
        ProfileTransaction transaction(store);
        transaction.WriteProfileInt("GENERAL", "FIRST", 1);
        transaction.WriteProfileString("BIG", "TEXT", std::string(100000, 'x'));
        return transaction.Commit();
    };

    // A first run that is not killed lists the calls. The loop relies on each child making the
    // same calls in the same order, so writeOld puts the same profile back before every run.
    std::vector<std::string> calls;
    ObservedFileSystem recorder(platform::SystemFileSystem(),
                                [&](const char* call) { calls.push_back(call); });
    writeOld();
    ASSERT_TRUE(firstCopysExit(recorder));
    ASSERT_GT(calls.size(), 10u);

    for (size_t killAt = 0; killAt < calls.size(); ++killAt) {
        SCOPED_TRACE("killed before call " + std::to_string(killAt) + ", " + calls[killAt]);
        writeOld();
        const pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            size_t call = 0;
            ObservedFileSystem killer(platform::SystemFileSystem(), [&](const char*) {
                // Counts from 0: with killAt at 2, two calls pass and the child dies before the
                // third.
                if (call++ == killAt)
                    raise(SIGKILL);
            });
            firstCopysExit(killer);
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

        int sleeps = 0;
        ObservedFileSystem counter(platform::SystemFileSystem(), [&](const char* call) {
            // Waiting for the lock shows as SleepMs calls. None is expected, since the kernel
            // drops a dead process's lock even though the lock file stays.
            sleeps += std::string(call) == "SleepMs";
        });
        ProfileStore second(path, counter);
        ProfileTransaction transaction(second);
        transaction.WriteProfileInt("GENERAL", "SECOND", 2);
        ASSERT_TRUE(transaction.Commit()) << second.WriteFailure();
        EXPECT_EQ(sleeps, 0) << "the second copy waited for the lock";

        const ProfileStore reader(path);
        EXPECT_EQ(reader.GetProfileInt("GENERAL", "SECOND", 0), 2);
        EXPECT_EQ(reader.GetProfileInt("GENERAL", "SOUND", 0), 1);
        // The first copy's write is there whole or not at all.
        const int first = reader.GetProfileInt("GENERAL", "FIRST", 0);
        // TEXT has 100000 characters in the file, but a read stops at 399. FIRST and TEXT come
        // from one commit, so finding one without the other would mean a half-written profile.
        EXPECT_EQ(reader.GetPrivateProfileString("BIG", "TEXT", "").size(), first ? 399u : 0u);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files),
                  QStringList({"Corvane.ini", "Corvane.ini.lock"}));
    }
}

}  // namespace
