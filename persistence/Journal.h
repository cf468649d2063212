#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/AppRecord.h"
#include "platform/core/WindowPlacement.h"

class CCorvaneDoc;

namespace platform {
class ProfileStore;
class ProfileTransaction;
}  // namespace platform

// The journal of the open games: a file of the profile's own form, rewritten after every
// change of a game, so that a run that does not end cleanly (a crash, a kill, a power cut)
// can be brought back at the next start. A clean exit removes it: a journal found at start-up
// is the last run's, unfinished.
//
// Section "JOURNAL": VERSION (1), GAMES (the open games, 0..10), ACTIVE (the active one,
// 1..GAMES, 0 for none), and the counters GAMES_WON, GAMES_LOST, CUR_STREAK, WIN_STREAK,
// LOSS_STREAK as they were; then "GAME1".."GAMEn" as saved games are (see SaveGame), each
// with LOG_KEY, its key in the log of games.
namespace persistence {

constexpr int32_t JOURNAL_VERSION = 1;

struct JournalGame {
    const CCorvaneDoc* doc = nullptr;
    platform::WindowPlacement placement;
    std::string logKey;
    std::shared_ptr<const CCorvaneDoc> copy = {};  // what doc points to, when it is a copy
};

// The game with a copy of its table, history and number, which another thread may record
// while the game plays on: copying costs less than recording, and the window's thread only
// copies.
JournalGame CopyForJournal(const CCorvaneDoc& doc, const platform::WindowPlacement& placement,
                           std::string logKey);

// Records the whole journal into the transaction, over whatever the file held.
void RecordJournal(platform::ProfileTransaction& transaction, const AppRecord& app, int32_t active,
                   const std::vector<JournalGame>& games);

enum class JournalFound { None, Ok, Damaged, Newer };

struct JournalHeader {
    int32_t games = 0;
    int32_t active = 0;
    int32_t gamesWon = 0;
    int32_t gamesLost = 0;
    int32_t curStreak = 0;
    int32_t winStreak = 0;
    int32_t lossStreak = 0;
};

// What the store holds: no journal (an empty or absent file), one of this version with its
// header, one that is damaged (a key missing or out of its range) or newer.
JournalFound ReadJournal(const platform::ProfileStore& store, JournalHeader& header);

// The counters of the lost run replace those the profile had before it.
void ApplyJournalCounters(const JournalHeader& header, AppRecord& app);

// The log key of journal game n; empty when there is none.
std::string JournalLogKey(const platform::ProfileStore& store, int32_t n);

}  // namespace persistence
