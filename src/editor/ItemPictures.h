// Small steps on scene objects that the editor, its figures and the save/load miniature share: showing,
// tinting, the picture an item shows, and moving an object among its siblings.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace pelora::pictures {

void Show(engine::GameObject* o, bool shown);
engine::Image* ImageOf(engine::GameObject* o);
void Tint(engine::GameObject* o, engine::Color c);
// The name of the object's current sprite, or empty.
std::string SpriteName(engine::GameObject* o);
bool HasAnimation(engine::GameObject* o);
void CopySize(engine::GameObject* from, engine::GameObject* to);
void SetDepth(engine::GameObject* o, float z);

// A still picture: no animation drives the object any more.
void ShowStill(engine::GameObject* o, engine::SpritePtr sprite);
// An animation drives the object's image; a missing animation leaves the image empty.
void ShowAnimated(engine::GameObject* o, engine::SpriteAnimationPtr animation);
// The still image or the animation at `path`, by position 4 of the item's code.
void ShowPicture(engine::GameObject* o, const std::string& path, bool animated);

// Moves `o` so that it lies directly after (or before) `ref` among their siblings; objects under different
// parents stay where they are.
void PlaceAfter(engine::GameObject* o, engine::GameObject* ref);
void PlaceBefore(engine::GameObject* o, engine::GameObject* ref);

}  // namespace pelora::pictures
