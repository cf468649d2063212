/*
 * Runs profile reads and writes against real INI files in a temporary folder and checks the exact
 * bytes left behind. A typical case lays down a file, opens a ProfileStore on it, stages changes
 * in a ProfileTransaction and commits them; ReadFile then shows the disk, while the store's own
 * reads answer from its snapshot. Commit writes at once unless BeginBatch came first, in which
 * case reads see the change and EndBatch does the writing. Other cases check number parsing alone
 * and the folders taken from environment variables, which they change for the whole process and
 * put back afterwards.
 */
#include "platform/ProfileStore.h"
#include "platform/XdgPaths.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <csignal>
#include <optional>
#include <string>

namespace {

using platform::ProfileStore;
using platform::ProfileTransaction;

// Google Test builds a new fixture for each test, so each has a folder of its own. The Corvane
// subfolder is not made here: a test that skips WriteFile also checks that the store creates it.
class ProfileStoreTest : public ::testing::Test {
  protected:
    // Must stay ahead of m_path, whose initializer uses it; members are initialized in the order
    // they are declared.
    QTemporaryDir m_dir;
    QString m_path = m_dir.filePath(QStringLiteral("Corvane/Corvane.ini"));

    // Replaces the file's whole contents, byte for byte, with no translation of line ends. The
    // bytes are flushed when the QFile is destroyed on return, so a store opened afterwards sees
    // them. A failed ASSERT leaves only this helper, not the calling test.
    void WriteFile(const QByteArray& bytes) {
        QDir().mkpath(m_dir.filePath(QStringLiteral("Corvane")));
        QFile file(m_path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // An absent file and an empty one both read as an empty array; use QFile::exists where the
    // difference matters.
    QByteArray ReadFile() const {
        QFile file(m_path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

TEST_F(ProfileStoreTest, AbsentFileGivesDefaultsAndFirstCommitCreatesIt) {
    ProfileStore store(m_path);
    EXPECT_EQ(store.GetProfileInt("GENERAL", "AUTOPLAY", 7), 7);
    EXPECT_EQ(store.GetPrivateProfileString("GAME1", "HOME0", "0"), "0");
    EXPECT_FALSE(store.HasSection("GENERAL"));

    ProfileTransaction transaction(store);
    transaction.WriteProfileInt("GENERAL", "SOUND", 0);
    transaction.WriteProfileString("GAME1", "HOME0", "0 ");
    EXPECT_FALSE(QFile::exists(m_path)) << "nothing reaches the disk before Commit";
    ASSERT_TRUE(transaction.Commit());

    // A new section is set off by a blank line, and the blank at the end of "0 " reaches the file
    // unchanged.
    EXPECT_EQ(ReadFile(), QByteArray("[GENERAL]\nSOUND=0\n\n[GAME1]\nHOME0=0 \n"));
    EXPECT_EQ(store.GetProfileInt("GENERAL", "SOUND", 1), 0);
}

TEST_F(ProfileStoreTest, ReadsWhatAWindowsProgramLeft) {
    WriteFile(
        "\xEF\xBB\xBF; written elsewhere\r\n"
        "[General]\r\n"
        "AutoPlay = 0\r\n"
        "  sound=\t1  \r\n"
        "CARD_BACK=\"3\"\r\n"
        "Name='a value; with = signs'\r\n"
        "WIN_TOP=-4\r\n"
        "WIN_TOP=99\r\n"
        "\r\n"
        "[ game1 ]\r\n"
        "home0=2 4097 4098\r\n");
    ProfileStore store(m_path);
    EXPECT_EQ(store.GetProfileInt("GENERAL", "AUTOPLAY", 1), 0);
    EXPECT_EQ(store.GetProfileInt("GENERAL", "SOUND", 0), 1);
    EXPECT_EQ(store.GetProfileInt("GENERAL", "CARD_BACK", 0), 3);
    // The quotes around the value are dropped, and within them neither the semicolon nor the
    // equals sign ends the text.
    EXPECT_EQ(store.GetPrivateProfileString("GENERAL", "NAME", ""), "a value; with = signs");
    EXPECT_EQ(store.GetProfileInt("GENERAL", "WIN_TOP", 0), -4) << "the first of two keys";
    // Names match in any case and without the blanks inside the brackets, so "[ game1 ]" answers
    // to GAME1.
    EXPECT_EQ(store.GetPrivateProfileString("GAME1", "HOME0", "0"), "2 4097 4098");
    EXPECT_TRUE(store.HasSection("Game1"));
}

TEST_F(ProfileStoreTest, WritingKeepsForeignLinesAndReplacesKeysInAnyCase) {
    WriteFile("; keep me\n[General]\nAutoPlay=0\nOTHER=x\n\n[Mine]\nA=1\n");
    ProfileStore store(m_path);
    ProfileTransaction transaction(store);
    transaction.WriteProfileInt("GENERAL", "AUTOPLAY", 1);
    transaction.WriteProfileInt("GENERAL", "SOUND", 0);
    ASSERT_TRUE(transaction.Commit());
    // A changed key keeps its place but its line is rewritten in the caller's spelling, AutoPlay=0
    // becoming AUTOPLAY=1. A new key goes after the section's last key, ahead of the blank line
    // before [Mine].
    EXPECT_EQ(ReadFile(),
              QByteArray("; keep me\n[General]\nAUTOPLAY=1\nOTHER=x\nSOUND=0\n\n[Mine]\nA=1\n"));
}

// The text in UTF-16 with its byte-order mark, as a Windows editor saves it.
QByteArray Utf16(const char* text, bool bigEndian) {
    // This constructor stops at a zero byte. The mark has none, but the text that follows does, so
    // its bytes are appended one char at a time.
    QByteArray bytes(bigEndian ? "\xFE\xFF" : "\xFF\xFE");
    for (const char16_t unit : QString::fromUtf8(text).toStdU16String()) {
        // For "A", U+0041, high is 0 and low is 0x41: the little-endian file gets 41 00 and the
        // big-endian one 00 41.
        const char high = static_cast<char>(unit >> 8), low = static_cast<char>(unit & 0xFF);
        bytes.append(bigEndian ? high : low).append(bigEndian ? low : high);
    }
    return bytes;
}

// Line ends stay as each line had them; a line the store adds takes the first line's.
TEST_F(ProfileStoreTest, AFileItDidNotWriteKeepsItsEncodingLineEndsAndHeaderComments) {
    // Each file gets AUTOPLAY changed and SOUND added to its GENERAL section.
    const char* const before = "[General] ; from the old version\r\nAutoPlay=0\r\nNAME=Zoë\r\n";
    const char* const after =
        "[General] ; from the old version\r\nAUTOPLAY=1\r\nNAME=Zoë\r\nSOUND=0\r\n";
    // In the mixed case the changed line keeps its bare LF while the added SOUND line takes CRLF
    // from the header. Where the last line has no end, it must first be given one, or SOUND would
    // run on behind the name.
    const struct {
        const char* name;
        QByteArray before;
        QByteArray after;
    } cases[] = {
        {"CRLF", before, after},
        {"UTF-8 mark", QByteArray("\xEF\xBB\xBF") + before, QByteArray("\xEF\xBB\xBF") + after},
        {"UTF-16 little-endian", Utf16(before, false), Utf16(after, false)},
        {"UTF-16 big-endian", Utf16(before, true), Utf16(after, true)},
        {"mixed line ends", "[General]\r\nAutoPlay=0\nNAME=Zoë\r\n",
         "[General]\r\nAUTOPLAY=1\nNAME=Zoë\r\nSOUND=0\r\n"},
        {"no line end at the end", "[General]\r\nAutoPlay=0\r\nNAME=Zoë",
         "[General]\r\nAUTOPLAY=1\r\nNAME=Zoë\r\nSOUND=0\r\n"},
        {"LF, blanks in the header", "[ General ];x\nAutoPlay=0\nNAME=Zoë\n",
         "[ General ];x\nAUTOPLAY=1\nNAME=Zoë\nSOUND=0\n"},
    };
    for (const auto& c : cases) {
        WriteFile(c.before);
        ProfileStore store(m_path);
        // The default of 5 differs from the stored 0, so a file whose encoding was not understood
        // cannot pass by accident.
        EXPECT_EQ(store.GetProfileInt("GENERAL", "AUTOPLAY", 5), 0) << c.name;
        ProfileTransaction transaction(store);
        transaction.WriteProfileInt("GENERAL", "AUTOPLAY", 1);
        transaction.WriteProfileInt("GENERAL", "SOUND", 0);
        ASSERT_TRUE(transaction.Commit()) << c.name;
        EXPECT_EQ(ReadFile(), c.after) << c.name;
        // A new store has to read back what was written. Reads give UTF-8 whatever the file's
        // encoding, so one expected text serves the UTF-16 cases too.
        EXPECT_EQ(ProfileStore(m_path).GetPrivateProfileString("general", "name", ""), "Zoë")
            << c.name;
    }
}

TEST_F(ProfileStoreTest, AProfileThatIsALinkStaysOneAndKeepsItsPermissions) {
    const QString target = m_dir.filePath(QStringLiteral("dotfiles/Corvane.ini"));
    QDir().mkpath(m_dir.filePath(QStringLiteral("dotfiles")));
    QDir().mkpath(m_dir.filePath(QStringLiteral("Corvane")));
    {
        QFile file(target);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[GENERAL]\nA=1\n");
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    // Creates the link at m_path, pointing to target. A write that renamed its new file over
    // m_path itself would replace the link and leave the target with its old contents.
    ASSERT_TRUE(QFile::link(target, m_path));
    ProfileStore store(m_path);
    ProfileTransaction transaction(store);
    transaction.WriteProfileInt("GENERAL", "A", 2);
    ASSERT_TRUE(transaction.Commit()) << store.WriteFailure();
    EXPECT_TRUE(QFileInfo(m_path).isSymLink());
    EXPECT_EQ(ReadFile(), QByteArray("[GENERAL]\nA=2\n"));
    EXPECT_FALSE(QFile(target).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther))
        << "a private profile stays private";
}

// An empty result means no number or one outside 32 bits, which keeps it apart from a real 0.
// Reading stops at the first character that is not a digit: "0x10" gives 0 and "-5.9" gives -5.
// Digits that overflow give no number even with text behind them, and a sign must be followed by a
// digit directly.
TEST(ParseProfileIntTest, ReadsTheLeadingDecimalNumberOf32Bits) {
    const struct {
        const char* text;
        std::optional<int32_t> expected;
    } cases[] = {
        {"12", 12},
        {" -4 ", -4},
        {"+7", 7},
        {"007", 7},
        {"2147483647", INT32_MAX},
        {"-2147483648", INT32_MIN},
        // What follows the digits does not matter, as for the Windows profile functions.
        {"1x", 1},
        {"12abc", 12},
        {"3 ; note", 3},
        {"1 2", 1},
        {"0x10", 0},
        {"-5.9", -5},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"99999999999999999999999", std::nullopt},
        {"99999999999x", std::nullopt},
        {"", std::nullopt},
        {"-", std::nullopt},
        {"- 4", std::nullopt},
        {"abc", std::nullopt},
        {"x1", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::ParseProfileInt(c.text), c.expected) << '"' << c.text << '"';
}

TEST_F(ProfileStoreTest, IntegerReadOfNoNumberGivesTheDefault) {
    WriteFile("[GENERAL]\nA=abc\nB=\nC=99999999999\nD=12abc\nE=3 ; note\n");
    ProfileStore store(m_path);
    // Text without a number, an empty value and an overflowing number are treated alike: the value
    // is neither cut to the range nor read as 0.
    for (const char* key : {"A", "B", "C"})
        EXPECT_EQ(store.GetProfileInt("GENERAL", key, 5), 5) << key;
    EXPECT_EQ(store.GetProfileInt("GENERAL", "D", 5), 12);
    EXPECT_EQ(store.GetProfileInt("GENERAL", "E", 5), 3);
}

TEST_F(ProfileStoreTest, TextReadsAreCutTo399Characters) {
    const std::string longText(500, 'x');
    ProfileStore store(m_path);
    ProfileTransaction transaction(store);
    transaction.WriteProfileString("S", "LONG", longText);
    ASSERT_TRUE(transaction.Commit());
    EXPECT_EQ(store.GetPrivateProfileString("S", "LONG", ""), std::string(399, 'x'));
    // The limit holds for the caller's default as well, not only for text from the file.
    EXPECT_EQ(store.GetPrivateProfileString("S", "ABSENT", longText), std::string(399, 'x'));
    EXPECT_TRUE(ReadFile().contains(QByteArray(500, 'x'))) << "the file keeps the whole text";
    // Never inside a character: "ë" is two bytes, the second of which would be byte 400.
    EXPECT_EQ(store.GetPrivateProfileString("S", "ABSENT", std::string(398, 'x') + "ëx"),
              std::string(398, 'x'));
}

TEST_F(ProfileStoreTest, DeletesEverySpellingOfASectionAndNothingElse) {
    WriteFile("[GAME1]\nA=1\n[GENERAL]\nB=2\n[game1]\nC=3\n");
    ProfileStore store(m_path);
    ProfileTransaction transaction(store);
    transaction.DeleteSection("Game1");
    // Deleting a section that does not exist is not an error and does not make the commit fail.
    transaction.DeleteSection("GAME77");
    ASSERT_TRUE(transaction.Commit());
    EXPECT_EQ(ReadFile(), QByteArray("[GENERAL]\nB=2\n"));
    EXPECT_FALSE(store.HasSection("GAME1"));
}

TEST_F(ProfileStoreTest, DroppedTransactionAndEmptyCommitWriteNothing) {
    WriteFile("[GENERAL]\nA=1\n");
    ProfileStore store(m_path);
    {
        ProfileTransaction transaction(store);
        // Staged changes live in the transaction, so letting it go out of scope without Commit
        // drops them.
        transaction.WriteProfileInt("GENERAL", "A", 2);
    }
    ProfileTransaction empty(store);
    EXPECT_TRUE(empty.Commit());
    EXPECT_EQ(ReadFile(), QByteArray("[GENERAL]\nA=1\n"));
}

TEST_F(ProfileStoreTest, RefusesNamesAndValuesThatWouldBreakTheFile) {
    WriteFile("[GENERAL]\nA=1\n");
    const struct {
        const char* section;
        const char* key;
        const char* value;
    } cases[] = {
        {"GENERAL", "A", "1\n[EVIL]\nX=1"},
        {"GENERAL", "A=B", "1"},
        {"GEN]ERAL", "A", "1"},
        {"", "A", "1"},
        {"GENERAL", "", "1"},
        {"GENERAL", ";A", "1"},
        {" GENERAL", "A", "1"},  // would read back as another name
        {"GENERAL", "A ", "1"},
    };
    for (const auto& c : cases) {
        ProfileStore store(m_path);
        ProfileTransaction transaction(store);
        // A valid change staged beside the bad one: Commit must refuse both, so A stays 1 and does
        // not become 5.
        transaction.WriteProfileInt("GENERAL", "A", 5);
        transaction.WriteProfileString(c.section, c.key, c.value);
        EXPECT_FALSE(transaction.Commit()) << c.section << " " << c.key;
        EXPECT_EQ(ReadFile(), QByteArray("[GENERAL]\nA=1\n"));
    }
}

TEST_F(ProfileStoreTest, ABatchReachesTheFileOnlyAtItsEndAndInOrder) {
    WriteFile("[GENERAL]\nA=1\n\n[GAME1]\nHOME0=0 \n");
    ProfileStore store(m_path);
    store.BeginBatch();
    ProfileTransaction first(store);
    // The order of commits counts: the section is deleted here and written anew by the second
    // commit. Applied the other way round, the batch would end without GAME1.
    first.DeleteSection("GAME1");
    first.WriteProfileInt("GENERAL", "A", 2);
    ASSERT_TRUE(first.Commit());
    // The refused commit takes nothing into the batch and does not spoil it: the commits before
    // and after it still reach the file.
    ProfileTransaction refused(store);
    refused.WriteProfileString("GENERAL", "B=C", "1");
    EXPECT_FALSE(refused.Commit()) << "a batch checks each commit as it comes";
    ProfileTransaction second(store);
    second.WriteProfileInt("GENERAL", "A", 3);
    second.WriteProfileString("GAME1", "HOME0", "1 4097 ");
    ASSERT_TRUE(second.Commit());

    EXPECT_EQ(ReadFile(), QByteArray("[GENERAL]\nA=1\n\n[GAME1]\nHOME0=0 \n"));
    EXPECT_EQ(store.GetProfileInt("GENERAL", "A", 0), 3) << "reads see the batch at once";
    ASSERT_TRUE(store.EndBatch());
    EXPECT_EQ(ReadFile(), QByteArray("[GENERAL]\nA=3\n\n[GAME1]\nHOME0=1 4097 \n"));
    EXPECT_TRUE(store.EndBatch()) << "no batch: nothing to write";

    // EndBatch also ends the batching, so this Commit writes the file at once again.
    ProfileTransaction after(store);
    after.WriteProfileInt("GENERAL", "A", 4);
    ASSERT_TRUE(after.Commit());
    EXPECT_EQ(ReadFile(), QByteArray("[GENERAL]\nA=4\n\n[GAME1]\nHOME0=1 4097 \n"));
}

TEST_F(ProfileStoreTest, LinesAddedEndAsTheFilesFirstLineDoesOnceItIsWritten) {
    WriteFile("[A]\nK=1\n[B]\r\nK=1\r\n");
    ProfileStore store(m_path);
    ProfileTransaction drop(store);
    drop.DeleteSection("A");
    ASSERT_TRUE(drop.Commit());
    ProfileTransaction add(store);
    add.WriteProfileInt("C", "K", 2);
    ASSERT_TRUE(add.Commit());
    // While [A] was there the first line ended in LF. Once it is deleted, the first line is "[B]"
    // with CRLF, so the added section and the blank line before it get CRLF; a line end remembered
    // from the first load would give LF.
    EXPECT_EQ(ReadFile(), "[B]\r\nK=1\r\n\r\n[C]\r\nK=2\r\n");
}

TEST_F(ProfileStoreTest, TheFirstOfTwoSectionsIsReadAndWrittenWhateverCameBefore) {
    WriteFile("[OTHER]\nA=0\n[GAME1]\nA=1\n[GAME1]\nA=2\nB=2\n");
    ProfileStore store(m_path);
    store.BeginBatch();
    // Read once before the deletion, so that a position remembered from this read would be out of
    // date for the next ones.
    EXPECT_EQ(store.GetProfileInt("GAME1", "A", 0), 1);
    // A section before it goes within the batch: the first GAME1 is still the one.
    ProfileTransaction deletion(store);
    deletion.DeleteSection("OTHER");
    ASSERT_TRUE(deletion.Commit());
    EXPECT_EQ(store.GetProfileInt("GAME1", "A", 0), 1);
    // Two sections of one name are not merged: B stands only in the second GAME1, so the default
    // comes back, not 2.
    EXPECT_EQ(store.GetProfileInt("GAME1", "B", 0), 0);
    ProfileTransaction write(store);
    write.WriteProfileInt("GAME1", "A", 3);
    ASSERT_TRUE(write.Commit());
    ASSERT_TRUE(store.EndBatch());
    EXPECT_EQ(ReadFile(), QByteArray("[GAME1]\nA=3\n[GAME1]\nA=2\nB=2\n"));
}

// The end of a batch writes what re-reading the file and applying the batch would give,
// whether the file is still the one the reads came from or has changed meanwhile.
TEST_F(ProfileStoreTest, ABatchEndsOnTheFileAsItIsThen) {
    // The two cases with another writer expect the same text, because a batch is a list of changes
    // applied to the current file and not a copy of it. A was changed in place, B came from the
    // other store and C is added behind it.
    const struct {
        const char* what;
        bool commitFirst;     // a commit of this store before the batch
        bool otherWrites;     // another store writes during the batch
        bool refreshInBatch;  // the snapshot is read again during the batch
        const char* expected;
    } cases[] = {
        {"unchanged file", false, false, false, "[GENERAL]\nA=2\nC=5\n\n[GAME2]\nX=1\n"},
        {"after a commit of its own", true, false, false,
         "[GENERAL]\nA=2\nZ=9\nC=5\n\n[GAME2]\nX=1\n"},
        {"another copy wrote", false, true, false, "[GENERAL]\nA=2\nB=7\nC=5\n\n[GAME2]\nX=1\n"},
        {"read again in the batch", false, true, true,
         "[GENERAL]\nA=2\nB=7\nC=5\n\n[GAME2]\nX=1\n"},
    };
    for (const auto& c : cases) {
        WriteFile("[GENERAL]\nA=1\n\n[GAME1]\nHOME0=0 \n");
        ProfileStore store(m_path);
        if (c.commitFirst) {
            ProfileTransaction own(store);
            own.WriteProfileInt("GENERAL", "Z", 9);
            ASSERT_TRUE(own.Commit());
        }
        store.BeginBatch();
        ProfileTransaction first(store);
        first.WriteProfileInt("GENERAL", "A", 2);
        first.DeleteSection("GAME1");
        ASSERT_TRUE(first.Commit());
        if (c.otherWrites) {
            ProfileStore other(m_path);
            ProfileTransaction theirs(other);
            theirs.WriteProfileInt("GENERAL", "B", 7);
            // The other store can commit while this batch is open, so an open batch does not keep
            // the file locked.
            ASSERT_TRUE(theirs.Commit());
        }
        // Reading the file again must not lose the batch's first commit: A=2 and the deletion of
        // GAME1 still have to be in the result.
        if (c.refreshInBatch)
            store.Refresh();
        ProfileTransaction second(store);
        second.WriteProfileInt("GENERAL", "C", 5);
        second.WriteProfileInt("GAME2", "X", 1);
        ASSERT_TRUE(second.Commit());
        ASSERT_TRUE(store.EndBatch());
        EXPECT_EQ(ReadFile(), QByteArray(c.expected)) << c.what;
        EXPECT_EQ(store.GetProfileInt("GENERAL", "C", 0), 5) << c.what;
    }
}

TEST_F(ProfileStoreTest, AStoreDroppedWithItsBatchOpenWritesNothingOfIt) {
    WriteFile("[GENERAL]\nA=1\n");
    {
        ProfileStore store(m_path);
        store.BeginBatch();
        ProfileTransaction transaction(store);
        transaction.WriteProfileInt("GENERAL", "A", 2);
        // Inside a batch, true means that the change was accepted, not that it is on disk; without
        // EndBatch it is lost with the store.
        ASSERT_TRUE(transaction.Commit());
    }
    EXPECT_EQ(ReadFile(), QByteArray("[GENERAL]\nA=1\n"));
}

TEST_F(ProfileStoreTest, TwoStoresOnOneFileKeepEachOthersKeys) {
    ProfileStore first(m_path);
    ProfileStore second(m_path);
    ProfileTransaction a(first);
    a.WriteProfileInt("GENERAL", "SOUND", 0);
    a.WriteProfileInt("GENERAL", "SHARED", 1);
    ASSERT_TRUE(a.Commit());
    ProfileTransaction b(second);  // its snapshot predates the first commit
    b.WriteProfileInt("GENERAL", "AUTOPLAY", 0);
    b.WriteProfileInt("GENERAL", "SHARED", 2);
    // The commit applies only its own keys to the file as it is now. Writing out its older
    // snapshot instead would lose the SOUND key of the first store.
    ASSERT_TRUE(b.Commit());

    ProfileStore reader(m_path);
    EXPECT_EQ(reader.GetProfileInt("GENERAL", "SOUND", 1), 0);
    EXPECT_EQ(reader.GetProfileInt("GENERAL", "AUTOPLAY", 1), 0);
    EXPECT_EQ(reader.GetProfileInt("GENERAL", "SHARED", 0), 2) << "the last writer decides";
    EXPECT_EQ(second.GetProfileInt("GENERAL", "SOUND", 1), 0) << "a commit refreshes";
    EXPECT_EQ(first.GetProfileInt("GENERAL", "SHARED", 0), 1) << "reads keep the snapshot";
    first.Refresh();
    EXPECT_EQ(first.GetProfileInt("GENERAL", "SHARED", 0), 2);
}

TEST_F(ProfileStoreTest, AWriterKilledHalfWayLeavesThePreviousProfile) {
    const QByteArray previous("[GENERAL]\nSOUND=1\n");
    WriteFile(previous);
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        // The file-size limit kills the child with SIGXFSZ in the middle of its write.
        const rlimit limit{64 * 1024, 64 * 1024};
        // The limit is 65536 bytes, while the 1000 values of 300 characters alone come to 300000,
        // so the write must run into it. It is set in the child only and does not touch the test
        // process.
        setrlimit(RLIMIT_FSIZE, &limit);
        ProfileStore store(m_path);
        ProfileTransaction transaction(store);
        transaction.WriteProfileInt("GENERAL", "SOUND", 0);
        const std::string value(300, 'x');
        for (int i = 0; i < 1000; ++i)
            transaction.WriteProfileString("BIG", std::to_string(i), value);
        transaction.Commit();
        // Reached only if the limit did not stop the write; the parent's WIFSIGNALED check then
        // fails.
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child finished its write";
    EXPECT_EQ(WTERMSIG(status), SIGXFSZ);

    EXPECT_EQ(ReadFile(), previous);
    ProfileStore store(m_path);
    EXPECT_EQ(store.GetProfileInt("GENERAL", "SOUND", 0), 1);
    // The dead writer's lock does not block the next one, which removes its temporary file.
    ProfileTransaction transaction(store);
    transaction.WriteProfileInt("GENERAL", "SOUND", 0);
    EXPECT_TRUE(transaction.Commit());
    EXPECT_EQ(store.GetProfileInt("GENERAL", "SOUND", 1), 0);
    // The lock file stays by design of the write, as later writers lock it again; the half-written
    // temporary file must be gone.
    EXPECT_EQ(QDir(m_dir.filePath(QStringLiteral("Corvane"))).entryList(QDir::Files),
              QStringList({"Corvane.ini", "Corvane.ini.lock"}));
}

// Unset, empty or relative: the default under the home folder, never the working folder.
TEST(XdgPathsTest, OnlyAnAbsoluteFolderCounts) {
    const struct {
        const char* variable;
        QString (*folder)();
        QString fallback;
    } cases[] = {
        {"XDG_CONFIG_HOME", platform::XdgConfigHome, QDir::homePath() + "/.config"},
        {"XDG_DATA_HOME", platform::XdgDataHome, QDir::homePath() + "/.local/share"},
    };
    for (const auto& c : cases) {
        // qgetenv gives a null array for an unset variable and an empty one for a variable set to
        // nothing. The isNull test below needs that difference to restore the right state.
        const QByteArray saved = qgetenv(c.variable);
        qputenv(c.variable, "/somewhere/else");
        EXPECT_EQ(c.folder(), QStringLiteral("/somewhere/else")) << c.variable;
        // The tilde is not expanded, as that is the shell's work, so "~/config" counts as a
        // relative path like the others.
        for (const char* value : {"", "config", "./config", "~/config"}) {
            qputenv(c.variable, value);
            EXPECT_EQ(c.folder(), c.fallback) << c.variable << "=" << value;
        }
        qunsetenv(c.variable);
        EXPECT_EQ(c.folder(), c.fallback) << c.variable;
        if (!saved.isNull())
            qputenv(c.variable, saved);
    }
}

TEST(ProfileStorePathTest, LivesInTheConfigurationFolder) {
    const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", "/somewhere/config");
    EXPECT_EQ(ProfileStore::DefaultPath(), QStringLiteral("/somewhere/config/Corvane/Corvane.ini"));
    // A relative value is ignored here too, so the profile's path never depends on the folder the
    // program was started in.
    qputenv("XDG_CONFIG_HOME", "config");
    EXPECT_EQ(ProfileStore::DefaultPath(), QDir::homePath() + "/.config/Corvane/Corvane.ini");
    if (saved.isNull())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", saved);
}

}  // namespace
