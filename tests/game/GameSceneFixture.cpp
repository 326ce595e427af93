/*
 * Boots the game scene for a test, then lets the test act on it through buttons and the pointer
 * and read back what is shown. Boot has to run first, because it sets harness_ and gc_, which the
 * readers and input helpers use unchecked. The input helpers that call the engine directly step
 * one frame afterwards, so a test can read the result at once. Points are passed around as pixels
 * from the top-left, so the result of ScreenOf can go straight into Hold, MoveTo or DragFromTo.
 */
#include "GameSceneFixture.h"

#include "boot/Player.h"
#include "engine/physics/Physics2D.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/render/Graphic.h"
#include "engine/time/Time.h"
#include "engine/ui/Input.h"

namespace game_test {

void GameSceneTest::Boot(BootOptions options) {
    testing_support::HarnessOptions h;
    h.scene = "04.Game";
    h.seedPrefs = [options](engine::PrefsStore& store) {
        store.SetInt("GameMode", options.mode);
        store.SetInt("Language", options.language);
        store.SetInt("Tutorial", 0);
    };
    // The new harness is built before the assignment destroys an old one, so a test that boots
    // repeatedly calls TearDown in between.
    harness_ = std::make_unique<testing_support::GameHarness>(h);
    harness_->Frames(2);
    gc_ = pelora::GameController::Instance;
    ASSERT_NE(gc_, nullptr) << "the game scene has no editor controller";
}

// The time scale is static and outlives the harness, so it is put back for the next test. A second
// call is harmless: resetting an empty pointer does nothing.
void GameSceneTest::TearDown() {
    harness_.reset();
    engine::Time::SetTimeScale(1);
}

std::string GameSceneTest::SpriteOf(const std::string& object) {
    auto* image = H().Object(object).GetComponent<engine::Image>();
    return image && image->sprite ? image->sprite->name : std::string();
}

std::string GameSceneTest::AnimationOf(const std::string& object) {
    auto* animator = H().Object(object).GetComponent<engine::SpriteAnimator>();
    return animator ? animator->AnimationName() : std::string();
}

std::string GameSceneTest::CodeOf(int category, int row) const {
    const auto* r = gc_->Row(category, row);
    return r ? r->sCode : std::string();
}

int GameSceneTest::FindRow(int category, const std::function<bool(const std::string&)>& pred) const {
    const auto& rows = gc_->LD_Data[category].Llist;
    for (size_t i = 0; i < rows.size(); ++i)
        if (pred(rows[i].sCode)) return static_cast<int>(i);
    return -1;
}

// The tab is changed only when another category is open, since a tab change clears the undo and
// redo entries. PickItem(12, 3) calls OnClickCategory(12) if needed, then presses "Item12_3";
// PickItem(20, 7) ends in OnClickMultiItems(7).
void GameSceneTest::PickItem(int category, int number) {
    // Tabs 0-6 and the first row of items are in view without scrolling; the others are reached by the
    // handler their button calls.
    if (Gc().iCategory != category) {
        if (category <= 6)
            H().Press("Img_Category" + std::to_string(category));
        else
            Gc().OnClickCategory(category);
    }
    if (number < 5) {
        H().Press("Item" + std::to_string(category) + "_" + std::to_string(number));
    } else if (category >= 17 && category <= 21) {
        Gc().OnClickMultiItems(number);
    } else {
        Gc().OnClickItem(number);
    }
    H().Frames(1);
}

void GameSceneTest::Hold(engine::Vec2 screen) {
    const engine::Vec2 p = engine::Input::ScreenToCanvas(screen.x, screen.y);
    // Moving first makes the press land at p and not at the pointer's previous place. The pointer
    // stays down until Release.
    engine::Input::PointerMove(p);
    engine::Input::PointerDown(p);
    H().Frames(1);
}

void GameSceneTest::MoveTo(engine::Vec2 screen) {
    engine::Input::PointerMove(engine::Input::ScreenToCanvas(screen.x, screen.y));
    H().Frames(1);
}

void GameSceneTest::Release() {
    engine::Input::PointerUp();
    H().Frames(1);
}

void GameSceneTest::DragFromTo(engine::Vec2 from, engine::Vec2 to, int steps) {
    H().Player().Drag(from.x, from.y, to.x, to.y, steps);
}

engine::Vec2 GameSceneTest::ScreenOf(const engine::GameObject& object) {
    auto* collider = object.GetComponent<engine::BoxCollider2D>();
    const engine::Vec2 c = collider ? collider->WorldBounds().Center() : object.WorldRect().Center();
    // Turns a centre-origin, y-up point into a top-left, y-down one: a centre at (-130, 50) lies
    // 130 left of the canvas middle and 50 above it.
    return {c.x + engine::Input::kCanvasWidth / 2, engine::Input::kCanvasHeight / 2 - c.y};
}

engine::Vec2 GameSceneTest::TrashPoint() {
    return boot::Player::ScreenCentre(H().Object("GO_TrashArea"));
}

}  // namespace game_test
