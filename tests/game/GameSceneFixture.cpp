#include "GameSceneFixture.h"

#include "engine/prefs/PrefsStore.h"
#include "engine/render/Graphic.h"
#include "engine/time/Time.h"

namespace game_test {

void GameSceneTest::Boot(BootOptions options) {
    testing_support::HarnessOptions h;
    h.scene = "04.Game";
    h.seedPrefs = [options](engine::PrefsStore& store) {
        store.SetInt("GameMode", options.mode);
        store.SetInt("Language", options.language);
        store.SetInt("Tutorial", 0);
    };
    harness_ = std::make_unique<testing_support::GameHarness>(h);
    harness_->Frames(2);
    gc_ = pelora::GameController::Instance;
    ASSERT_NE(gc_, nullptr) << "the game scene has no editor controller";
}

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

}  // namespace game_test
