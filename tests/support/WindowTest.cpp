/*
 * Turns a WindowBoot into harness options, boots the game and steps two frames before the test
 * body goes on. The other methods read from that running game or from its data folder, so Boot has
 * to come first.
 */
#include "support/WindowTest.h"

#include "app/SoundsController.h"
#include "engine/audio/AudioSource.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/time/Time.h"
#include "publisher/RecordingPublisher.h"

namespace testing_support {

void WindowTest::Boot(WindowBoot options) {
    HarnessOptions h;
    h.scene = options.scene;
    // Captures the options by value, so the stored function does not depend on Boot's parameter.
    // morePrefs runs last and can override the language and tutorial values.
    h.seedPrefs = [options](engine::PrefsStore& store) {
        store.SetInt("Language", options.language);
        store.SetInt("Tutorial", options.firstVisit ? 1 : 0);
        if (options.morePrefs) options.morePrefs(store);
    };
    harness_ = std::make_unique<GameHarness>(h);
    harness_->Frames(2);
}

void WindowTest::TearDown() {
    harness_.reset();
    // The time scale is static, so a test that paused or slowed the game would otherwise pass that
    // on to the next one.
    engine::Time::SetTimeScale(1);
}

size_t WindowTest::PublisherCalls(const std::string& name, const std::string& argument) {
    return argument.empty() ? H().Publisher().Count(name) : H().Publisher().Count(name, argument);
}

namespace {
engine::AudioSource* Click(GameHarness& h) {
    // A missing SC_Sounds object fails the test inside Object; a missing component only gives
    // null, which the callers check.
    auto* sounds = h.Object("SC_Sounds").GetComponent<pelora::SoundsController>();
    return sounds ? sounds->PlayerAt(pelora::SoundsController::Click) : nullptr;
}
}  // namespace

void WindowTest::StopClick() {
    if (auto* click = Click(H())) click->Stop();
}

bool WindowTest::ClickPlayed() {
    auto* click = Click(H());
    return click && click->IsPlaying();
}

int WindowTest::IntOnDisk(const std::string& key, int fallback) {
    // Sees only what the game has already saved; a key not yet written gives the fallback.
    engine::PrefsStore disk(H().DataDir());
    return disk.GetInt(key, fallback);
}

float WindowTest::FloatOnDisk(const std::string& key, float fallback) {
    engine::PrefsStore disk(H().DataDir());
    return disk.GetFloat(key, fallback);
}

}  // namespace testing_support
