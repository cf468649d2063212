#include "platform/SoundPlayer.h"

#include <algorithm>
#include <cstring>

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QElapsedTimer>
#include <QMediaDevices>
#include <QThread>

namespace platform {
namespace {

uint32_t ReadLe(const QByteArray& bytes, int64_t at, int size) {
    uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = (value << 8) | static_cast<uint8_t>(bytes[static_cast<qsizetype>(at + i)]);
    return value;
}

bool TagAt(const QByteArray& bytes, int64_t at, const char* tag) {
    return at + 4 <= bytes.size() && std::memcmp(bytes.constData() + at, tag, 4) == 0;
}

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

WaveInfo ParseWave(const QByteArray& wave) {
    WaveInfo info;
    if (!TagAt(wave, 0, "RIFF") || !TagAt(wave, 8, "WAVE"))
        return info;
    bool haveFormat = false;
    int64_t at = 12;
    while (at + 8 <= wave.size()) {
        const int64_t size = ReadLe(wave, at + 4, 4);
        const int64_t body = at + 8;
        if (body + size > wave.size())
            return WaveInfo{};
        if (TagAt(wave, at, "fmt ") && size >= 16) {
            if (ReadLe(wave, body, 2) != 1)  // only uncompressed PCM
                return WaveInfo{};
            info.channels = static_cast<int>(ReadLe(wave, body + 2, 2));
            info.sampleRate = static_cast<int>(ReadLe(wave, body + 4, 4));
            info.byteRate = ReadLe(wave, body + 8, 4);
            info.bitsPerSample = static_cast<int>(ReadLe(wave, body + 14, 2));
            haveFormat = true;
        } else if (TagAt(wave, at, "data") && haveFormat) {
            info.dataOffset = body;
            info.dataSize = size;
            info.valid = info.channels > 0 && info.sampleRate > 0 && info.byteRate > 0 &&
                         (info.bitsPerSample == 8 || info.bitsPerSample == 16);
            if (!info.valid)
                return WaveInfo{};
            return info;
        }
        at = body + size + (size & 1);  // chunks are padded to an even length
    }
    return WaveInfo{};
}

std::unique_ptr<SoundPlayer> MakeSystemSoundPlayer() {
    return std::make_unique<SystemSoundPlayer>();
}

}  // namespace platform
