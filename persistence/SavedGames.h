#pragma once

#include <cstdint>
#include <vector>

#include "game/AppRecord.h"
#include "platform/core/WindowPlacement.h"

class CCorvaneDoc;

namespace platform {
class ProfileStore;
class ProfileTransaction;
}  // namespace platform

// Unfinished games in the profile, one section "GAME%d" each, reopened at the next start.
//
// Section keys, in the order they are written: HOME0..HOME3 and PLAY8..PLAY17 as pile texts
// (the count, then the cards from the bottom up, each number followed by one blank, so
// "0 " is an empty pile), MOVE4..MOVE7 as one card code (0 when empty), UNDO_INDEX,
// UNDO_COUNT, UNDO_STEP0.. as "from fromIndex to toIndex auto", GAME_NUMBER, and the
// nine placement keys of the game's window.
//
// After every normal exit the profile holds exactly the sections 1..GAMES_IN_PROGRESS.
namespace persistence {

// Start-up's word on the games saved at the previous exit. Until start-up has reopened every
// one of them, this run must not rewrite them: SaveUnfinishedGame saves nothing and
// WriteSettings leaves GAMES_IN_PROGRESS and the sections untouched. So a start-up that
// fails half-way (and the closing of the games it had already reopened) loses none. The
// application sets m_allReopened once the reopening loop has finished, also when there was
// nothing to reopen.
//
// A saved section start-up did not reopen, for its table is not one deck (see HoldsOneDeck),
// is kept as it is: m_kept lists it, no save of this run takes its number nor deletes it.
struct SavedGamesGuard {
    bool m_allReopened = false;
    std::vector<int32_t> m_kept = {};

    bool Keeps(int32_t n) const;
};

// Records the deletion of every "GAME%d" section for %d from 1 to 100 that the guard does not
// keep.
void ClearSavedGames(platform::ProfileTransaction& transaction, const SavedGamesGuard& guard);

// The section number for the next game to save: 1 for the first save of a run, whose
// transaction then also clears the saved games of the previous run, then 2, 3, ..., passing
// over the sections the guard keeps.
int32_t NextSavedGameSlot(AppRecord& app, const SavedGamesGuard& guard,
                          platform::ProfileTransaction& transaction);

// The sections start-up looks at: GAMES_IN_PROGRESS, within 0..100 (kept sections count
// among them, so more than ten may stand before the last saved game).
int32_t SavedGameSlots(const platform::ProfileStore& store);

// True when the pile keys of section "GAME%d" with n, read as RestoreGame reads them, hold
// each of the 52 cards exactly once. Any other table is no game one can play: duplicates,
// missing cards, or no section at all.
bool HoldsOneDeck(const platform::ProfileStore& store, int32_t n);

// Start-up's question for each section it looks at: true when the game is to be reopened.
// A section that is there but not one deck is added to the guard's kept ones; an absent
// one is passed over.
bool ReopensSavedGame(const platform::ProfileStore& store, int32_t n, SavedGamesGuard& guard);

// Lowers the open-game count by one unless it is already 0.
void DecrementOpenGameCount(AppRecord& app);

// Records the game into section "GAME%d" with n: table, history, game number, placement.
void SaveGame(platform::ProfileTransaction& transaction, int32_t n, const CCorvaneDoc& doc,
              const platform::WindowPlacement& placement);

// The moment an unfinished game closes at exit: takes the next slot and saves the game
// there, in one transaction. Does nothing (and takes no slot) while the guard holds the
// previous exit's games. False when nothing was written.
bool SaveUnfinishedGame(platform::ProfileStore& store, AppRecord& app, const SavedGamesGuard& guard,
                        const CCorvaneDoc& doc, const platform::WindowPlacement& placement);

// Fills a freshly constructed document from section "GAME%d" with n, and the record with the
// stored placement. Missing keys read as empty piles, an empty history and game number 0.
// What the file holds is checked, never trusted:
// - a pile whose text is not a count of 0..52 followed by at least that many valid card
//   codes (suit 1..4, rank 1..13) is restored empty; a workspace holding anything but 0 or
//   one valid card is restored empty;
// - the history is restored empty when UNDO_COUNT is not a number of 0..100000, UNDO_INDEX
//   is not a number of 0..UNDO_COUNT, or a step holds something other than numbers, a pile
//   outside 0..17, an index outside 0..52 or an auto flag other than 0 and 1 (a step with
//   fewer than five numbers keeps -1 for the rest, and so empties the history too);
// - the history ends at the first missing step, whatever UNDO_COUNT says, and its index is
//   kept within the steps present;
// - a game number that is not a number reads 0.
// A table that is complete (every home 13, nothing else) is marked won; nothing is counted.
void RestoreGame(const platform::ProfileStore& store, int32_t n, CCorvaneDoc& doc,
                 platform::WindowPlacement& placement);

}  // namespace persistence
