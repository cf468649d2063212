#pragma once

#include <cstdint>
#include <optional>

namespace persistence {

// How a game in the log stands. The numbers are stored in the database.
enum class GameOutcome { Open = 0, Won = 1, LostByAbort = 2, LostByClosing = 3 };

// "won", "lost by abort", "lost by closing", "still open": the words of the export, which the
// table shows in the language installed.
const char* OutcomeName(GameOutcome outcome);

// One game of the log. Times are seconds since 1 January 1970 (UTC); a game the log first
// met when it was restored has no deal time.
struct GameLogRow {
    int64_t id = 0;
    int32_t gameNumber = 0;
    std::optional<int64_t> dealtAt;
    std::optional<int64_t> endedAt;
    GameOutcome outcome = GameOutcome::Open;
    int32_t moves = 0;  // the player's own moves, not the automatic ones
    int32_t undos = 0;
    int64_t secondsPlayed = 0;
    bool provenWinnable = false;
    // The least number of the player's moves that wins the deal, once proven.
    std::optional<int32_t> par{};
    // Won by Show Me: it made the winning move.
    bool shown = false;

    bool operator==(const GameLogRow&) const = default;
};

}  // namespace persistence
