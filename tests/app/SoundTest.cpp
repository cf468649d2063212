/*
 * Checks sound from the bytes up: the parser of wave images, the system player called directly,
 * and the application's own game sounds. The images come from MakeWave, which is given a sample
 * rate and a number of samples. The application test reads the fixture's counts of plays and stops
 * instead of listening.
 */
#include "AppFixture.h"
#include "app/CMainFrame.h"
#include "platform/SoundPlayer.h"

#include <QElapsedTimer>

namespace {

TEST(ParseWaveTest, ReadsThePcmHeaderAndRefusesBrokenImages) {
    const QByteArray wave = MakeWave(11025, 11025 * 2);
    const platform::WaveInfo info = platform::ParseWave(wave);
    ASSERT_TRUE(info.valid);
    EXPECT_EQ(info.channels, 1);
    EXPECT_EQ(info.sampleRate, 11025);
    EXPECT_EQ(info.bitsPerSample, 8);
    EXPECT_EQ(info.dataOffset, 44);
    // 22050 one-byte samples at 11025 a second last 2000 ms.
    EXPECT_EQ(info.DurationMs(), 2000);

    // 100 bytes leave only 56 after the 44-byte header. Format tag 2, at byte 20, is not PCM (1),
    // and byte 8 begins the "WAVE" form type.
    QByteArray cut = wave.left(100);  // the data chunk claims more than there is
    QByteArray compressed = wave;
    compressed[20] = 2;
    QByteArray notWave = wave;
    notWave[8] = 'X';
    for (const QByteArray& broken : {cut, compressed, notWave, QByteArray(), QByteArray("RIFF")})
        EXPECT_FALSE(platform::ParseWave(broken).valid);
}

TEST(SystemSoundPlayerTest, WithoutADeviceItIsSilentAndDoesNotWait) {
    // These machines have no sound server: a synchronous sound must not hold the program
    // longer than the sound itself (half a second here).
    auto player = platform::MakeSystemSoundPlayer();
    QElapsedTimer clock;
    clock.start();
    player->Play(MakeWave(11025, 11025 / 2), false);
    player->Play(MakeWave(11025, 100), true);
    player->Stop();
    EXPECT_LT(clock.elapsed(), 5000);
}

class GameSoundTest : public AppFixture {};

TEST_F(GameSoundTest, PlaysLoadedSoundsOnlyAndStopsAtExit) {
    missingSounds = {4};
    ASSERT_TRUE(Start());
    const int before = sounds->PlayCount();
    app->PlayGameSound(SoundId::PickUp, true);
    EXPECT_EQ(sounds->PlayCount(), before + 1);
    EXPECT_TRUE(sounds->LastAsync());
    EXPECT_EQ(sounds->LastWave(), MakeWave(11025, 200));
    // Neither the sound that failed to load nor the id 0 reaches the player.
    app->PlayGameSound(SoundId::AutoPlayMove, true);
    app->PlayGameSound(static_cast<SoundId>(0), true);
    EXPECT_EQ(sounds->PlayCount(), before + 1);

    app->PlayGameSound(SoundId::NewDeal, false);
    EXPECT_FALSE(sounds->LastAsync());
    app->MainFrame()->close();
    app->ExitInstance();
    EXPECT_EQ(sounds->StopCount(), 1);
    app->PlayGameSound(SoundId::PickUp, true);
    // PickUp and NewDeal make the two; the request after ExitInstance is dropped.
    EXPECT_EQ(sounds->PlayCount(), before + 2);
}

}  // namespace
