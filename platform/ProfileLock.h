#pragma once

#include <QString>

namespace platform {

// The lock a profile commit holds while it reads and replaces the file: an flock on the file
// "<profile>.lock" beside it, made for the commit and removed after it. The kernel drops the
// lock when its process ends, so a copy that crashed never leaves it held. Unlike QLockFile
// it writes nothing into the lock file, so taking it waits for no disk sync.
class ProfileLock {
  public:
    // Waits up to timeoutMs for another holder to finish; IsHeld() tells whether it came.
    ProfileLock(const QString& lockPath, int timeoutMs);
    ~ProfileLock();
    ProfileLock(const ProfileLock&) = delete;
    ProfileLock& operator=(const ProfileLock&) = delete;

    bool IsHeld() const { return m_fd >= 0; }

  private:
    QByteArray m_path;
    int m_fd = -1;
};

}  // namespace platform
