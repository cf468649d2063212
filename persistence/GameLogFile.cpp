#include "persistence/GameLogFile.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <QFile>

#include <algorithm>
#include <cstring>

namespace persistence {

std::optional<GameLogFileId> GameLogFileId::Of(const QString& path) {
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return std::nullopt;
    return GameLogFileId{static_cast<unsigned long long>(info.st_dev),
                         static_cast<unsigned long long>(info.st_ino)};
}

GameLogHeadReader HeadThroughConnection(sqlite3* connection) {
    return [connection](char* into, size_t size) -> std::ptrdiff_t {
        sqlite3_file* file = nullptr;
        if (!connection ||
            sqlite3_file_control(connection, "main", SQLITE_FCNTL_FILE_POINTER, &file) !=
                SQLITE_OK ||
            !file || !file->pMethods)
            return -1;
        sqlite3_int64 length = 0;
        if (file->pMethods->xFileSize(file, &length) != SQLITE_OK)
            return -1;
        const int read = file->pMethods->xRead(file, into, static_cast<int>(size), 0);
        if (read == SQLITE_OK)
            return static_cast<std::ptrdiff_t>(size);
        // A short read fills the rest with zeros; the file's length says how much was there.
        return read == SQLITE_IOERR_SHORT_READ
                   ? static_cast<std::ptrdiff_t>(
                         std::min<sqlite3_int64>(length, static_cast<sqlite3_int64>(size)))
                   : -1;
    };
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
