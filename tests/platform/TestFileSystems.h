#pragma once

// File systems for the profile store's fault tests: one in memory that fails where a test
// says, and one that hands every call on to another after telling a hook.

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/ProfileFileSystem.h"

// Files as strings by path; folders always exist. Handles are 1, 2, ...
class MemoryFileSystem : public platform::ProfileFileSystem {
  public:
    enum class Fault {
        None,
        Write,
        ShortWrite,
        SyncData,
        Close,
        Rename,
        SyncFolder,
        LockHeld,
        NoLocks,
        ReadOnly  // no file can be made
    };

    struct File {
        std::string bytes;
        int64_t modifiedNs = 0;
    };
    std::map<std::string, File> files;
    Fault fault = Fault::None;
    // Bytes the disk can still take; writes beyond it stop short, then fail with ENOSPC.
    std::optional<size_t> room;
    int64_t clockNs = 1000;
    int sleptMs = 0;

    int ReadFile(const std::string& path, std::string& bytes) override;
    int MakeFolders(const std::string&) override { return 0; }
    int ListFolder(const std::string& path, std::vector<FolderEntry>& entries) override;
    int FileMode(const std::string& path, unsigned& mode) override;
    int OpenLockFile(const std::string& path, int& handle) override;
    int TryLock(int) override;
    int CreateNewFile(const std::string& path, unsigned mode, int& handle) override;
    int Write(int handle, const char* data, size_t size, size_t& written) override;
    int SyncData(int) override { return fault == Fault::SyncData ? EIO : 0; }
    int Close(int handle) override;
    int Rename(const std::string& from, const std::string& to) override;
    int SyncFolder(const std::string&) override { return fault == Fault::SyncFolder ? EIO : 0; }
    int Remove(const std::string& path) override;
    int64_t NowNs() override { return ++clockNs; }
    void SleepMs(int ms) override;

  private:
    std::map<int, std::string> m_open;  // handle -> path
    int m_nextHandle = 1;
};

// Hands every call to another file system; before each one, calls the hook with its name.
class ObservedFileSystem : public platform::ProfileFileSystem {
  public:
    ObservedFileSystem(platform::ProfileFileSystem& inner, std::function<void(const char*)> hook)
        : m_inner(inner), m_hook(std::move(hook)) {}

    int ReadFile(const std::string& path, std::string& bytes) override;
    int MakeFolders(const std::string& path) override;
    int ListFolder(const std::string& path, std::vector<FolderEntry>& entries) override;
    int FileMode(const std::string& path, unsigned& mode) override;
    int OpenLockFile(const std::string& path, int& handle) override;
    int TryLock(int handle) override;
    int CreateNewFile(const std::string& path, unsigned mode, int& handle) override;
    int Write(int handle, const char* data, size_t size, size_t& written) override;
    int SyncData(int handle) override;
    int Close(int handle) override;
    int Rename(const std::string& from, const std::string& to) override;
    int SyncFolder(const std::string& path) override;
    int Remove(const std::string& path) override;
    int64_t NowNs() override;
    void SleepMs(int ms) override;

  private:
    platform::ProfileFileSystem& m_inner;
    std::function<void(const char*)> m_hook;
};
