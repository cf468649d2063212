// The sound player over Qt Multimedia, built as a module of its own: the program loads it,
// and with it Qt Multimedia and the sound server's libraries, only when it plays its first
// sound (see MakeSystemSoundPlayer).
#include <algorithm>
#include <memory>

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QElapsedTimer>
#include <QMediaDevices>
#include <QThread>

#include "platform/SoundPlayer.h"
#include "platform/sound/SoundModule.h"

namespace platform {
namespace {

class SystemSoundPlayer : public SoundPlayer {
  public:
    ~SystemSoundPlayer() override { Stop(); }

    void Play(const QByteArray& wave, bool async) override {
        Stop();
        const WaveInfo info = ParseWave(wave);
        if (!info.valid || !FindDevice())
            return;
        QAudioFormat format;
        format.setSampleRate(info.sampleRate);
        format.setChannelCount(info.channels);
        format.setSampleFormat(info.bitsPerSample == 8 ? QAudioFormat::UInt8 : QAudioFormat::Int16);
        m_data = wave.mid(info.dataOffset, info.dataSize);
        m_sink = std::make_unique<QAudioSink>(m_device, format);
        if (async)
            StartAsync();
        else
            PlayAndWait(info.DurationMs());
    }

    void Stop() override {
        if (m_sink) {
            m_sink->stop();
            m_sink.reset();
        }
        m_buffer.close();
    }

  private:
    // Looked up once: asking for the device list again costs a round trip to the sound server.
    bool FindDevice() {
        if (!m_deviceChecked) {
            m_deviceChecked = true;
            m_device = QMediaDevices::defaultAudioOutput();
        }
        return !m_device.isNull();
    }

    void StartAsync() {
        m_buffer.setData(m_data);
        m_buffer.open(QIODevice::ReadOnly);
        m_sink->start(&m_buffer);
    }

    // Pushes the samples and waits, but never longer than the sound lasts: a device that
    // stops taking data (or reports its end late) does not hold the program up.
    void PlayAndWait(int64_t durationMs) {
        QElapsedTimer clock;
        clock.start();
        QIODevice* output = m_sink->start();
        if (!output || m_sink->error() != QAudio::NoError) {
            Stop();
            return;
        }
        int64_t written = 0;
        while (written < m_data.size() && clock.elapsed() < durationMs) {
            const int64_t room = std::min<int64_t>(m_sink->bytesFree(), m_data.size() - written);
            if (room > 0) {
                const int64_t done = output->write(m_data.constData() + written, room);
                if (done < 0)
                    break;
                written += done;
            }
            if (m_sink->error() != QAudio::NoError)
                break;
            QThread::msleep(5);
        }
        const int64_t left = durationMs - clock.elapsed();
        if (left > 0 && m_sink->error() == QAudio::NoError)
            QThread::msleep(static_cast<unsigned long>(left));
        Stop();
    }

    bool m_deviceChecked = false;
    QAudioDevice m_device;
    std::unique_ptr<QAudioSink> m_sink;
    QByteArray m_data;
    QBuffer m_buffer;
};

}  // namespace
}  // namespace platform

extern "C" Q_DECL_EXPORT platform::SoundPlayer* corvane_make_sound_player() {
    return new platform::SystemSoundPlayer;
}
