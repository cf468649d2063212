// The write side of the profile store: a transaction's operations, checked, applied to the
// file as it is now, and written in one atomic replacement under the lock.
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <iterator>
#include <utility>

#include "platform/AtomicFileWrite.h"
#include "platform/ProfileContent.h"
#include "platform/ProfileLexing.h"
#include "platform/ProfileStore.h"

namespace platform {

using namespace profile_lexing;

struct ProfileTransaction::Operation {
    std::string section;
    std::optional<std::string> key;  // none: delete the section
    std::string value;
};

namespace {

// A profile that is a symbolic link (to a folder of dotfiles, say) stays one: the new file
// replaces the link's target.
std::string LinkTarget(const std::string& path) {
    const QFileInfo info(QFile::decodeName(path.c_str()));
    return info.isSymLink() ? QFile::encodeName(info.symLinkTarget()).toStdString() : path;
}

}  // namespace

ProfileTransaction::ProfileTransaction(ProfileStore& store) : m_store(store) {}

ProfileTransaction::~ProfileTransaction() = default;

void ProfileTransaction::WriteProfileInt(std::string_view section, std::string_view key,
                                         int32_t value) {
    WriteProfileString(section, key, std::to_string(value));
}

void ProfileTransaction::WriteProfileString(std::string_view section, std::string_view key,
                                            std::string_view text) {
    m_operations.push_back({std::string(section), std::string(key), std::string(text)});
}

void ProfileTransaction::DeleteSection(std::string_view section) {
    m_operations.push_back({std::string(section), std::nullopt, {}});
}

void ProfileTransaction::Apply(const std::vector<Operation>& operations, ProfileContent& content) {
    for (const Operation& op : operations) {
        if (op.key)
            content.Write(op.section, *op.key, op.value);
        else
            content.Delete(op.section);
    }
}

bool ProfileTransaction::Commit() {
    std::vector<Operation> operations = std::exchange(m_operations, {});
    if (operations.empty())
        return true;
    // A name or value that would change the file's lines, or a name that would read back
    // as another (blanks at its ends are dropped on reading), is refused rather than written.
    const auto keepsTheFileSound = [](const Operation& op) {
        const std::string_view section = op.section;
        if (section.empty() || section != Trim(section) || HasLineBreak(section) ||
            Holds(section, '[') || Holds(section, ']'))
            return false;
        if (!op.key)
            return true;
        const std::string_view key = *op.key;
        return !key.empty() && key == Trim(key) && !HasLineBreak(key) &&
               key.find('=') == std::string_view::npos && key.front() != ';' &&
               key.front() != '[' && !HasLineBreak(op.value);
    };
    // An ended batch's writes were checked as each of its commits came.
    if (!m_checked && !std::all_of(operations.begin(), operations.end(), keepsTheFileSound))
        return m_store.Fail("a name or value would break the file's lines");

    ProfileContent& snapshot = *m_store.m_snapshot;
    if (m_store.m_batch && m_store.m_batch.get() != this) {
        Apply(operations, snapshot);
        m_store.m_snapshotIsFile = false;
        std::move(operations.begin(), operations.end(),
                  std::back_inserter(m_store.m_batch->m_operations));
        return true;
    }

    ProfileFileSystem& fs = m_store.m_fs;
    const std::string& path = m_store.m_nativePath;
    const size_t slash = path.find_last_of('/');
    if (slash != std::string::npos && slash > 0) {
        if (const int error = fs.MakeFolders(path.substr(0, slash)))
            return m_store.Fail(std::strerror(error));
    }
    const FileWriteLock lock(fs, path + ".lock");
    if (!lock.Failure().empty())
        return m_store.Fail(lock.Failure());

    // Another copy may have written since our snapshot: start from the file as it is now.
    std::string before;
    if (const int error = fs.ReadFile(path, before); error == ENOENT)
        before.clear();  // an absent file is an empty profile
    else if (error != 0)
        return m_store.Fail(std::strerror(error));
    const auto beforeFile = ProfileStore::Fingerprint::Of(before);
    const bool unchanged = beforeFile == m_store.m_snapshotFile;
    // Unless it is still the file the snapshot came from, and the snapshot holds these
    // writes already, or nothing but that file: then these writes go onto the snapshot.
    const bool inSnapshot = std::exchange(m_inSnapshot, false) && unchanged;
    if (!inSnapshot) {
        if (!unchanged || !m_store.m_snapshotIsFile) {
            snapshot = ProfileContent();
            snapshot = ProfileContent::Parse(std::move(before));
            m_store.m_snapshotFile = beforeFile;
        }
        Apply(operations, snapshot);
        m_store.m_snapshotIsFile = false;
    }
    before = {};

    const std::string after = snapshot.Serialise();
    const auto afterFile = ProfileStore::Fingerprint::Of(after);
    ReplaceResult result{true, {}};
    if (afterFile != beforeFile)
        result = ReplaceFileAtomically(fs, LinkTarget(path), after);
    if (result.replaced) {
        m_store.m_snapshotFile = afterFile;
        m_store.m_snapshotIsFile = true;
        snapshot.FollowFirstLine();
    } else if (!inSnapshot) {
        // The file is as it was: so are the reads.
        m_store.Refresh();
    }
    if (!result.failure.empty())
        return m_store.Fail(result.failure);
    m_store.m_writeFailure.clear();
    return true;
}

}  // namespace platform
