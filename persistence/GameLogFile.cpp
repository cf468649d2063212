#include "persistence/GameLogFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>

#include <cstring>

namespace persistence {

std::optional<GameLogFileId> GameLogFileId::Of(const QString& path) {
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return std::nullopt;
    return GameLogFileId{static_cast<unsigned long long>(info.st_dev),
                         static_cast<unsigned long long>(info.st_ino)};
}

GameLogFault CheckGameLogFile(const QString& path, const GameLogFileId& opened) {
    const std::optional<GameLogFileId> now = GameLogFileId::Of(path);
    if (!now)
        return GameLogFault::Deleted;
    if (*now != opened)
        return GameLogFault::Replaced;
    // Every SQLite database starts so; SQLite itself would only find out at its next read
    // of the first page, which a writer in write-ahead mode may not make for a long time.
    static constexpr char MAGIC[] = "SQLite format 3";
    char head[sizeof MAGIC] = {};
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return GameLogFault::Deleted;
    const ssize_t got = ::read(fd, head, sizeof head);
    ::close(fd);
    if (got < static_cast<ssize_t>(sizeof head))
        return GameLogFault::Emptied;
    return std::memcmp(head, MAGIC, sizeof MAGIC) == 0 ? GameLogFault::None
                                                       : GameLogFault::Overwritten;
}

}  // namespace persistence
