/*
 * Trims the top of its object's rectangle once, at start, when the screen's height divided by its
 * width exceeds 16:9.
 */
#include "app/AutoFit.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/platform/CurrentPlatform.h"

namespace pelora {

void AutoFit::Start() {
    engine::Platform* platform = engine::CurrentPlatform();
    if (!platform || platform->ScreenWidth() <= 0) return;
    const float ratio =
        static_cast<float>(platform->ScreenHeight()) / static_cast<float>(platform->ScreenWidth());
    engine::Log::Info("AutoFit: screen ratio " + std::to_string(ratio));
    if (ratio <= 16.0f / 9.0f) return;
    engine::GameObject* o = gameObject();
    engine::Vec2 size = o->Size();
    engine::Vec3 position = o->LocalPosition();
    o->SetSize(size.x, size.y - kTopMargin);
    // For a rectangle centred on its position, height 1280 at y 0 becomes 1228 at y -26: the
    // bottom stays at -640, the top drops from 640 to 588.
    o->SetLocalPosition(engine::Vec3{position.x, position.y - kTopMargin / 2, position.z});
}

}  // namespace pelora
