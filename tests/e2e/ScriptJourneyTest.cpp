// Player scripts replayed through the game host: every line is carried out and every check holds.
#include <gtest/gtest.h>

#include "boot/ScriptRunner.h"
#include "engine/prefs/PrefsStore.h"
#include "support/GameHarness.h"

namespace {

// The parameter is a script's file name inside the PELORA_E2E_SCRIPTS folder.
class ScriptJourneyTest : public ::testing::TestWithParam<const char*> {};

TEST_P(ScriptJourneyTest, RunsToTheEnd) {
    testing_support::HarnessOptions options;
    options.scene = "04.Game";
    // Stored before the game starts, as if an earlier visit had already shown the tutorial, so the
    // scripts meet the plain editor.
    options.seedPrefs = [](engine::PrefsStore& store) { store.SetInt("Tutorial", 0); };
    testing_support::GameHarness harness(options);
    harness.Frames(2);
    const std::string path = std::string(PELORA_E2E_SCRIPTS) + "/" + GetParam();
    const boot::ScriptResult result = boot::RunScriptFile(harness.Host(), path);
    EXPECT_EQ(result.exitStatus, 0) << result.message;
}

INSTANTIATE_TEST_SUITE_P(Journeys, ScriptJourneyTest, ::testing::Values("dress_up.txt", "free_items.txt", "save_load.txt"),
                         [](const auto& info) {
                             const std::string file = info.param;
                             // Cuts the name at the dot, so "dress_up.txt" runs as "dress_up";
                             // test names may not contain dots.
                             return file.substr(0, file.find('.'));
                         });

}  // namespace
