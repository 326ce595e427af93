#include "app/AnimationEvent.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/render/Graphic.h"
#include "engine/time/Time.h"

namespace pelora {

void AnimationEvent::Update() {
    if (fired_) return;
    auto* animator = gameObject()->GetComponent<engine::SpriteAnimator>();
    if (!animator || !animator->animation || animator->animation->frames.empty() ||
        animator->animation->framesPerSecond <= 0) {
        // Nothing to play (a pack without the animation): what waits for its end must not wait for ever.
        engine::Log::Warning("AnimationEvent: \"" + gameObject()->Name() +
                             "\" has no animation to play; its event runs at once");
        fired_ = true;
        if (function) function();
        return;
    }
    const auto& animation = *animator->animation;
    const double length = static_cast<double>(animation.frames.size()) / animation.framesPerSecond;
    elapsed_ += engine::Time::DeltaTime();
    if (elapsed_ < length) return;
    fired_ = true;
    // Hold the last frame instead of starting the loop again.
    animator->SetEnabled(false);
    if (auto* image = gameObject()->GetComponent<engine::Image>()) image->sprite = animation.frames.back();
    if (function) function();
}

}  // namespace pelora
