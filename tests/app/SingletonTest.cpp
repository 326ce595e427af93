/*
 * Checks the settings and the music that the Singleton carries through the game: where their
 * values come from at the start, how they reach the sound output, and when they reach the disk.
 * Most tests run the game through the harness, give the scene a few frames to start, and then use
 * the one live instance, which has to outlast scene changes while later copies remove themselves.
 * The setters write to a shared store, and only some of them flush it, so the last tests open a
 * second store on the same folder to see what was really saved.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/Singleton.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsStore.h"
#include "support/GameHarness.h"
#include "support/TempDir.h"

using pelora::Singleton;
using testing_support::GameHarness;
using testing_support::HarnessOptions;

namespace {

// Seeds no settings, so a test starts like a first run unless it fills in seedPrefs itself.
HarnessOptions InScene(const std::string& scene) {
    HarnessOptions o;
    o.scene = scene;
    return o;
}

TEST(Singleton, FirstRunStartsFromTheDefaults) {
    GameHarness game(InScene("01.Intro"));
    game.Frames(2);
    Singleton* s = Singleton::instance;
    ASSERT_NE(s, nullptr);
    EXPECT_FLOAT_EQ(s->GetMusicVolume(), 1);
    EXPECT_FLOAT_EQ(s->GetSoundVolume(), 1);
    EXPECT_EQ(s->GetLanguage(), 0);
    EXPECT_EQ(s->GetCurrentData(), 0);
    EXPECT_EQ(s->GetMode(), 0);
    EXPECT_TRUE(s->GetTutorial());
    // The flags are joined with or, so the line passes only if every one of them is false.
    EXPECT_FALSE(s->GetShowInfoPopup() || s->GetShowSettingPopup() || s->GetShowTutorialPopup() ||
                 s->GetShowReviewPopup() || s->GetShowGameModePopup());
    EXPECT_EQ(s->GetMarket(), 0);
}

TEST(Singleton, StartUpReadsWhatAnEarlierRunStored) {
    HarnessOptions o = InScene("01.Intro");
    o.seedPrefs = [](engine::PrefsStore& p) {
        p.SetFloat("MusicVolume", 0.25f);
        p.SetFloat("SoundVolume", 0.5f);
        p.SetInt("Language", 2);
        p.SetInt("CurrentData", 417);
        p.SetInt("GameMode", 4);
        p.SetInt("Tutorial", 0);
    };
    GameHarness game(o);
    game.Frames(2);
    Singleton* s = Singleton::instance;
    EXPECT_FLOAT_EQ(s->GetMusicVolume(), 0.25f);
    EXPECT_FLOAT_EQ(s->GetSoundVolume(), 0.5f);
    EXPECT_EQ(s->GetLanguage(), 2);
    EXPECT_EQ(s->GetCurrentData(), 417);
    EXPECT_EQ(s->GetMode(), 4);
    EXPECT_FALSE(s->GetTutorial());
    // The two volumes end in different places: the sound volume goes to the listener, the music
    // volume to the music source itself.
    EXPECT_FLOAT_EQ(engine::AudioListener::Volume(), 0.5f);
    EXPECT_FLOAT_EQ(s->AS_Music->volume, 0.25f);
}

TEST(Singleton, MusicSliderMovesOnlyTheMusicAndSoundSliderOnlyTheEffects) {
    GameHarness game(InScene("01.Intro"));
    game.Frames(2);
    Singleton* s = Singleton::instance;
    // A plain source stands for the effects. It follows the listener, so a volume of 1 under a
    // listener at 0.3 gives 0.3, and a listener at 0 silences it.
    engine::AudioSource* effect = game.Object("Singleton").AddComponent<engine::AudioSource>();
    s->SetSoundVolume(0.3f);
    s->SetMusicVolume(0.8f);
    game.Frames(1);
    EXPECT_FLOAT_EQ(engine::AudioListener::Volume(), 0.3f);
    // Read back from the mixer while the intro's music plays: the mixer keeps 128 volume steps.
    constexpr float kMixerStep = 1.0f / 128;
    // The tolerance of one step, about 0.0078, covers the rounding: 0.8 x 128 is 102.4, and step
    // 102 reads back as 0.796875.
    EXPECT_NEAR(s->AS_Music->AppliedVolume(), 0.8f, kMixerStep) << "the music ignores the listener volume";
    effect->volume = 1;
    EXPECT_FLOAT_EQ(effect->AppliedVolume(), 0.3f);
    s->SetSoundVolume(0);
    EXPECT_FLOAT_EQ(effect->AppliedVolume(), 0);
    EXPECT_NEAR(s->AS_Music->AppliedVolume(), 0.8f, kMixerStep);
}

TEST(Singleton, MusicFollowsTheSceneAndRunsOnFromIntroToMainMenu) {
    GameHarness game(InScene("01.Intro"));
    game.Frames(2);
    Singleton* s = Singleton::instance;
    s->PlayMusic();
    ASSERT_TRUE(s->IsPlayMusic());
    auto mainTheme = s->AS_Music->clip;
    ASSERT_NE(mainTheme, nullptr);
    game.Seconds(0.5);
    game.Host().Engine().Scenes().LoadScene("02.Main");
    game.Frames(2);
    EXPECT_EQ(Singleton::instance, s) << "the copy in the next scene removed itself";
    EXPECT_TRUE(s->IsPlayMusic()) << "the main theme plays on into the main menu";
    EXPECT_EQ(s->AS_Music->clip, mainTheme);

    game.Host().Engine().Scenes().LoadScene("04.Game");
    game.Frames(2);
    s->PlayMusic();
    EXPECT_NE(s->AS_Music->clip, mainTheme) << "the editor plays the game theme";
    auto gameTheme = s->AS_Music->clip;
    game.Host().Engine().Scenes().LoadScene("03.Loading");
    game.Frames(2);
    // The music is stopped first, so that PlayMusic has to start it again and choose a clip in a
    // scene that has none of its own.
    s->StopMusic();
    s->PlayMusic();
    EXPECT_EQ(s->AS_Music->clip, gameTheme) << "other scenes keep the current clip";
    EXPECT_TRUE(s->IsPlayMusic());
}

TEST(Singleton, ASecondCopyLeavesTheFirstValuesAndMusicAlone) {
    GameHarness game(InScene("01.Intro"));
    game.Frames(2);
    Singleton* first = Singleton::instance;
    // Both values differ from the defaults of 0 and 1, so a copy that loaded or reset them over
    // the first one would show.
    first->SetLanguage(1);
    first->SetMusicVolume(0.4f);
    first->PlayMusic();
    game.Host().Engine().Scenes().LoadScene("04.Game");
    game.Frames(3);
    EXPECT_EQ(Singleton::instance, first);
    EXPECT_EQ(first->GetLanguage(), 1);
    EXPECT_FLOAT_EQ(first->AS_Music->volume, 0.4f);
    EXPECT_TRUE(first->IsPlayMusic());
}

// A child process changes settings and is killed without pausing: the setters that flush survive.
TEST(Singleton, FlushingSettersSurviveAKillAndTheOthersWaitForAFlush) {
    testing_support::TempDir dir("pelora-kill");
    pid_t child = fork();
    ASSERT_GE(child, 0);
    // The child builds its own small engine and must never return into the test runner it was
    // forked from, so this branch ends in a kill or an exit.
    if (child == 0) {
        engine::Engine engine;
        engine::PrefsStore store(dir.Path());
        engine::PlayerPrefs::SetStore(&store);
        engine.Scenes().Register("S", [](engine::Scene& scene) {
            auto* o = scene.CreateObject("Singleton");
            o->AddComponent<engine::AudioSource>();
            o->AddComponent<Singleton>();
        });
        engine.Scenes().LoadScene("S");
        engine.Frame(0.016f);
        engine.Frame(0.016f);
        // The order matters here: the setters before the last flushing one are carried to disk by
        // it. Moving SetSoundVolume further up would let a later flush save it and break the last
        // check.
        Singleton::instance->SetMusicVolume(0.1f);
        Singleton::instance->SetLanguage(2);
        Singleton::instance->SetMode(3);
        Singleton::instance->SetCurrentData(599);
        Singleton::instance->SetTutorial(false);
        Singleton::instance->SetSoundVolume(0.2f);
        // SIGKILL cannot be caught, so no destructor or exit handler gets a chance to write the
        // store. The _exit below is reached only if the kill fails, and then WIFSIGNALED is false
        // and the parent's check fails.
        kill(getpid(), SIGKILL);
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    engine::PrefsStore reopened(dir.Path());
    EXPECT_TRUE(reopened.OpenStatus().Ok()) << reopened.OpenStatus().error;
    EXPECT_EQ(reopened.GetInt("GameMode", -1), 3);
    EXPECT_EQ(reopened.GetInt("CurrentData", -1), 599);
    EXPECT_EQ(reopened.GetInt("Tutorial", -1), 0);
    // Written before the last flush, so they went along with it; the sound volume came after it.
    EXPECT_FLOAT_EQ(reopened.GetFloat("MusicVolume", -1), 0.1f);
    EXPECT_FALSE(reopened.HasKey("SoundVolume"));
}

TEST(Singleton, PausingTheApplicationFlushesTheStore) {
    GameHarness game(InScene("01.Intro"));
    game.Frames(2);
    Singleton::instance->SetSoundVolume(0.6f);
    {
        // The inner block closes this store before the pause writes to the same folder. It also
        // proves that the value was not on disk earlier, so the flush must come from the pause.
        engine::PrefsStore onDisk(game.DataDir());
        EXPECT_FALSE(onDisk.HasKey("SoundVolume"));
    }
    game.Host().Engine().Pause(true);
    engine::PrefsStore onDisk(game.DataDir());
    EXPECT_FLOAT_EQ(onDisk.GetFloat("SoundVolume", -1), 0.6f);
}

}  // namespace
