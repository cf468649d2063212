#include "persistence/GameLogFile.h"

#include <sys/stat.h>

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

GameLogFault CheckGameLogFile(const QString& path, const GameLogFileId& opened,
                              const GameLogHeadReader& readHead) {
    const std::optional<GameLogFileId> now = GameLogFileId::Of(path);
    if (!now)
        return GameLogFault::Deleted;
    if (*now != opened)
        return GameLogFault::Replaced;
    // Every SQLite database starts so; SQLite itself would only find out at its next read
    // of the first page, which a writer in write-ahead mode may not make for a long time.
    static constexpr char MAGIC[] = "SQLite format 3";
    char head[sizeof MAGIC] = {};
    const std::ptrdiff_t got = readHead(head, sizeof head);
    if (got < 0)
        return GameLogFault::Deleted;
    if (got < static_cast<std::ptrdiff_t>(sizeof head))
        return GameLogFault::Emptied;
    return std::memcmp(head, MAGIC, sizeof MAGIC) == 0 ? GameLogFault::None
                                                       : GameLogFault::Overwritten;
}

}  // namespace persistence
