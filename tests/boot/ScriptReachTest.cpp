// A script's press and drag by object name stop, naming the line, when a finger could not touch the object:
// off the visible canvas, or clipped away by the mask of the scroll view it sits in.
#include <gtest/gtest.h>

#include "boot/ScriptRunner.h"
#include "engine/prefs/PrefsStore.h"
#include "support/GameHarness.h"

namespace {

struct ReachCase {
    const char* name;
    const char* script;
    int status;
    const char* says;  // part of the message ("" when the run succeeds)
};

class ScriptReachTest : public ::testing::TestWithParam<ReachCase> {};

TEST_P(ScriptReachTest, PressesOnlyWhatAFingerCanTouch) {
    const ReachCase& c = GetParam();
    testing_support::HarnessOptions options;
    options.seedPrefs = [](engine::PrefsStore& store) { store.SetInt("Tutorial", 0); };
    testing_support::GameHarness harness(options);
    harness.Frames(2);
    auto parsed = boot::ParseScript(c.script);
    ASSERT_TRUE(std::holds_alternative<boot::Script>(parsed));
    const boot::ScriptResult result = boot::RunScript(harness.Host(), std::get<boot::Script>(parsed));
    EXPECT_EQ(result.exitStatus, c.status) << result.message;
    EXPECT_NE(result.message.find(c.says), std::string::npos) << result.message;
}

INSTANTIATE_TEST_SUITE_P(
    Objects, ScriptReachTest,
    ::testing::Values(
        ReachCase{"InView", "press Item0_0\nexpect GO_Eyebrow0 shown\n", 0, ""},
        // The tab row runs past the right edge until it is scrolled.
        ReachCase{"OffTheCanvas", "press Img_Category19\n", 2,
                  "line 1 (press Img_Category19): \"Img_Category19\" lies outside the visible canvas"},
        ReachCase{"ScrolledTabInView", "drag 600 952 -100 952\ndrag 600 952 -100 952\npress Img_Category19\n",
                  0, ""},
        // Scrolling the item panel up moves its first row above the panel's viewport, over the tab row.
        ReachCase{"ClippedByTheMask", "drag 360 1200 360 1000\npress Item0_0\n", 2,
                  "line 2 (press Item0_0): \"Item0_0\" is clipped by its mask"},
        ReachCase{"DragFromAClippedObject", "drag 360 1200 360 1000\ndrag Item0_0 GO_ButtonMenu\n", 2,
                  "line 2"},
        ReachCase{"DragOntoAnObjectOffTheCanvas", "drag Item0_0 Img_Category19\n", 2, "cannot be reached"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
