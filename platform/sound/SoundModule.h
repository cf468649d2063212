#pragma once

namespace platform {
class SoundPlayer;
}

// The sound module's one entry point, looked up by name when the module is loaded: a new
// player that the caller owns.
extern "C" platform::SoundPlayer* corvane_make_sound_player();
constexpr const char* SOUND_PLAYER_FACTORY = "corvane_make_sound_player";
