// The game booted in a scene for the tests of its windows: seeded preferences, the player's language, and
// small readers of what a window shows and what the publisher and the platform were asked.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/prefs/PrefsStore.h"
#include "support/GameHarness.h"

namespace testing_support {

struct WindowBoot {
    std::string scene = "04.Game";
    int language = 0;
    bool firstVisit = false;  // the tutorial is still to open by itself
    std::function<void(engine::PrefsStore&)> morePrefs = nullptr;
};

class WindowTest : public ::testing::Test {
protected:
    void Boot(WindowBoot options = {});
    void TearDown() override;
    GameHarness& H() { return *harness_; }

    // Publisher calls of one operation whose first argument is `argument` (every call when empty).
    size_t PublisherCalls(const std::string& name, const std::string& argument = "");
    // Steps enough real time for a window's 0.4 s closing animation and its close step.
    void LetWindowClose() { H().Seconds(0.6); }
    // Whether the scene's click sound was started since `StopClick`.
    void StopClick();
    bool ClickPlayed();
    // The value stored on disk under an integer or float key, read by a second store on the same file.
    int IntOnDisk(const std::string& key, int fallback);
    float FloatOnDisk(const std::string& key, float fallback);

    std::unique_ptr<GameHarness> harness_;
};

}  // namespace testing_support
