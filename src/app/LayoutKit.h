#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/render/Graphic.h"
#include "engine/render/Sprite.h"

namespace engine {
class Button;
}

namespace pelora::kit {

// Small builders that the window and screen builders of every subsystem share. Positions and sizes are in
// canvas units (origin at the parent's origin, y up).

engine::GameObject* Object(engine::GameObject* parent, const std::string& name, engine::Vec2 position,
                           engine::Vec2 size = {0, 0});
engine::Image* AddImage(engine::GameObject* o, engine::SpritePtr sprite,
                        engine::Color color = engine::Color::White());
engine::Text* AddText(engine::GameObject* o, const std::string& text, int fontSize,
                      engine::Color color = engine::Color::FromBytes(0x5A, 0x3A, 0x52),
                      engine::TextAlign align = engine::TextAlign::MiddleCenter);
// A button on an object with an image: pressing it runs `onClick`.
engine::Button* AddButton(engine::GameObject* o, std::function<void()> onClick);
// An image button in one step.
engine::GameObject* ImageButton(engine::GameObject* parent, const std::string& name, engine::Vec2 position,
                                engine::Vec2 size, engine::SpritePtr sprite, std::function<void()> onClick);

// Runs `fn` when its object is destroyed: a controller that refers to sibling objects forgets them, so a
// scene torn down in sibling order never reaches a freed object from the controller's disable step.
class DestroyNotice : public engine::Component {
public:
    std::function<void()> fn;
    // The destructor rather than OnDestroy: a component that never woke (its object hidden from the start)
    // hears no OnDestroy.
    ~DestroyNotice() override {
        if (fn) fn();
    }
};
void OnDestroyed(engine::GameObject* o, std::function<void()> fn);

// The sprite of "UI/UI" with the given index (its three-digit name).
engine::SpritePtr UISprite(int index);

}  // namespace pelora::kit
