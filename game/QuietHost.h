#pragma once

#include "game/GameHost.h"

// A host for games played without a window, sound or profile (the solver's deals, the
// benchmarks' profiles): it deals the number it is given, plays auto-play when asked, and
// records and keeps nothing.
class QuietHost : public GameHost {
  public:
    int32_t m_requestedGameNumber = 0;
    bool m_autoPlay = true;

    int32_t RequestedGameNumber() const override { return m_requestedGameNumber; }
    bool SoundOn() const override { return false; }
    bool AutoPlayOn() const override { return m_autoPlay; }
    uint32_t CurrentTime() const override { return 0; }
    void PlayGameSound(SoundId, bool) override {}
    void RecordWin() override {}
    void RecordLoss() override {}
};
