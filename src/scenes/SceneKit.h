#pragma once

#include <string>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace scenes {

// What every scene builder starts with (besides app/GlobalObjects.h's `pelora::AddGlobalObjects` and
// app/SoundsController.h's `pelora::AddSoundsController`).

// The full-screen canvas of the overlay, optionally with a full-screen picture of the pack behind everything.
engine::GameObject* AddCanvas(engine::Scene& scene, const std::string& backgroundSprite = {});
// A picture of the pack at its native size.
engine::GameObject* AddPicture(engine::GameObject* parent, const std::string& name, const std::string& sprite,
                               engine::Vec2 position);

}  // namespace scenes
