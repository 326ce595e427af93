#pragma once

#include <functional>

#include "engine/core/Component.h"

namespace pelora {

// An event placed on the frame animation of its own object: once the animation has played for its whole
// length (one pass of its frames, in game time), the last frame stays on screen and `function` runs once.
// Without an animation to play the event runs at its first frame.
class AnimationEvent : public engine::Component {
public:
    std::function<void()> function;

    void Update() override;
    bool Fired() const { return fired_; }

private:
    double elapsed_ = 0;
    bool fired_ = false;
};

}  // namespace pelora
