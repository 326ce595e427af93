#pragma once

#include <functional>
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

// A window whose own controller comes with another part of the game: a titled panel with a close button,
// hidden at start; closing it clears its popup flag.
engine::GameObject* AddWindow(engine::GameObject* canvas, const char* name, const char* title,
                              std::function<void()> clearFlag);

}  // namespace scenes
