// The stored sound switches of the audio registry in a running scene: BGM switched off silences the whole
// game, another switched-off sound stays silent, flipping twice changes nothing, and the registry of the
// first scene lives on while later scenes' copies remove themselves.
#include <gtest/gtest.h>

#include "app/AudioManager.h"
#include "app/AudioSave.h"
#include "app/Singleton.h"
#include "app/SoundsController.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/prefs/PrefsStore.h"
#include "support/GameHarness.h"

namespace {

using pelora::AudioManager;
using pelora::AudioSave;
using pelora::AudioType;
using testing_support::GameHarness;
using testing_support::HarnessOptions;

// The caller's function runs after the tutorial is switched off, so it may override that value,
// and a null one is skipped. It is captured by value because the harness calls the lambda after
// this function has returned.
HarnessOptions GameWith(std::function<void(engine::PrefsStore&)> prefs) {
    HarnessOptions o;
    o.scene = "04.Game";
    o.seedPrefs = [prefs](engine::PrefsStore& store) {
        store.SetInt("Tutorial", 0);
        if (prefs) prefs(store);
    };
    return o;
}

// Looks the type up with find, since operator[] would add an empty entry to the live registry. A
// type without an entry gives null. The registry must exist, so tests check Instance first.
engine::AudioSource* Registered(AudioType type) {
    auto& map = AudioManager::Instance->audioSource;
    auto it = map.find(type);
    return it == map.end() ? nullptr : it->second;
}

TEST(AudioSwitch, BgmStoredOffSilencesMusicAndEffectsUntilFlippedBack) {
    // The stored number is 1 for off and 0 for on, which is why the flip below is expected to
    // leave 0.
    GameHarness game(GameWith([](engine::PrefsStore& s) { s.SetInt("BGM", 1); }));
    game.Frames(3);
    ASSERT_NE(AudioManager::Instance, nullptr);
    EXPECT_TRUE(engine::AudioListener::Paused());
    engine::AudioSource* music = pelora::Singleton::instance->AS_Music;
    // A held sound still counts as playing: the switch pauses the channel instead of stopping it,
    // so the music can go on from there when the switch is flipped back.
    ASSERT_TRUE(music->IsPlaying()) << "the game music has started";
    EXPECT_TRUE(engine::Audio::ChannelPaused(music->Channel()));
    auto* sounds = game.Object("SC_Sounds").GetComponent<pelora::SoundsController>();
    // This click starts while the listener is already paused, so it shows that a channel opened
    // later is held too, not just those that were running when the switch was read.
    sounds->PlayClick();
    engine::AudioSource* click = sounds->PlayerAt(pelora::SoundsController::Click);
    EXPECT_TRUE(engine::Audio::ChannelPaused(click->Channel())) << "effects are held as well";

    AudioSave::SetAudio(AudioType::BGM);
    EXPECT_FALSE(engine::AudioListener::Paused());
    EXPECT_FALSE(engine::Audio::ChannelPaused(music->Channel()));
    EXPECT_EQ(game.Host().Prefs().GetInt("BGM", -1), 0);
}

TEST(AudioSwitch, ASwitchedOffSoundStaysSilentAndTheOthersPlay) {
    // Only one type is stored as off, so the listener must stay unpaused and the silence must come
    // from the check of that type in OpenAudio.
    GameHarness game(GameWith([](engine::PrefsStore& s) { s.SetInt("CLICK_BTN", 1); }));
    game.Frames(3);
    ASSERT_NE(AudioManager::Instance, nullptr);
    EXPECT_FALSE(engine::AudioListener::Paused());
    ASSERT_NE(Registered(AudioType::CLICK_BTN), nullptr);
    ASSERT_NE(Registered(AudioType::GAME_PHOTO), nullptr);
    AudioManager::Instance->OpenAudio(AudioType::CLICK_BTN);
    AudioManager::Instance->OpenAudio(AudioType::GAME_PHOTO);
    EXPECT_FALSE(Registered(AudioType::CLICK_BTN)->IsPlaying());
    EXPECT_TRUE(Registered(AudioType::GAME_PHOTO)->IsPlaying());

    // A sound nobody registered is named in the log and plays nothing.
    AudioManager::Instance->OpenAudio(AudioType::GAME_DANCE);
    EXPECT_TRUE(game.Log().Contains("no sound registered for GAME_DANCE", engine::LogLevel::Error));
}

TEST(AudioSwitch, FlippingTwiceLeavesTheSwitchAsItWas) {
    GameHarness game(GameWith(nullptr));
    game.Frames(2);
    // Checks BGM, which acts on the whole listener, and one ordinary sound. Comparing with the
    // value read beforehand keeps the test independent of the default.
    for (AudioType type : {AudioType::BGM, AudioType::GAME_PHOTO}) {
        const bool before = AudioSave::GetAudio(type);
        AudioSave::SetAudio(type);
        EXPECT_NE(AudioSave::GetAudio(type), before);
        AudioSave::SetAudio(type);
        EXPECT_EQ(AudioSave::GetAudio(type), before);
    }
    EXPECT_FALSE(engine::AudioListener::Paused());
}

TEST(AudioSwitch, TheFirstRegistryLivesOnAcrossScenes) {
    GameHarness game(GameWith(nullptr));
    game.Frames(2);
    AudioManager* first = AudioManager::Instance;
    ASSERT_NE(first, nullptr);
    game.Host().Engine().Scenes().LoadScene("02.Main");
    game.Frames(3);
    // Coming back to the scene that made the first registry builds its objects again, so a second
    // copy has to give way to the one that lived on.
    game.Host().Engine().Scenes().LoadScene("04.Game");
    game.Frames(3);
    EXPECT_EQ(AudioManager::Instance, first);
    int registries = 0;
    game.Host().Engine().Scenes().VisitAll([&](engine::GameObject& o) {
        // An object already marked as destroyed may still be visited, so it is not counted as a
        // registry.
        if (o.GetComponent<AudioManager>() && !o.IsDestroyed()) ++registries;
    });
    EXPECT_EQ(registries, 1);
    EXPECT_NE(Registered(AudioType::CLICK_BTN), nullptr);
}

}  // namespace
