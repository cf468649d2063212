#pragma once

#include <cstdint>

#include "game/SoundId.h"
#include "platform/core/WindowPlacement.h"

class CCorvaneDoc;

// The moments of a game's life a log of games keeps.
enum class GameMoment { Dealt, PlayerMove, Undo, Won, LostByAbort, LostByClosing };

// Everything a game needs from the application and its windows. The application
// implements it; tests implement it with a few fields.
class GameHost {
  public:
    virtual ~GameHost() = default;

    // Settings and state of the application record.
    virtual int32_t RequestedGameNumber() const = 0;
    virtual bool SoundOn() const = 0;
    virtual bool AutoPlayOn() const = 0;
    // Seconds since 1 January 1970 (UTC), for a random deal.
    virtual uint32_t CurrentTime() const = 0;

    // Plays a sound; synchronous playback returns when the sound has ended.
    virtual void PlayGameSound(SoundId sound, bool async) = 0;
    virtual void RecordWin() = 0;
    virtual void RecordLoss() = 0;
    // Told after the counters of each moment of a game's life; a host without a log of
    // games ignores it.
    virtual void OnGameMoment(const CCorvaneDoc& /*doc*/, GameMoment /*moment*/) {}

    // The document lifecycle's reach into the windows and the profile.
    // "Abort this game?" with OK and Cancel; true for OK.
    virtual bool ConfirmAbort() = 0;
    // The placement of the frame window around the game's view; false when the game has
    // no view (the record is then left as given).
    virtual bool GetFramePlacement(const CCorvaneDoc& doc, platform::WindowPlacement& out) = 0;
    virtual void WriteChildPlacement(const platform::WindowPlacement& placement) = 0;
    // Takes the next saved-game slot and writes the game there.
    virtual void SaveUnfinishedGame(const CCorvaneDoc& doc,
                                    const platform::WindowPlacement& placement) = 0;
    // The framework's close step: destroys the game's window and view, deletes the
    // document and counts the open games down. The document must not be used afterwards.
    virtual void DestroyGame(CCorvaneDoc& doc) = 0;

    // The history has changed, its steps or its index, whatever changed it: what shows
    // whether Undo and Redo can run follows from here.
    virtual void HistoryChanged(const CCorvaneDoc& doc) { (void)doc; }
};
