/*
 * Keeps files in a map from path to bytes and modification time, and answers calls with 0 or an
 * errno value, with one fault field choosing which call goes wrong. OpenLockFile and CreateNewFile
 * give out a handle and note its path; Write reaches the file through that path until Close drops
 * the handle. Time is a counter moved by NowNs and SleepMs, so nothing really waits. The second
 * class adds no behaviour of its own beyond running a hook ahead of each forwarded call.
 */
#include "TestFileSystems.h"

#include <algorithm>
#include <cerrno>

int MemoryFileSystem::ReadFile(const std::string& path, std::string& bytes) {
    const auto it = files.find(path);
    if (it == files.end())
        return ENOENT;
    bytes = it->second.bytes;
    return 0;
}

int MemoryFileSystem::ListFolder(const std::string& path, std::vector<FolderEntry>& entries) {
    entries.clear();
    const std::string prefix = path + "/";
    for (const auto& [name, file] : files) {
        // Direct children only: for folder "p", "p/a" is listed as "a" while "p/q/b" is skipped
        // for its second slash.
        if (name.compare(0, prefix.size(), prefix) == 0 &&
            name.find('/', prefix.size()) == std::string::npos)
            entries.push_back({name.substr(prefix.size()), file.modifiedNs});
    }
    return 0;
}

int MemoryFileSystem::FileMode(const std::string& path, unsigned& mode) {
    mode = 0644;
    return files.count(path) != 0 ? 0 : ENOENT;
}

int MemoryFileSystem::OpenLockFile(const std::string& path, int& handle) {
    // A lock file that already exists still opens when read-only; only making one fails.
    if (fault == Fault::ReadOnly && files.count(path) == 0)
        return EROFS;
    // An existing lock file keeps its bytes and time. Reading clockNs directly leaves the clock
    // where it was, unlike NowNs.
    files.try_emplace(path, File{{}, clockNs});
    handle = m_nextHandle++;
    m_open[handle] = path;
    return 0;
}

int MemoryFileSystem::TryLock(int) {
    if (fault == Fault::LockHeld)
        return EWOULDBLOCK;
    return fault == Fault::NoLocks ? ENOLCK : 0;
}

int MemoryFileSystem::CreateNewFile(const std::string& path, unsigned, int& handle) {
    if (fault == Fault::ReadOnly)
        return EROFS;
    if (files.count(path) != 0)
        return EEXIST;
    files[path] = File{{}, NowNs()};
    handle = m_nextHandle++;
    m_open[handle] = path;
    return 0;
}

int MemoryFileSystem::Write(int handle, const char* data, size_t size, size_t& written) {
    written = 0;
    if (fault == Fault::Write)
        return EIO;
    size_t take = size;
    // A write of 10 bytes to an empty file takes 5; later ones take 0 yet still return 0, so a
    // caller's retry loop sees no progress.
    if (fault == Fault::ShortWrite)
        take = files[m_open.at(handle)].bytes.empty() ? size / 2 : 0;
    if (room) {
        // With room for 6, a write of 10 takes 6 and succeeds, and the next returns ENOSPC.
        if (*room == 0)
            return ENOSPC;
        take = std::min(take, *room);
        *room -= take;
    }
    // An unknown or closed handle makes at() throw.
    File& file = files[m_open.at(handle)];
    file.bytes.append(data, take);
    file.modifiedNs = NowNs();
    written = take;
    return 0;
}

int MemoryFileSystem::Close(int handle) {
    // The handle is gone even when the close reports EIO.
    m_open.erase(handle);
    return fault == Fault::Close ? EIO : 0;
}

int MemoryFileSystem::Rename(const std::string& from, const std::string& to) {
    if (fault == Fault::Rename)
        return EACCES;
    const auto it = files.find(from);
    if (it == files.end())
        return ENOENT;
    // Replaces any file at the target; the modification time moves along with the bytes.
    files[to] = it->second;
    files.erase(from);
    return 0;
}

int MemoryFileSystem::Remove(const std::string& path) {
    return files.erase(path) != 0 ? 0 : ENOENT;
}

void MemoryFileSystem::SleepMs(int ms) {
    sleptMs += ms;
    // Widened before multiplying, since 3000 ms is already 3,000,000,000 ns, beyond a 32-bit int.
    clockNs += int64_t{ms} * 1000000;
}

// Because the hook runs first, a change it makes to the inner file system already affects this
// call, and an exception from it keeps the call from happening.
int ObservedFileSystem::ReadFile(const std::string& path, std::string& bytes) {
    m_hook("ReadFile");
    return m_inner.ReadFile(path, bytes);
}
int ObservedFileSystem::MakeFolders(const std::string& path) {
    m_hook("MakeFolders");
    return m_inner.MakeFolders(path);
}
int ObservedFileSystem::ListFolder(const std::string& path, std::vector<FolderEntry>& entries) {
    m_hook("ListFolder");
    return m_inner.ListFolder(path, entries);
}
int ObservedFileSystem::FileMode(const std::string& path, unsigned& mode) {
    m_hook("FileMode");
    return m_inner.FileMode(path, mode);
}
int ObservedFileSystem::OpenLockFile(const std::string& path, int& handle) {
    m_hook("OpenLockFile");
    return m_inner.OpenLockFile(path, handle);
}
int ObservedFileSystem::TryLock(int handle) {
    m_hook("TryLock");
    return m_inner.TryLock(handle);
}
int ObservedFileSystem::CreateNewFile(const std::string& path, unsigned mode, int& handle) {
    m_hook("CreateNewFile");
    return m_inner.CreateNewFile(path, mode, handle);
}
int ObservedFileSystem::Write(int handle, const char* data, size_t size, size_t& written) {
    m_hook("Write");
    return m_inner.Write(handle, data, size, written);
}
int ObservedFileSystem::SyncData(int handle) {
    m_hook("SyncData");
    return m_inner.SyncData(handle);
}
int ObservedFileSystem::Close(int handle) {
    m_hook("Close");
    return m_inner.Close(handle);
}
int ObservedFileSystem::Rename(const std::string& from, const std::string& to) {
    m_hook("Rename");
    return m_inner.Rename(from, to);
}
int ObservedFileSystem::SyncFolder(const std::string& path) {
    m_hook("SyncFolder");
    return m_inner.SyncFolder(path);
}
int ObservedFileSystem::Remove(const std::string& path) {
    m_hook("Remove");
    return m_inner.Remove(path);
}
// A hook that asks this same object for the time would call itself again.
int64_t ObservedFileSystem::NowNs() {
    m_hook("NowNs");
    return m_inner.NowNs();
}
void ObservedFileSystem::SleepMs(int ms) {
    m_hook("SleepMs");
    m_inner.SleepMs(ms);
}
