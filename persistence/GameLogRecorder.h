#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>

#include <QString>

#include "game/GameHost.h"
#include "persistence/LogKeys.h"

class CCorvaneDoc;

namespace persistence {

class GameLog;

// Follows the open games through their lives and tells the log about each: it gives every
// game a key for this run, counts the time between the moments it hears of as time played,
// and marks a saved game with a fingerprint of what was saved, so the restore of the same
// game at the next start finds its row again. Nothing goes into the profile: where the log
// could not take those marks, the keys of the saved games (SavedKeys) are carried to the next
// start beside it (CarryKeys).
class GameLogRecorder {
  public:
    // Seconds since 1 January 1970 (UTC).
    using Clock = std::function<int64_t()>;
    GameLogRecorder(GameLog& log, Clock clock);

    // The host's moments: dealt, a player's move, an undo, won, lost.
    void OnGameMoment(const CCorvaneDoc& doc, GameMoment moment);
    // The keys the last exit's saved games had, where the log did not take their marks: a
    // restore of one of those slots holding the same game goes on under its key.
    void CarryKeys(LogKeys keys) { m_carried = std::move(keys); }
    // The game was filled from saved-game slot n at start-up.
    void OnRestored(const CCorvaneDoc& doc, int32_t slot);
    // The game was brought back from the journal of a run that did not end cleanly, where it
    // had the key: it keeps its row. Without a key, it is restored as from a slot.
    void OnRecovered(const CCorvaneDoc& doc, const std::string& key);
    // The game's key in the log; empty for a game not followed.
    std::string KeyOf(const CCorvaneDoc& doc) const;
    // The game was written into saved-game slot n at exit.
    void OnSaved(const CCorvaneDoc& doc, int32_t slot);
    // The key and fingerprint of each game saved so far, by slot.
    const LogKeys& SavedKeys() const { return m_saved; }
    // The game's document is going away; nothing more is written for it.
    void OnDestroyed(const CCorvaneDoc& doc);
    // The solver found a way to win this game from where it stands; the first time counts.
    void MarkProvenWinnable(const CCorvaneDoc& doc);
    // The par of the game's deal is proven; the first time counts.
    void RecordPar(const CCorvaneDoc& doc, int32_t par);
    // Show Me makes the game's next player's move: when that move (and the auto-play after
    // it) wins the game, the row is marked as shown.
    void ShowMeMoves(const CCorvaneDoc& doc);
    // Every row of the log was deleted: each game still open gets its row again, with what
    // it has counted so far, so that it is logged on to its end.
    void OnLogDeleted();

    // What the log is told a saved game looks like: its number, table and history.
    static int64_t Fingerprint(const CCorvaneDoc& doc);

  private:
    struct Game {
        QString key;
        int64_t lastMoment = 0;
        bool provenWinnable = false;
        std::optional<int64_t> dealtAt;  // none for a game restored from a saved slot
        int32_t moves = 0;
        int32_t undos = 0;
        int64_t secondsPlayed = 0;
        int32_t gameNumber = 0;
        std::optional<int32_t> par;
        bool showMeMoves = false;  // the next player's move is Show Me's
        bool shownMove = false;    // the last player's move was Show Me's
    };
    // Null for a game not followed.
    Game* Find(const CCorvaneDoc& doc);
    // The seconds since the game's previous moment, which is now.
    int64_t SecondsSinceLastMoment(Game& game);
    // Follows the game from now under a new key.
    Game& Follow(const CCorvaneDoc& doc);
    // Follows the game under the key it had before, its row going on.
    void Continue(const CCorvaneDoc& doc, const std::string& key);

    GameLog& m_log;
    Clock m_clock;
    std::unordered_map<const CCorvaneDoc*, Game> m_games;
    LogKeys m_carried;
    LogKeys m_saved;
};

}  // namespace persistence
