#pragma once

#include "engine/core/Component.h"

namespace engine {
class Image;
}

namespace pelora {

// Keeps a figure's face parts in place every frame: eyebrow and mouth at their own sprite's size at fixed
// points of the head, the face adornment at its own sprite's size. One per figure and one per preview
// figure of the save/load browser.
class SetProper : public engine::Component {
public:
    engine::Image* image_Eyebrow = nullptr;
    engine::GameObject* image_EyebrowTrf = nullptr;
    engine::Image* image_Mouth = nullptr;
    engine::GameObject* image_MouthTrf = nullptr;
    engine::Image* image_FaceAdorment = nullptr;
    engine::GameObject* image_FaceAdormentTrf = nullptr;

    static constexpr float kEyebrowY = 176, kMouthY = 123;

    void Update() override;
};

class LeftSetProper : public SetProper {};
class RightSetProper : public SetProper {};
class LeftSetProperSave : public SetProper {};
class RightSetProperSave : public SetProper {};

}  // namespace pelora
