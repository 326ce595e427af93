/*
 * Checks sound playback through the real mixer on SDL's dummy driver, with small WAV files written
 * for each test. The fixture opens the audio, builds a scene with an effect, a warning and a
 * looping music player, and then advances the engine's clock by hand, so clip endings depend on
 * the stepped seconds and not on real time. Volumes are read back from the mixer channels to see
 * how player and listener volumes combine. The tests also cover pausing, one-shots and running
 * without a device. The audio state is global, so each test opens it afresh and shuts it down.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "support/TempDir.h"

using namespace engine;

namespace {

// A silent mono 16-bit WAV of the given length.
void WriteWav(const std::string& path, float seconds, int rate = 8000) {
    // At the default rate, 0.5 seconds gives 4000 frames and, at two bytes each, 8000 bytes of
    // data.
    uint32_t frames = static_cast<uint32_t>(seconds * static_cast<float>(rate));
    uint32_t dataBytes = frames * 2;
    std::ofstream f(path, std::ios::binary);
    // Writes the number's bytes as they lie in memory, which matches the WAV format's order on a
    // little-endian machine.
    auto u32 = [&](uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
    f.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: the 44-byte header contributes 36, so a 0.5
    // second clip stores 8036.
    u32(36 + dataBytes);
    f.write("WAVEfmt ", 8);
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(static_cast<uint32_t>(rate));
    // Bytes per second, followed by bytes per frame and bits per sample; the three must agree with
    // the rate and the mono 16-bit layout.
    u32(static_cast<uint32_t>(rate) * 2);
    u16(2);
    u16(16);
    f.write("data", 4);
    u32(dataBytes);
    std::string silence(dataBytes, '\0');
    f.write(silence.data(), static_cast<std::streamsize>(silence.size()));
}

class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The driver must be chosen before Init, which opens the device.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        Time::Reset();
        status = Audio::Init();
        WriteWav(Clip("click.wav"), 0.5f);
        WriteWav(Clip("music.wav"), 3.0f);
        engine.Scenes().Register("S", [](Scene& s) {
            auto* o = s.CreateObject("Sounds");
            for (int i = 0; i < 3; ++i) o->AddComponent<AudioSource>();
        });
        engine.Scenes().LoadScene("S");
        // A frame runs after the load before the players are looked up.
        Step(0.016f);
        auto* o = engine.Scenes().Find("Sounds");
        std::vector<AudioSource*> all;
        o->GetComponentsInChildren(all);
        // The three players differ only by the order in which they were added, so this order gives
        // each its role.
        click = all[0];
        warning = all[1];
        music = all[2];
        click->clip = AudioClip::Load(Clip("click.wav"));
        // Effect and warning share one 0.5 second clip, while the music has 3 seconds, loops and
        // ignores the listener's volume.
        warning->clip = click->clip;
        music->clip = AudioClip::Load(Clip("music.wav"));
        music->loop = true;
        music->ignoreListenerVolume = true;
    }
    // Runs before the fixture's members are destroyed, so the engine and its players still exist
    // when the audio shuts down.
    void TearDown() override { Audio::Shutdown(); }
    std::string Clip(const std::string& name) { return (dir / name).string(); }
    void Step(float seconds) { engine.Frame(seconds); }

    // Declared before the engine and therefore destroyed after it, so the clip files outlast the
    // players.
    testing_support::TempDir dir{"pelora-audio"};
    Engine engine;
    AudioStatus status;
    AudioSource* click = nullptr;
    AudioSource* warning = nullptr;
    AudioSource* music = nullptr;
};

TEST_F(AudioTest, HeadlessRunsOnTheDummyDriverAndClipsAreCachedByPath) {
    EXPECT_TRUE(status.deviceOpen);
    EXPECT_TRUE(status.dummyDriver);
    ASSERT_NE(click->clip, nullptr);
    EXPECT_NEAR(click->clip->Length(), 0.5f, 1e-3);
    EXPECT_NE(click->clip->Samples(), nullptr);
    EXPECT_EQ(AudioClip::Load(Clip("click.wav")), click->clip);

    // The capture has to exist before the failing load in order to see its warning.
    LogCapture log;
    std::string error;
    EXPECT_EQ(AudioClip::Load(Clip("missing.wav"), &error), nullptr);
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(log.Contains("missing.wav", LogLevel::Warning));
    // A file that exists but cannot be decoded must give null, just like a missing one.
    std::ofstream(Clip("broken.wav")) << "not a wave file";
    EXPECT_EQ(AudioClip::Load(Clip("broken.wav")), nullptr);
}

struct VolumeCase {
    float listener;
    float effect;  // source volume of the two effects
    float musicVolume;
};

TEST_F(AudioTest, ListenerVolumeScalesEverySourceExceptTheMusic) {
    // With listener 0.25 and effect 0.5 the channel should hold 0.125, while the music keeps its
    // 0.3. The last case leaves the effect at 1 and the music at 0.6, and the checks after the
    // loop rely on those values.
    const VolumeCase cases[] = {{1, 1, 1}, {0.5f, 1, 0.8f}, {0.25f, 0.5f, 0.3f}, {0, 1, 0.6f}};
    for (const auto& c : cases) {
        AudioListener::SetVolume(c.listener);
        click->SetVolume(c.effect);
        music->SetVolume(c.musicVolume);
        click->Play();
        music->Play();
        ASSERT_TRUE(click->IsPlaying());
        ASSERT_TRUE(music->IsPlaying());
        // Read back from the mixer channels, which hold volumes in steps of 1/128.
        EXPECT_NEAR(Audio::ChannelVolume(click->Channel()), c.listener * c.effect, 1 / 128.f) << c.listener;
        EXPECT_NEAR(Audio::ChannelVolume(music->Channel()), c.musicVolume, 1 / 128.f) << c.listener;
    }
    // Changing the listener reaches sounds already playing; the music stays where it is.
    AudioListener::SetVolume(1);
    EXPECT_NEAR(click->AppliedVolume(), 1, 1 / 128.f);
    EXPECT_NEAR(music->AppliedVolume(), 0.6f, 1 / 128.f);
    AudioListener::SetVolume(7);
    EXPECT_EQ(AudioListener::Volume(), 1) << "clamped";
}

// Writing the field bypasses SetVolume, so the mixer learns of it only when a frame ends. The
// listener's 0.5 times the player's 0.5 gives 0.25; once the player ignores the listener, its own
// 0.5 remains.
TEST_F(AudioTest, VolumeFieldsWrittenDirectlyApplyAtTheEndOfTheFrame) {
    AudioListener::SetVolume(0.5f);
    warning->Play();
    warning->volume = 0.5f;
    Step(0.016f);
    EXPECT_NEAR(warning->AppliedVolume(), 0.25f, 1 / 128.f);
    warning->ignoreListenerVolume = true;
    Step(0.016f);
    EXPECT_NEAR(warning->AppliedVolume(), 0.5f, 1 / 128.f);
}

TEST_F(AudioTest, PlayingEndsWithTheClipOnTheEnginesClockAndLoopsPlayOn) {
    click->Play();
    music->Play();
    EXPECT_NE(click->Channel(), music->Channel());
    Step(0.3f);
    EXPECT_TRUE(click->IsPlaying());
    Step(0.3f);
    EXPECT_FALSE(click->IsPlaying());
    EXPECT_EQ(click->Channel(), -1);
    // Adds 3 seconds to the 0.6 already stepped. That is longer than the 3 second clip, so the
    // music can only still be playing because it loops.
    for (int i = 0; i < 10; ++i) Step(0.3f);
    EXPECT_TRUE(music->IsPlaying());

    click->Play();
    Step(0.3f);
    // By the next check 0.6 seconds have passed since the first start but only 0.3 since this one,
    // so the clip plays on only if Play rewinds it.
    click->Play();  // from the start again
    Step(0.3f);
    EXPECT_TRUE(click->IsPlaying());
    click->Stop();
    EXPECT_FALSE(click->IsPlaying());
    EXPECT_EQ(Audio::PlayingChannelCount(), 1);
}

TEST_F(AudioTest, PauseHoldsTheWholeOutputAndItsClock) {
    click->Play();
    music->Play();
    AudioListener::SetPause(true);
    EXPECT_TRUE(Audio::ChannelPaused(click->Channel()));
    EXPECT_TRUE(Audio::ChannelPaused(music->Channel())) << "the pause silences the music too";
    warning->Play();
    EXPECT_TRUE(Audio::ChannelPaused(warning->Channel())) << "a sound started while paused waits";
    // One second is twice the clip's length, so the effect would have ended if paused time
    // counted. After resuming it still needs its full 0.5 seconds: it plays at 0.3 and is over at
    // 0.6.
    Step(1.0f);
    EXPECT_TRUE(click->IsPlaying()) << "paused time does not count";
    AudioListener::SetPause(false);
    EXPECT_FALSE(Audio::ChannelPaused(click->Channel()));
    EXPECT_FALSE(Audio::ChannelPaused(music->Channel()));
    Step(0.3f);
    EXPECT_TRUE(click->IsPlaying());
    Step(0.3f);
    EXPECT_FALSE(click->IsPlaying());

    // The application's background pause and the listener's pause are held apart.
    AudioListener::SetPause(true);
    Audio::SetApplicationPaused(true);
    // Lifting the application's pause must not lift the listener's, so the music stays held until
    // the listener releases it as well.
    Audio::SetApplicationPaused(false);
    EXPECT_TRUE(Audio::ChannelPaused(music->Channel()));
    AudioListener::SetPause(false);
    EXPECT_FALSE(Audio::ChannelPaused(music->Channel()));
}

TEST_F(AudioTest, OneShotsPlayBesideTheClipAndStopWithTheirPlayer) {
    click->Play();
    click->PlayOneShot(music->clip, 0.5f);
    EXPECT_EQ(Audio::PlayingChannelCount(), 2);
    AudioListener::SetVolume(0.5f);
    // Passes the end of the 0.5 second clip but not of the 3 second one-shot, so one channel
    // remains, although its player no longer counts as playing.
    Step(0.6f);
    EXPECT_FALSE(click->IsPlaying());
    EXPECT_EQ(Audio::PlayingChannelCount(), 1) << "the one-shot runs its own length";
    click->SetEnabled(false);
    EXPECT_EQ(Audio::PlayingChannelCount(), 0);

    music->Play();
    // The count is checked without a frame in between, so the sound must stop as part of the
    // Destroy call.
    Destroy(music->gameObject());
    EXPECT_EQ(Audio::PlayingChannelCount(), 0) << "a destroyed player stops";
}

TEST_F(AudioTest, WithoutADeviceStateIsKeptAndTheFallbackIsLogged) {
    // Closes what SetUp opened, so the block below runs with no audio initialised.
    Audio::Shutdown();
    {
        // No device at all: clips have a length, players a channel and a volume, nothing is heard.
        auto clip = AudioClip::Load(Clip("click.wav"));
        ASSERT_NE(clip, nullptr);
        // Without a device there are no decoded samples, yet the length is still known, and that
        // lets the player end after 0.5 seconds.
        EXPECT_EQ(clip->Samples(), nullptr);
        EXPECT_NEAR(clip->Length(), 0.5f, 1e-3);
        click->clip = clip;
        AudioListener::SetVolume(0.5f);
        click->Play();
        EXPECT_TRUE(click->IsPlaying());
        EXPECT_FLOAT_EQ(Audio::ChannelVolume(click->Channel()), 0.5f);
        Step(0.6f);
        EXPECT_FALSE(click->IsPlaying());
    }
    Audio::Shutdown();
    // An unknown driver name makes opening fail, so Init has to fall back to the dummy driver and
    // log both the failure and the choice.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    LogCapture log;
    AudioStatus s = Audio::Init();
    EXPECT_TRUE(s.deviceOpen);
    EXPECT_TRUE(s.dummyDriver);
    EXPECT_TRUE(log.Contains("audio: no sound device", LogLevel::Warning));
    EXPECT_TRUE(log.Contains("using the dummy driver", LogLevel::Warning));
    EXPECT_NE(AudioClip::Load(Clip("click.wav"))->Samples(), nullptr)
        << "read again now that a device is open";
    // The variable belongs to the whole process, so it is put back after the made-up name.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

}  // namespace
