// The share control's icon and window: the screenshot in a frame, inside a fading group, pressed as a whole.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class Text;
}  // namespace engine

namespace capture {

class ScreenshotElement : public engine::Component {
public:
    engine::GameObject* m_rect = nullptr;  // its own object (null: set at wake-up)
    engine::CanvasGroup* parent = nullptr;
    engine::Button* button = nullptr;
    engine::Image* image = nullptr;
    engine::Text* text = nullptr;
    // The layout it was built with, kept the first time it is asked for: the window shrinks back to it. The
    // engine draws nothing rotated, so there is no rotation to keep.
    engine::Vec2 defaultPosition, defaultSizeDelta;

    void Awake() override;
    void KeepLayout();

private:
    bool kept_ = false;
};

}  // namespace capture
