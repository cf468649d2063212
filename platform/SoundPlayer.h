#pragma once

#include <cstdint>
#include <memory>

#include <QByteArray>

namespace platform {

// What a RIFF WAVE image holds, read from its header; valid only for uncompressed PCM
// whose chunks lie inside the image.
struct WaveInfo {
    bool valid = false;
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    int64_t byteRate = 0;
    int64_t dataOffset = 0;
    int64_t dataSize = 0;

    // How long the sound plays, from its data size and byte rate.
    int64_t DurationMs() const { return byteRate > 0 ? dataSize * 1000 / byteRate : 0; }
};

WaveInfo ParseWave(const QByteArray& wave);

// Plays WAVE images held in memory. A new sound cuts off one still playing; failures of the
// sound device are silent.
class SoundPlayer {
  public:
    virtual ~SoundPlayer() = default;
    // Asynchronous: returns at once. Synchronous: returns when the sound has ended, and
    // never later than the sound's own length.
    virtual void Play(const QByteArray& wave, bool async) = 0;
    virtual void Stop() = 0;
};

// Plays through Qt Multimedia; with no sound device it is silent and does not wait. Qt
// Multimedia is loaded with the sound module (platform/sound) when the first sound plays,
// not at start-up; without the module the player is silent.
std::unique_ptr<SoundPlayer> MakeSystemSoundPlayer();

// Plays nothing; remembers what it was asked, for tests.
class SilentSoundPlayer : public SoundPlayer {
  public:
    void Play(const QByteArray& wave, bool async) override {
        ++m_playCount;
        m_lastWave = wave;
        m_lastAsync = async;
    }
    void Stop() override { ++m_stopCount; }

    int PlayCount() const { return m_playCount; }
    int StopCount() const { return m_stopCount; }
    const QByteArray& LastWave() const { return m_lastWave; }
    bool LastAsync() const { return m_lastAsync; }

  private:
    int m_playCount = 0;
    int m_stopCount = 0;
    QByteArray m_lastWave;
    bool m_lastAsync = false;
};

}  // namespace platform
