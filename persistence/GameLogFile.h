#pragma once

#include <cstddef>
#include <functional>
#include <optional>

#include <QString>

struct sqlite3;

namespace persistence {

// What may have happened to the log's file under the program that has it open.
enum class GameLogFault { None, Deleted, Replaced, Emptied, Overwritten };

// The identity of one file on the disk (its device and inode): a file replaced at the same
// path has another.
struct GameLogFileId {
    unsigned long long device = 0;
    unsigned long long inode = 0;
    bool operator==(const GameLogFileId&) const = default;

    // The file at path now; nothing when there is none.
    static std::optional<GameLogFileId> Of(const QString& path);
};

// Reads up to `size` bytes from the start of the open file into `into`; the count read, or
// -1 when it cannot be read.
using GameLogHeadReader = std::function<std::ptrdiff_t(char* into, std::size_t size)>;

// Reads the head of the connection's main database file through the connection's own handle.
GameLogHeadReader HeadThroughConnection(sqlite3* connection);

// What became of the file opened as `opened`: gone, another file in its place, cut to less
// than a database's header, or no longer starting as an SQLite database. The head is read
// through `readHead`, the connection's own handle of the file: a descriptor of its own, once
// closed, would drop every lock the process holds on the file (POSIX locks belong to the
// process), the shared lock by which SQLite tells other programs that the log is in use
// among them.
GameLogFault CheckGameLogFile(const QString& path, const GameLogFileId& opened,
                              const GameLogHeadReader& readHead);

}  // namespace persistence
