/*
 * Runs a booted game frame by frame to check that queued toasts appear one after another, outlast
 * a scene change and then vanish.
 */
#include <gtest/gtest.h>

#include "engine/platform/RecordingPlatform.h"
#include "support/GameHarness.h"

namespace {

TEST(ToastView, ShowsEachToastInTurnOverEverySceneAndThenHides) {
    testing_support::HarnessOptions o;
    o.scene = "02.Main";
    testing_support::GameHarness game(o);
    game.Frames(1);
    EXPECT_FALSE(game.Shown("GO_Toast"));
    game.Platform().ShowToast("다시 한 번 누르면 종료됩니다");
    game.Platform().ShowToast("second");
    game.Frames(1);
    EXPECT_TRUE(game.Shown("GO_Toast"));
    EXPECT_EQ(game.TextOf("Txt_Toast"), "다시 한 번 누르면 종료됩니다");
    game.Host().Engine().Scenes().LoadScene("04.Game");
    // Long enough for the first toast to end but not the second; the later 2.5 seconds outlast
    // that one too.
    game.Seconds(2.2);
    EXPECT_EQ(game.TextOf("Txt_Toast"), "second")
        << "the toast survives the scene change and the next follows";
    game.Seconds(2.5);
    EXPECT_FALSE(game.Shown("GO_Toast"));
}

}  // namespace
