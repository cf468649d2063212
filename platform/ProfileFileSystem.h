#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// The file operations the profile store makes, one per system call, so that a test can make
// any one of them fail. Each returns 0 on success, otherwise the errno value of the failure.
// The store uses SystemFileSystem(); handles are file descriptors there.
class ProfileFileSystem {
  public:
    struct FolderEntry {
        std::string name;
        int64_t modifiedNs;  // last change of the file's data, in ns since 1970
    };

    virtual ~ProfileFileSystem() = default;

    // The whole file; ENOENT when it does not exist.
    virtual int ReadFile(const std::string& path, std::string& bytes) = 0;
    // The folder and every missing folder above it.
    virtual int MakeFolders(const std::string& path) = 0;
    virtual int ListFolder(const std::string& path, std::vector<FolderEntry>& entries) = 0;
    // The permission bits of an existing file.
    virtual int FileMode(const std::string& path, unsigned& mode) = 0;

    // Opens the lock file, creating it when it is absent.
    virtual int OpenLockFile(const std::string& path, int& handle) = 0;
    // An exclusive lock on an open lock file, without waiting (EWOULDBLOCK while another
    // process holds it). The kernel ends it when the handle is closed or its holder dies.
    virtual int TryLock(int handle) = 0;

    // A file that must not exist yet, open for writing; the umask applies to mode.
    virtual int CreateNewFile(const std::string& path, unsigned mode, int& handle) = 0;
    // One write call: written says how many bytes went, possibly fewer than size.
    virtual int Write(int handle, const char* data, size_t size, size_t& written) = 0;
    // The file's data on the disk (fdatasync).
    virtual int SyncData(int handle) = 0;
    // Closing reports a write-back that failed late (as on network file systems).
    virtual int Close(int handle) = 0;
    virtual int Rename(const std::string& from, const std::string& to) = 0;
    // The folder's entries on the disk, so a rename in it survives a power loss.
    virtual int SyncFolder(const std::string& path) = 0;
    virtual int Remove(const std::string& path) = 0;

    // The wall clock in the units of FolderEntry::modifiedNs, and a pause.
    virtual int64_t NowNs() = 0;
    virtual void SleepMs(int ms) = 0;
};

// The real file system, through POSIX calls.
ProfileFileSystem& SystemFileSystem();

}  // namespace platform
