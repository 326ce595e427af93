#pragma once

#include "engine/core/Component.h"

namespace engine {
class Scene;
class Text;
}  // namespace engine

namespace boot {

// Shows the platform's current toast (a short system message) near the bottom of the screen, above every
// scene, fading out in its last moments. It lives among the objects that survive scene changes.
class ToastView : public engine::Component {
public:
    engine::GameObject* GO_Toast = nullptr;
    engine::Text* Txt_Toast = nullptr;

    void Update() override;

    // Builds the toast object in the surviving scene.
    static ToastView* Create(engine::Scene& persistent);
};

}  // namespace boot
