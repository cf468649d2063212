#pragma once

class QString;

namespace persistence {
class GameLogDatabase;
}

// The log's module (Qt Sql and SQLite, loaded by the log's worker when it opens the log): its
// one entry point, looked up by name, makes the database of the file at `path`, not yet
// opened, which the caller owns.
extern "C" persistence::GameLogDatabase* corvane_make_game_log(const QString& path);
constexpr const char* GAME_LOG_ENTRY = "corvane_make_game_log";
