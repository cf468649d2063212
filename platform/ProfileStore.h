#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <QString>

#include "platform/ProfileFileSystem.h"

namespace platform {

class ProfileContent;
class ProfileTransaction;

// The program's one persistent store: a classic INI file of "[SECTION]" headers and
// "KEY=value" lines.
//
// Reading follows what a Windows program that wrote the same keys would have left: CRLF or
// LF line ends, UTF-8 with or without a byte-order mark or UTF-16 with one, section and key
// names in any letter case, blanks around '=' and around the value, a value in matching single
// or double quotes (the quotes are dropped), lines starting with ';' as comments, a comment
// after a section header. The first of two equal sections or keys is the one read.
//
// Writing goes through a ProfileTransaction: one moment of the program (a placement stored,
// a game saved, the settings written) is one transaction, and the exit gathers its moments
// into one batch (BeginBatch), so the file is written once then. A Commit takes the kernel
// lock beside the profile (FileWriteLock), re-reads the file, applies just that moment's
// writes and deletions, and replaces the file atomically (ReplaceFileAtomically). So a second
// copy of the program keeps its own keys and the copy that writes a key last decides it;
// the file is never torn or rolled back as a whole. Lines the program does not write
// (comments, unknown keys and sections, header lines) are kept as they were, and the file
// keeps its encoding, byte-order mark and line ends (lines added take its first line's).
//
// Reads come from a snapshot read when the store is made and refreshed at every commit. The
// snapshot holds the file's text once (see ProfileContent), and a commit works on it rather
// than on a second copy, so a profile of N bytes takes about 2 N bytes and a few words per
// line at the peak of a write.
class ProfileStore {
  public:
    // Buffer size of a text read, terminator included: a text read is cut to 399 characters.
    static constexpr int TEXT_CAPACITY = 400;

    // The store of the file at filePath; the file need not exist.
    explicit ProfileStore(QString filePath, ProfileFileSystem& fileSystem = SystemFileSystem());
    ~ProfileStore();
    ProfileStore(const ProfileStore&) = delete;
    ProfileStore& operator=(const ProfileStore&) = delete;

    // Corvane/Corvane.ini in the configuration folder (see XdgConfigHome).
    static QString DefaultPath();

    const QString& FilePath() const { return m_filePath; }

    // The stored integer; the default when the file, section or key is absent, and also when
    // the stored text does not begin with a decimal number of 32 bits (see ParseProfileInt).
    int32_t GetProfileInt(std::string_view section, std::string_view key,
                          int32_t defaultValue) const;
    // The stored text without the blanks around it (and without its quotes), or the default
    // text when the key is absent; either is cut to TEXT_CAPACITY - 1 bytes, less when that
    // would cut a UTF-8 character in two (the cut text must stay text in a UTF-16 file).
    std::string GetPrivateProfileString(std::string_view section, std::string_view key,
                                        std::string_view defaultText) const;
    // True when the section exists (in any letter case).
    bool HasSection(std::string_view section) const;

    // Reads the file again into the snapshot.
    void Refresh();

    // The program's exit is one moment made of several: between BeginBatch and EndBatch a
    // Commit checks its writes and shows them to the reads at once, but the file gets them
    // all together, in the one commit of EndBatch. EndBatch without a batch writes nothing
    // and returns true; a store destroyed with its batch open writes nothing of it.
    void BeginBatch();
    bool EndBatch();

    // Why the last failed Commit failed, naming the file ("<path>: No space left on device");
    // empty after a Commit that wrote the file.
    const std::string& WriteFailure() const { return m_writeFailure; }

  private:
    friend class ProfileTransaction;

    // Tells one file's bytes from another's without keeping them.
    struct Fingerprint {
        size_t size = 0;
        size_t hash = 0;
        static Fingerprint Of(std::string_view bytes);
        bool operator==(const Fingerprint&) const = default;
    };

    bool Fail(std::string reason);  // records the failure; false

    QString m_filePath;
    std::string m_nativePath;
    ProfileFileSystem& m_fs;
    std::string m_writeFailure;
    std::unique_ptr<ProfileContent> m_snapshot;
    // The file as the snapshot was read from it or last written to it.
    Fingerprint m_snapshotFile;
    // The snapshot is what that file reads as, no write of a batch or a failed commit in it.
    bool m_snapshotIsFile = true;
    std::unique_ptr<ProfileTransaction> m_batch;  // the open batch's writes, in order
    // The snapshot holds every write of the open batch on top of the file.
    bool m_batchInSnapshot = false;
};

// One moment's writes, applied to the file together by Commit. A transaction dropped
// without Commit writes nothing.
class ProfileTransaction {
  public:
    explicit ProfileTransaction(ProfileStore& store);
    ~ProfileTransaction();
    ProfileTransaction(const ProfileTransaction&) = delete;
    ProfileTransaction& operator=(const ProfileTransaction&) = delete;

    // Stores the value as its decimal text "%d".
    void WriteProfileInt(std::string_view section, std::string_view key, int32_t value);
    // Stores the text exactly as given (a trailing blank is kept). Creates the section or
    // key as needed, replaces an existing value.
    void WriteProfileString(std::string_view section, std::string_view key, std::string_view text);
    // Deletes the whole section with all its keys; deleting an absent section is harmless.
    void DeleteSection(std::string_view section);

    // Writes everything recorded since the last Commit in one atomic replacement of the file,
    // under the lock, and refreshes the store's snapshot. False, with the reason in
    // WriteFailure, when the file could not be written (the file is then as it was; only a
    // failed sync of the folder after the rename leaves the new file) or a name or value holds
    // a line break, '[' or ']' in a section name, or '=' in a key. Nothing recorded: nothing
    // is written, true.
    bool Commit();

  private:
    friend class ProfileStore;
    struct Operation;

    static void Apply(const std::vector<Operation>& operations, ProfileContent& content);

    ProfileStore& m_store;
    std::vector<Operation> m_operations;
    // An ended batch whose writes the snapshot holds already (ProfileStore::EndBatch).
    bool m_inSnapshot = false;
    // An ended batch, whose writes were each checked as they were committed into it.
    bool m_checked = false;
};

// The integer rule of the store, as the Windows profile functions read a number: optional
// blanks, an optional sign, decimal digits, then anything ("12abc" and "3 ; note" read 12 and
// 3, "0x10" reads 0). No number without a digit after the sign (empty text, letters, "- 4"),
// nor beyond the signed 32-bit range.
std::optional<int32_t> ParseProfileInt(std::string_view text);

}  // namespace platform
