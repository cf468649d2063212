/*
 * Puts off loading the sound module until something is played: the player handed out is a thin
 * front that fetches the real one on the first Play and forwards to it from then on.
 */
#include "platform/SoundPlayer.h"

#include "platform/Module.h"
#include "platform/sound/SoundModule.h"

namespace platform {
namespace {

// Loads the sound module at the first sound, and plays nothing when it cannot be loaded.
class LazySoundPlayer : public SoundPlayer {
  public:
    void Play(const QByteArray& wave, bool async) override {
        if (SoundPlayer* player = Loaded())
            player->Play(wave, async);
    }
    void Stop() override {
        // Not through Loaded(): with nothing played yet, a stop must not load the module.
        if (m_player)
            m_player->Stop();
    }

  private:
    SoundPlayer* Loaded() {
        if (m_tried)
            return m_player.get();
        // Set before the attempt, so a failed load is not repeated at each sound.
        m_tried = true;
        using Make = SoundPlayer* (*)();
        if (auto make = reinterpret_cast<Make>(
                ResolveModuleEntry(CORVANE_SOUND_MODULE, SOUND_PLAYER_FACTORY)))
            m_player.reset(make());
        return m_player.get();
    }

    bool m_tried = false;
    std::unique_ptr<SoundPlayer> m_player;
};

}  // namespace

std::unique_ptr<SoundPlayer> MakeSystemSoundPlayer() {
    return std::make_unique<LazySoundPlayer>();
}

}  // namespace platform
