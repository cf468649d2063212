#pragma once

#include <cstdint>

#include "game/GameMoment.h"
#include "game/SoundId.h"

class CCorvaneDoc;

// What a game needs from the application: its settings, its sounds, the score record and
// a word at each moment of the game's life. The game knows nothing of windows. The
// application implements it; tests implement it with a few fields.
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

    // The history has changed, its steps or its index, whatever changed it: what shows
    // whether Undo and Redo can run follows from here.
    virtual void HistoryChanged(const CCorvaneDoc& doc) { (void)doc; }
};
