// The desktop window's life: closing quits like the exit button, losing focus or being minimised pauses the
// application, and both keep the player's settings on disk.
#include <gtest/gtest.h>

#include "app/Singleton.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/platform/AppLifecycle.h"
#include "engine/platform/RecordingPlatform.h"
#include "engine/prefs/PrefsStore.h"
#include "support/GameHarness.h"

using engine::AppEvent;
using pelora::Singleton;
using testing_support::GameHarness;
using testing_support::HarnessOptions;

namespace {

// Keeps each pause notification in the order it arrives, so a test can check how many came as well
// as their values: an event that causes no new notification leaves the list unchanged.
struct PauseProbe : engine::Component {
    std::vector<bool> heard;
    void OnApplicationPause(bool paused) override { heard.push_back(paused); }
};

HarnessOptions MainMenu() {
    HarnessOptions o;
    o.scene = "02.Main";
    return o;
}

// A negative channel gives false before the mixer is asked, so true means both that the music
// holds a channel and that this channel is paused.
bool MusicPaused() {
    const int channel = Singleton::instance->AS_Music->Channel();
    return channel >= 0 && engine::Audio::ChannelPaused(channel);
}

TEST(AppLifecycle, LosingFocusOrMinimisingPausesOnceAndFlushesTheSettings) {
    GameHarness game(MainMenu());
    game.Frames(2);
    auto* probe =
        game.Host().Engine().Scenes().ActiveScene()->CreateObject("Probe")->AddComponent<PauseProbe>();
    engine::AppLifecycle app(game.Host().Engine());
    Singleton::instance->SetLanguage(1);  // written without a flush, like every slider and list change

    app.Handle(AppEvent::FocusLost);
    EXPECT_EQ(probe->heard, std::vector<bool>{true});
    {
        // A second store opened on the same folder reads what has reached the disk, not what the
        // running game holds in memory.
        engine::PrefsStore onDisk(game.DataDir());
        EXPECT_EQ(onDisk.GetInt("Language", -1), 1) << "a later kill keeps the change";
    }
    EXPECT_FALSE(MusicPaused()) << "clicking another window leaves the music on";
    app.Handle(AppEvent::Minimised);
    EXPECT_EQ(probe->heard, std::vector<bool>{true}) << "still the same pause";
    EXPECT_TRUE(MusicPaused()) << "nothing of the game is seen: the sound stops";
    // The two states are undone separately: restoring the window brings the sound back, while the
    // pause lasts until the focus returns.
    app.Handle(AppEvent::Restored);
    EXPECT_FALSE(MusicPaused());
    EXPECT_EQ(probe->heard, std::vector<bool>{true}) << "unfocused still";
    app.Handle(AppEvent::FocusGained);
    EXPECT_EQ(probe->heard, (std::vector<bool>{true, false}));
    EXPECT_FALSE(app.Paused());

    // Going to the background from a focused window pauses the application and the sound in one
    // event, and coming back undoes both, so the list grows by one true and one false.
    app.Handle(AppEvent::EnterBackground);
    EXPECT_TRUE(MusicPaused());
    app.Handle(AppEvent::EnterForeground);
    EXPECT_EQ(probe->heard, (std::vector<bool>{true, false, true, false}));
    EXPECT_FALSE(MusicPaused());
}

TEST(AppLifecycle, ClosingTheWindowQuitsAndTheStoreIsFlushedOnTheWayOut) {
    GameHarness game(MainMenu());
    game.Frames(2);
    Singleton::instance->SetSoundVolume(0.3f);
    engine::AppLifecycle app(game.Host().Engine());
    app.Handle(AppEvent::Close);
    EXPECT_TRUE(game.Host().QuitRequested());
    EXPECT_EQ(game.Platform().Count("RequestQuit"), 1u) << "the same quit as the exit button";
    // The game has to end before the store is reopened, because the volume was set without a flush
    // and is written on the way out.
    game.EndGame();
    engine::PrefsStore onDisk(game.DataDir());
    EXPECT_FLOAT_EQ(onDisk.GetFloat("SoundVolume", -1), 0.3f);
}

}  // namespace
