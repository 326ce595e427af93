/*
 * Moves an animation's clock forward on each Update, turns the time into a frame index and puts
 * that frame's sprite into the Image on the same game object.
 */
#include <cmath>

#include "engine/render/Graphic.h"
#include "engine/time/Time.h"

namespace engine {

size_t SpriteAnimator::FrameIndex() const {
    if (!animation || animation->frames.empty() || animation->framesPerSecond <= 0) return 0;
    const auto n = animation->frames.size();
    // The remainder makes the animation loop: at 8 frames a second with 3 frames, a time of 0.5
    // gives 4, and 4 % 3 shows frame 1.
    return static_cast<size_t>(std::floor(time * animation->framesPerSecond)) % n;
}

void SpriteAnimator::Update() {
    if (!animation || animation->frames.empty()) return;
    time += Time::DeltaTime();
    // Wrap at the loop's length so the clock keeps its precision in long sessions.
    if (animation->framesPerSecond > 0) {
        const float loop = animation->frames.size() / animation->framesPerSecond;
        if (time >= loop) time = std::fmod(time, loop);
    }
    ApplyFrame();
}

void SpriteAnimator::ApplyFrame() {
    if (!animation || animation->frames.empty() || !gameObject()) return;
    Image* image = gameObject()->GetComponent<Image>();
    const SpritePtr& frame = animation->frames[FrameIndex()];
    if (image && frame && image->sprite != frame) image->sprite = frame;
}

}  // namespace engine
