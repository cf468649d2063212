/*
 * Carries out the profile store's file operations with POSIX calls and gives each failure back as
 * its errno value. Descriptors pass between the methods as plain ints: one from OpenLockFile goes
 * to TryLock, one from CreateNewFile to Write and SyncData, and Close ends either. The object
 * keeps no state of its own, so an open handle is the caller's to close.
 */
#include "platform/ProfileFileSystem.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <ctime>
#include <thread>

namespace platform {

namespace {

class PosixFileSystem : public ProfileFileSystem {
  public:
    int ReadFile(const std::string& path, std::string& bytes) override {
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            return errno;
        // Cleared only once the file is open: a failed open leaves the caller's bytes as they
        // were, while a failed read leaves the part that came before the error.
        bytes.clear();
        // Read into room of the file's size: a string grown by appending would hold up to
        // twice the file at once.
        struct stat info {};
        // The size only decides how much room to reserve; the loop reads until read returns 0, so
        // a file that has grown since is still read to its end.
        if (::fstat(fd, &info) == 0 && info.st_size > 0)
            bytes.reserve(static_cast<size_t>(info.st_size));
        char buffer[16384];
        int error = 0;
        while (true) {
            const ssize_t got = ::read(fd, buffer, sizeof buffer);
            if (got < 0 && errno == EINTR)
                continue;
            if (got <= 0) {
                error = got < 0 ? errno : 0;
                break;
            }
            bytes.append(buffer, static_cast<size_t>(got));
        }
        ::close(fd);
        return error;
    }

    int MakeFolders(const std::string& path) override {
        struct stat info {};
        if (path.empty() || ::stat(path.c_str(), &info) == 0)
            return path.empty() || S_ISDIR(info.st_mode) ? 0 : ENOTDIR;
        // Parents come first, since mkdir makes one level: for "/a/b/c" with only "/a" there, the
        // recursion makes "/a/b" and this call then makes "c".
        const size_t slash = path.find_last_of('/');
        if (slash != std::string::npos && slash > 0)
            if (const int error = MakeFolders(path.substr(0, slash)))
                return error;
        // EEXIST counts as success, as another process may have made the folder since the stat.
        return ::mkdir(path.c_str(), 0777) == 0 || errno == EEXIST ? 0 : errno;
    }

    int ListFolder(const std::string& path, std::vector<FolderEntry>& entries) override {
        entries.clear();
        DIR* folder = ::opendir(path.c_str());
        if (!folder)
            return errno;
        while (const dirent* entry = ::readdir(folder)) {
            struct stat info {};
            // An entry removed since readdir named it is left out rather than failing the whole
            // list, and a symbolic link gives its own time, not its target's.
            if (::fstatat(::dirfd(folder), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0)
                entries.push_back({entry->d_name, int64_t{info.st_mtim.tv_sec} * 1000000000 +
                                                      info.st_mtim.tv_nsec});
        }
        ::closedir(folder);
        return 0;
    }

    int FileMode(const std::string& path, unsigned& mode) override {
        struct stat info {};
        if (::stat(path.c_str(), &info) != 0)
            return errno;
        // Drops the file type bits: 0100644 becomes 0644.
        mode = info.st_mode & 07777;
        return 0;
    }

    int OpenLockFile(const std::string& path, int& handle) override {
        handle = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        return handle < 0 ? errno : 0;
    }

    int TryLock(int handle) override {
        while (::flock(handle, LOCK_EX | LOCK_NB) != 0) {
            if (errno != EINTR)
                return errno;
        }
        return 0;
    }

    int CreateNewFile(const std::string& path, unsigned mode, int& handle) override {
        // O_EXCL makes a name already in use fail with EEXIST, so no existing file is opened or
        // cut short.
        handle = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        return handle < 0 ? errno : 0;
    }

    int Write(int handle, const char* data, size_t size, size_t& written) override {
        ssize_t result;
        // Only a call interrupted before it wrote anything is repeated; after a short write the
        // caller goes on from written.
        do {
            result = ::write(handle, data, size);
        } while (result < 0 && errno == EINTR);
        written = result < 0 ? 0 : static_cast<size_t>(result);
        return result < 0 ? errno : 0;
    }

    int SyncData(int handle) override { return ::fdatasync(handle) == 0 ? 0 : errno; }

    // Not retried on EINTR: on Linux the descriptor is gone either way.
    int Close(int handle) override { return ::close(handle) == 0 ? 0 : errno; }

    int Rename(const std::string& from, const std::string& to) override {
        return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
    }

    int SyncFolder(const std::string& path) override {
        const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0)
            return errno;
        // Kept before close, which may change errno.
        const int error = ::fsync(fd) == 0 ? 0 : errno;
        ::close(fd);
        // A file system that cannot sync a folder says so; it keeps renames by other means.
        return error == EINVAL ? 0 : error;
    }

    int Remove(const std::string& path) override { return ::unlink(path.c_str()) == 0 ? 0 : errno; }

    int64_t NowNs() override {
        timespec now{};
        ::clock_gettime(CLOCK_REALTIME, &now);
        return int64_t{now.tv_sec} * 1000000000 + now.tv_nsec;
    }

    void SleepMs(int ms) override { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }
};

}  // namespace

ProfileFileSystem& SystemFileSystem() {
    static PosixFileSystem system;
    return system;
}

}  // namespace platform
