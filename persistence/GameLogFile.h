#pragma once

#include <optional>

#include <QString>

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

// What became of the file opened as `opened`: gone, another file in its place, cut to less
// than a database's header, or no longer starting as an SQLite database.
GameLogFault CheckGameLogFile(const QString& path, const GameLogFileId& opened);

}  // namespace persistence
