/*
 * Reads a WAVE header by walking the RIFF chunks from byte 12 until the first data chunk that
 * follows a format chunk. Each chunk is checked to lie inside the image before its body is read,
 * and a failed check gives a default, invalid WaveInfo.
 */
#include <cstring>

#include "platform/SoundPlayer.h"

namespace platform {
namespace {

// Goes from the last byte down, so 44 AC 00 00 gives 0xAC44, or 44100. The caller must have
// checked the range.
uint32_t ReadLe(const QByteArray& bytes, int64_t at, int size) {
    uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = (value << 8) | static_cast<uint8_t>(bytes[static_cast<qsizetype>(at + i)]);
    return value;
}

bool TagAt(const QByteArray& bytes, int64_t at, const char* tag) {
    return at + 4 <= bytes.size() && std::memcmp(bytes.constData() + at, tag, 4) == 0;
}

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
        // In 64 bits, so even a size of 0xFFFFFFFF cannot wrap past this test.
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
        // A chunk at 12 with size 5 has its body at 20, and the next one starts at 26, not 25.
        at = body + size + (size & 1);  // chunks are padded to an even length
    }
    return WaveInfo{};
}

}  // namespace platform
