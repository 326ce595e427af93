/*
 * Runs a small scene through the engine to check ray hits, trigger events and collider bounds. The
 * fixture registers and loads the scene and runs one frame; the tests then move, hide or destroy
 * its objects. Raycasts are read back directly, while trigger events reach the listener during
 * later frames, so a move must be followed by a frame before the log is read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/physics/Physics2D.h"
#include "engine/time/Time.h"

using namespace engine;

namespace {

// Sits beside the trigger's collider and keeps events in the order they arrive, so one comparison
// checks names, order and count. The exit handler reads the other object's name, which must still
// be readable then, even for a destroyed object.
struct TriggerLog : Component, TriggerListener {
    std::vector<std::string> events;
    void OnTriggerEnter2D(BoxCollider2D* other) override {
        events.push_back("enter " + other->gameObject()->Name());
    }
    void OnTriggerExit2D(BoxCollider2D* other) override {
        events.push_back("exit " + other->gameObject()->Name());
    }
};

class PhysicsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Time::Reset();
        engine.Scenes().Register("S", [](Scene& s) {
            // Drawing order: Back, Front, Late; depths put Late below Front.
            auto add = [&](const char* name, float z) {
                auto* o = s.CreateObject(name, RenderLayer::World);
                o->SetLocalPosition(Vec3{0, 0, z});
                o->AddComponent<BoxCollider2D>()->size = {100, 100};
                return o;
            };
            add("Back", 0);
            add("Front", 5);
            add("Late", 1);
            auto* trash = s.CreateObject("Trash", RenderLayer::World);
            trash->SetLocalPosition(Vec3{300, 0, 0});
            auto* box = trash->AddComponent<BoxCollider2D>();
            box->size = {80, 80};
            box->isTrigger = true;
            trash->AddComponent<TriggerLog>();
        });
        engine.Scenes().LoadScene("S");
        engine.Frame(0.016f);
    }
    Engine engine;
};

// The hits come in drawing order, whatever the depth values say: the last one is drawn on top, and that is
// the one the player presses.
TEST_F(PhysicsTest, RaycastOrdersHitsAsTheyAreDrawnWhateverTheirDepth) {
    auto hits = Physics2D::RaycastAll({10, 10});
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].gameObject()->Name(), "Back");
    EXPECT_EQ(hits[1].gameObject()->Name(), "Front");
    EXPECT_EQ(hits[2].gameObject()->Name(), "Late") << "drawn last, on top, though its depth is lower";
    EXPECT_TRUE(Physics2D::RaycastAll({1000, 1000}).empty());
    // An inactive object drops out of the hits, so the one drawn before it becomes the topmost.
    engine.Scenes().Find("Late")->SetActive(false);
    EXPECT_EQ(Physics2D::RaycastAll({10, 10}).back().gameObject()->Name(), "Front");
}

TEST_F(PhysicsTest, DraggingAcrossATriggerReportsOneEnterAndOneExit) {
    GameObject* item = engine.Scenes().Find("Front");
    auto* log = engine.Scenes().Find("Trash")->GetComponent<TriggerLog>();
    // The half widths are 50 and 40, so the boxes overlap while the centres are less than 90
    // apart. In steps of 20 that is x from 220 to 380: many overlapping frames, yet one enter.
    for (float x = 0; x <= 600; x += 20) {
        item->SetLocalPosition(x, 0);
        engine.Frame(0.016f);
    }
    EXPECT_EQ(log->events, (std::vector<std::string>{"enter Front", "exit Front"}));
}

TEST_F(PhysicsTest, SwitchingAnOverlappingObjectOffCountsAsAnExit) {
    GameObject* item = engine.Scenes().Find("Front");
    auto* log = engine.Scenes().Find("Trash")->GetComponent<TriggerLog>();
    item->SetLocalPosition(300, 0);
    engine.Frame(0.016f);
    // The enter was reported by the frame before; the exit has to come from the frame after the
    // object is destroyed.
    Destroy(item);
    engine.Frame(0.016f);
    EXPECT_EQ(log->events, (std::vector<std::string>{"enter Front", "exit Front"}));
}

TEST(BoxCollider, BoundsFollowScaleAndMirroredOffset) {
    Engine engine;
    engine.Scenes().Register("S", [](Scene& s) {
        auto* o = s.CreateObject("O");
        o->SetLocalPosition(100, 100);
        o->SetLocalScale(Vec2{-2, 2});
        auto* box = o->AddComponent<BoxCollider2D>();
        box->size = {10, 20};
        box->offset = {5, 0};
    });
    engine.Scenes().LoadScene("S");
    engine.Frame(0.016f);
    Rect r = engine.Scenes().Find("O")->GetComponent<BoxCollider2D>()->WorldBounds();
    EXPECT_FLOAT_EQ(r.x, 80);  // centre 100 - 10 (mirrored offset), width 20
    EXPECT_FLOAT_EQ(r.w, 20);
    // The mirroring scale of -2 still gives a positive width of 20, and the height is 20 × 2.
    EXPECT_FLOAT_EQ(r.h, 40);
}

}  // namespace
