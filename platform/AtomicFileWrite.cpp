/*
 * Swaps a file's content in one rename, so that a reader meets the whole old content or the whole
 * new one. A writer first constructs a FileWriteLock and checks its Failure(), then calls
 * ReplaceFileAtomically while the lock object lives. File access goes through ProfileFileSystem,
 * whose error codes are 0 for success or an errno value that Reason turns into text.
 */
#include "platform/AtomicFileWrite.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

namespace platform {

namespace {

constexpr int LOCK_POLL_MS = 20;
constexpr const char* TEMPORARY_INFIX = ".tmp.";

std::string Reason(int error) {
    return std::strerror(error);
}

// "/etc/x" gives "/etc" and "x" gives "."; for "/x" the slash is at 0, and the minimum length of 1
// keeps the root "/".
std::string FolderOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string(".")
                                      : path.substr(0, std::max<size_t>(slash, 1));
}

std::string NameOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// At least one digit must follow the infix: for "a.ini", "a.ini.tmp.12" matches, while
// "a.ini.tmp." and "a.ini.tmp.1x" do not.
bool IsTemporaryOf(const std::string& entry, const std::string& fileName) {
    const std::string prefix = fileName + TEMPORARY_INFIX;
    return entry.size() > prefix.size() && entry.compare(0, prefix.size(), prefix) == 0 &&
           std::all_of(entry.begin() + static_cast<std::ptrdiff_t>(prefix.size()), entry.end(),
                       [](char c) { return c >= '0' && c <= '9'; });
}

// A live writer's temporary has the same pattern, so this relies on the caller holding the file's
// lock. A folder that cannot be listed is no error: leftovers simply stay.
void RemoveStaleTemporaries(ProfileFileSystem& fs, const std::string& path, int64_t startNs) {
    const std::string folder = FolderOf(path);
    const std::string name = NameOf(path);
    std::vector<ProfileFileSystem::FolderEntry> entries;
    if (fs.ListFolder(folder, entries) != 0)
        return;
    for (const auto& entry : entries) {
        if (IsTemporaryOf(entry.name, name) && entry.modifiedNs <= startNs)
            fs.Remove(folder + "/" + entry.name);
    }
}

// Every byte, however many calls it takes; a call that makes no progress is a failure.
std::string WriteAll(ProfileFileSystem& fs, int handle, const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        size_t written = 0;
        if (const int error = fs.Write(handle, bytes.data() + done, bytes.size() - done, written))
            return Reason(error);
        if (written == 0)
            return "only " + std::to_string(done) + " of " + std::to_string(bytes.size()) +
                   " bytes could be written";
        // A short write moves the start on: of 100 bytes with 60 taken, the next call offers the
        // last 40.
        done += written;
    }
    return {};
}

}  // namespace

FileWriteLock::FileWriteLock(ProfileFileSystem& fs, const std::string& lockPath) : m_fs(fs) {
    if (const int error = fs.OpenLockFile(lockPath, m_handle)) {
        m_handle = -1;
        m_failure = "its lock file cannot be opened (" + Reason(error) + ")";
        return;
    }
    int error = fs.TryLock(m_handle);
    // Only a lock held elsewhere is worth waiting for; another error ends the loop at once. 2000
    // ms in steps of 20 makes at most 100 sleeps, with a last try after the final one.
    for (int waited = 0; error == EWOULDBLOCK && waited < WAIT_MS; waited += LOCK_POLL_MS) {
        fs.SleepMs(LOCK_POLL_MS);
        error = fs.TryLock(m_handle);
    }
    if (error == EWOULDBLOCK)
        m_failure = "another copy of Corvane kept it locked for " + std::to_string(WAIT_MS / 1000) +
                    " seconds";
    // A file system without locks (some network mounts) still renames atomically: go on.
    else if (error && error != ENOLCK && error != EOPNOTSUPP)
        m_failure = "it cannot be locked (" + Reason(error) + ")";
}

// Closing the handle gives up the lock. The lock file itself stays on disk for the next writer.
FileWriteLock::~FileWriteLock() {
    if (m_handle >= 0)
        m_fs.Close(m_handle);
}

ReplaceResult ReplaceFileAtomically(ProfileFileSystem& fs, const std::string& path,
                                    const std::string& bytes) {
    RemoveStaleTemporaries(fs, path, fs.NowNs());
    const std::string temporary = path + TEMPORARY_INFIX + std::to_string(::getpid());
    // The new file is as private as the old one was.
    unsigned mode = 0666;
    fs.FileMode(path, mode);
    int handle = -1;
    if (const int error = fs.CreateNewFile(temporary, mode, handle))
        return {false, Reason(error)};

    std::string failure = WriteAll(fs, handle, bytes);
    if (failure.empty()) {
        if (const int error = fs.SyncData(handle))
            failure = Reason(error);
    }
    // Closed even after a failed write, so that the handle does not leak; the earlier failure is
    // the one reported.
    const int closeError = fs.Close(handle);
    if (failure.empty() && closeError)
        failure = Reason(closeError);
    if (failure.empty()) {
        if (const int error = fs.Rename(temporary, path))
            failure = Reason(error);
    }
    if (!failure.empty()) {
        fs.Remove(temporary);
        return {false, failure};
    }
    // The rename has already happened, so replaced is true although failure has text: callers must
    // look at both.
    if (const int error = fs.SyncFolder(FolderOf(path)))
        return {true, "the new file may not survive a power loss (" + Reason(error) + ")"};
    return {true, {}};
}

}  // namespace platform
