#include <QByteArray>
#include <QFile>
#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

namespace {

uint32_t Read32(const QByteArray& data, int at) {
    uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | static_cast<uint8_t>(data[at + i]);
    return value;
}

uint16_t Read16(const QByteArray& data, int at) {
    return static_cast<uint16_t>(static_cast<uint8_t>(data[at]) |
                                 (static_cast<uint8_t>(data[at + 1]) << 8));
}

struct Expected {
    int number;
    uint32_t rate;
    double seconds;
};

// Each sound is a complete RIFF WAVE image: PCM, one channel, 8-bit unsigned, at its rate
// and length; quiet, never clipped, and silent at both ends so that it starts and stops
// without a click.
TEST(GameSoundsTest, EachSoundIsAShortQuietMonoWave) {
    const Expected sounds[] = {{1, 11000, 0.69}, {2, 11000, 0.69}, {3, 11025, 0.93},
                               {4, 22000, 0.35}, {5, 11025, 0.37}, {6, 11025, 0.17}};
    for (const Expected& sound : sounds) {
        SCOPED_TRACE(sound.number);
        QFile file(QStringLiteral(":/sounds/%1.wav").arg(sound.number));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray data = file.readAll();
        ASSERT_GE(data.size(), 44);
        EXPECT_EQ(data.left(4), "RIFF");
        EXPECT_EQ(Read32(data, 4), static_cast<uint32_t>(data.size() - 8));
        EXPECT_EQ(data.mid(8, 8), "WAVEfmt ");
        EXPECT_EQ(Read32(data, 16), 16u);
        EXPECT_EQ(Read16(data, 20), 1);  // PCM
        EXPECT_EQ(Read16(data, 22), 1);  // channels
        EXPECT_EQ(Read32(data, 24), sound.rate);
        EXPECT_EQ(Read32(data, 28), sound.rate);  // bytes per second
        EXPECT_EQ(Read16(data, 32), 1);           // block align
        EXPECT_EQ(Read16(data, 34), 8);           // bits
        EXPECT_EQ(data.mid(36, 4), "data");
        const uint32_t length = Read32(data, 40);
        ASSERT_LE(44 + length, static_cast<uint32_t>(data.size()));
        EXPECT_NEAR(static_cast<double>(length) / sound.rate, sound.seconds, 0.01);

        const auto* samples = reinterpret_cast<const uint8_t*>(data.constData()) + 44;
        const auto [low, high] = std::minmax_element(samples, samples + length);
        EXPECT_GE(*low, 128 - 64);
        EXPECT_LE(*high, 128 + 64);
        EXPECT_GT(*high - *low, 20);  // not silence
        EXPECT_NEAR(samples[0], 128, 2);
        EXPECT_NEAR(samples[length - 1], 128, 2);
    }
}

}  // namespace
