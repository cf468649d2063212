#pragma once

#include <string>

#include "platform/ProfileFileSystem.h"

namespace platform {

// The exclusive lock of a file's writers: a kernel lock on the file beside it (path +
// ".lock"), which ends when the holder closes it or dies, so a killed writer never blocks the
// next. Waits at most WAIT_MS for another holder, then gives up. On a file system that has no
// locks it holds none and does not fail.
class FileWriteLock {
  public:
    static constexpr int WAIT_MS = 2000;

    FileWriteLock(ProfileFileSystem& fs, const std::string& lockPath);
    ~FileWriteLock();
    FileWriteLock(const FileWriteLock&) = delete;
    FileWriteLock& operator=(const FileWriteLock&) = delete;

    // Empty while the lock is held, otherwise why it could not be taken.
    const std::string& Failure() const { return m_failure; }

  private:
    ProfileFileSystem& m_fs;
    int m_handle = -1;
    std::string m_failure;
};

struct ReplaceResult {
    bool replaced = false;  // the file at path now holds the new bytes
    std::string failure;    // empty when every step worked
};

// Replaces the file at path with bytes so that it holds either its old or its new content,
// whatever fails or however the process ends: the bytes go to a new temporary file beside it
// (path + ".tmp." + process id, with the old file's permissions), every byte is written, the data
// synced and the file closed, each step checked, before the rename over the old file; then the
// folder is synced, so the new name survives a power loss. On a failure before the rename the
// temporary file is removed and the old file is untouched. Temporary files of that pattern older
// than this write, left by a writer that died before its rename, are removed first. Call it under
// FileWriteLock.
ReplaceResult ReplaceFileAtomically(ProfileFileSystem& fs, const std::string& path,
                                    const std::string& bytes);

}  // namespace platform
