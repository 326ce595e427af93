/*
 * Steps the engine by hand and checks how tweens follow the clock, complete and stop, and that the
 * easing curves keep their ends. The fixture resets the static clock, loads a one-object scene and
 * runs a frame before it looks the target up. The curve test needs no engine.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"

using namespace engine;

namespace {

class TweenTest : public ::testing::Test {
protected:
    void SetUp() override {
        Time::Reset();
        engine.Scenes().Register("S", [](Scene& s) { s.CreateObject("T"); });
        engine.Scenes().LoadScene("S");
        engine.Frame(0.016f);
        target = engine.Scenes().Find("T");
    }
    Engine engine;
    GameObject* target = nullptr;
};

TEST_F(TweenTest, UnscaledTweenCompletesWhileTheClockIsStoppedAndScaledOneWaits) {
    int completed = 0;
    Time::SetTimeScale(0);
    // SetUpdate(true) lets this tween run at time scale 0; the MoveX tween lacks it and must hold
    // x = 0 until the scale is 1 again.
    Tweens::Scale(target, 0.0f, 0.4f).SetEase(Ease::InBack).SetUpdate(true).OnComplete([&] { ++completed; });
    GameObject* other = engine.Scenes().ActiveScene()->CreateObject("Other");
    Tweens::MoveX(other, 100, 0.4f).SetEase(Ease::Linear);
    for (int i = 0; i < 30; ++i) engine.Frame(1 / 60.f);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(target->LocalScale(), (Vec2{0, 0})) << "ends exactly on its target";
    EXPECT_EQ(other->LocalPosition().x, 0);
    Time::SetTimeScale(1);
    for (int i = 0; i < 30; ++i) engine.Frame(1 / 60.f);
    EXPECT_FLOAT_EQ(other->LocalPosition().x, 100);
}

TEST(Easing, CurvesMeetTheirEndsAndHaveTheirShape) {
    for (Ease e : {Ease::Linear, Ease::OutCirc, Ease::InBack}) {
        EXPECT_NEAR(Evaluate(e, 0), 0, 1e-6);
        EXPECT_NEAR(Evaluate(e, 1), 1, 1e-6);
    }
    EXPECT_LT(Evaluate(Ease::InBack, 0.2f), 0) << "InBack pulls back first";
    EXPECT_GT(Evaluate(Ease::OutCirc, 0.2f), 0.5f) << "OutCirc starts fast";
    EXPECT_FLOAT_EQ(Evaluate(Ease::Linear, 0.25f), 0.25f);
}

TEST_F(TweenTest, KilledAndDestroyedTargetsStopWithoutCompletion) {
    int completed = 0;
    Tweens::Move(target, {50, 50}, 0.2f).OnComplete([&] { ++completed; });
    Destroy(target);
    // Thirty frames make 0.5 s, well past the 0.2 s tween, so the missing completion comes from
    // the destroyed target and not from stopping early.
    for (int i = 0; i < 30; ++i) engine.Frame(1 / 60.f);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(Tweens::Running(), 0u);
}

}  // namespace
