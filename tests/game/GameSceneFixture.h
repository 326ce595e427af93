// A booted game in scene "04.Game" with the editor controller at hand, and small readers of what the
// figures show.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "editor/GameController.h"
#include "publisher/RecordingPublisher.h"
#include "support/GameHarness.h"

namespace game_test {

struct BootOptions {
    int mode = 0;
    int language = 0;
};

class GameSceneTest : public ::testing::Test {
protected:
    void Boot(BootOptions options = {});
    void TearDown() override;

    pelora::GameController& Gc() { return *gc_; }
    testing_support::GameHarness& H() { return *harness_; }

    // The sprite name an object's image shows ("" without one), and its animation's name.
    std::string SpriteOf(const std::string& object);
    std::string AnimationOf(const std::string& object);
    std::string CodeOf(int category, int row) const;
    // The first table row of a category whose code satisfies pred, or -1.
    int FindRow(int category, const std::function<bool(const std::string&)>& pred) const;
    // Presses the category's tab, then the item button, through the pointer.
    void PickItem(int category, int number);
    // The pointer by hand, in canvas pixels from the top-left: press, move (one frame), release.
    void Hold(engine::Vec2 screen);
    void MoveTo(engine::Vec2 screen);
    void Release();
    // Press at `from`, move to `to` in steps of one frame each, release: a drag through the real pointer
    // path.
    void DragFromTo(engine::Vec2 from, engine::Vec2 to, int steps = 12);
    // The centre of the object's collider, and of the trash zone, in canvas pixels from the top-left.
    engine::Vec2 ScreenOf(const engine::GameObject& object);
    engine::Vec2 TrashPoint();
    // Steps enough real time for a window's 0.4 s closing animation and its close step.
    void LetWindowClose() { H().Seconds(0.6); }

    std::unique_ptr<testing_support::GameHarness> harness_;
    pelora::GameController* gc_ = nullptr;
};

}  // namespace game_test
