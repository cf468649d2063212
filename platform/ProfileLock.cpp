#include "platform/ProfileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include <QElapsedTimer>
#include <QFile>
#include <QThread>

namespace platform {

namespace {

constexpr int RETRY_MS = 2;

// Whether fd is still the file at path: a holder removes the file before it lets go, so a
// lock taken on a file that was removed meanwhile guards nothing.
bool StillThere(int fd, const QByteArray& path) {
    struct stat opened {};
    struct stat named {};
    return fstat(fd, &opened) == 0 && stat(path.constData(), &named) == 0 &&
           opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

}  // namespace

ProfileLock::ProfileLock(const QString& lockPath, int timeoutMs)
    : m_path(QFile::encodeName(lockPath)) {
    QElapsedTimer clock;
    clock.start();
    while (true) {
        const int fd = open(m_path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        if (fd < 0)
            return;
        if (flock(fd, LOCK_EX | LOCK_NB) == 0) {
            if (StillThere(fd, m_path)) {
                m_fd = fd;
                return;
            }
        } else if (errno != EWOULDBLOCK && errno != EINTR) {
            close(fd);
            return;
        }
        close(fd);
        if (clock.elapsed() >= timeoutMs)
            return;
        QThread::msleep(RETRY_MS);
    }
}

ProfileLock::~ProfileLock() {
    if (m_fd < 0)
        return;
    // Removed while still held, so that whoever opens the name next makes a new file.
    unlink(m_path.constData());
    close(m_fd);
}

}  // namespace platform
