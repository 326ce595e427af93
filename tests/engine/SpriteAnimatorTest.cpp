/*
 * Checks how an animation's frames reach the Image on the same object as game time passes. The
 * fixture builds a scene with one such object, runs a frame so that it can be found, then plays a
 * three-frame animation at 10 frames per second. Each test steps the engine and compares the
 * sprite shown with the frame due at that time.
 */
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/Engine.h"
#include "engine/render/Graphic.h"
#include "engine/time/Time.h"

using namespace engine;

namespace {

class SpriteAnimatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        Time::Reset();
        Time::SetTimeScale(1);
        engine.Scenes().Register("S", [](Scene& s) {
            GameObject* o = s.CreateObject("Anim", RenderLayer::World);
            o->AddComponent<Image>();
            o->AddComponent<SpriteAnimator>();
        });
        engine.Scenes().LoadScene("S");
        engine.Frame(1 / 60.f);
        object = engine.Scenes().Find("Anim");
        auto anim = std::make_shared<SpriteAnimation>();
        anim->name = "A0011";
        anim->framesPerSecond = 10;
        for (int i = 0; i < 3; ++i) {
            auto f = render_test::MakeSprite(2, 2, [](int, int) { return 0xFFFFFFFFu; });
            std::const_pointer_cast<Sprite>(f)->name = std::to_string(i);
            anim->frames.push_back(f);
        }
        frames = anim->frames;
        object->GetComponent<SpriteAnimator>()->Play(anim);
    }
    // The time scale is global, and a test that fails while it is 0 would leave it so for the
    // tests after it.
    void TearDown() override { Time::SetTimeScale(1); }
    SpritePtr Shown() const { return object->GetComponent<Image>()->sprite; }
    // Four steps of 0.025 s make one animation frame of 0.1 s. The tests stop a quarter of the way
    // into a frame, as at 0.125 s, so rounding can't tip the result.
    void Step(int n) {
        for (int i = 0; i < n; ++i) engine.Frame(0.025f);
    }

    Engine engine;
    GameObject* object = nullptr;
    std::vector<SpritePtr> frames;
};

TEST_F(SpriteAnimatorTest, FramesAdvanceOnGameTimeAndLoop) {
    EXPECT_EQ(Shown(), frames[0]) << "Play shows the first frame at once";
    EXPECT_EQ(object->GetComponent<SpriteAnimator>()->AnimationName(), "A0011");
    Step(5);  // 0.125 s
    EXPECT_EQ(Shown(), frames[1]);
    Step(4);  // 0.225 s
    EXPECT_EQ(Shown(), frames[2]);
    Step(4);  // 0.325 s: looped
    EXPECT_EQ(Shown(), frames[0]);
}

TEST_F(SpriteAnimatorTest, StandsStillWhileTheTimeScaleIsZero) {
    Step(5);
    ASSERT_EQ(Shown(), frames[1]);
    Time::SetTimeScale(0);
    // One second of real time. If it counted, the animation would stand at 1.125 s, which is frame
    // 11 % 3 = 2, not 1.
    Step(40);
    EXPECT_EQ(Shown(), frames[1]);
    Time::SetTimeScale(1);
    // Goes on from 0.125 s to 0.225 s: the pause neither restarts the animation nor skips ahead.
    Step(4);
    EXPECT_EQ(Shown(), frames[2]);
}

TEST_F(SpriteAnimatorTest, AMissingFrameKeepsThePreviousSprite) {
    auto anim = std::make_shared<SpriteAnimation>();
    anim->framesPerSecond = 10;
    anim->frames = {frames[0], nullptr};
    object->GetComponent<SpriteAnimator>()->Play(anim);
    // At 0.125 s the null second frame is due.
    Step(5);
    EXPECT_EQ(Shown(), frames[0]);
}

}  // namespace
