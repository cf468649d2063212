/*
 * Hands out an unopened SqliteGameLog through a C-linkage symbol that lookup by name can find.
 */
#include "persistence/sqlite/GameLogModule.h"

#include "persistence/sqlite/SqliteGameLog.h"

extern "C" Q_DECL_EXPORT persistence::GameLogDatabase* corvane_make_game_log(const QString& path) {
    return new persistence::SqliteGameLog(path);
}
