// tween/: moves, scales, fades and anchored moves over time, with easing, completion callbacks and an
// unscaled-time option (windows close on real time while the game clock is stopped).
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class GameObject;

enum class Ease { Linear, OutCirc, InBack };

float Evaluate(Ease ease, float t);

// One running tween. Handles stay valid while the tween runs; Kill stops it without its completion call.
class Tween {
public:
    Tween& SetEase(Ease e) {
        ease_ = e;
        return *this;
    }
    Tween& SetUpdate(bool unscaledTime) {
        unscaled_ = unscaledTime;
        return *this;
    }
    Tween& SetDelay(float seconds) {
        delay_ = seconds;
        return *this;
    }
    Tween& OnComplete(std::function<void()> fn) {
        onComplete_ = std::move(fn);
        return *this;
    }
    void Kill() { killed_ = true; }
    bool IsActive() const { return !killed_ && !finished_; }
    GameObject* Target() const { return target_; }

private:
    friend class Tweens;
    GameObject* target_ = nullptr;
    float duration_ = 0, elapsed_ = 0, delay_ = 0;
    Ease ease_ = Ease::OutCirc;  // the tweening library's default curve is replaced per call
    bool unscaled_ = false, killed_ = false, finished_ = false;
    std::function<void(float eased)> apply_;
    std::function<void()> onComplete_;
};

// The tween runner. Every frame it advances each tween by game or real time; a tween whose target object is
// destroyed stops silently.
class Tweens {
public:
    static Tween& Move(GameObject* target, Vec2 to, float duration);  // local position x, y
    static Tween& MoveX(GameObject* target, float to, float duration);
    static Tween& MoveY(GameObject* target, float to, float duration);
    static Tween& Scale(GameObject* target, Vec2 to, float duration);  // local scale
    static Tween& Scale(GameObject* target, float to, float duration) {
        return Scale(target, Vec2{to, to}, duration);
    }
    // Fades the target's opacity group if it has one, else its image or text.
    static Tween& Fade(GameObject* target, float to, float duration);
    // A value tween with a setter of one's own.
    static Tween& Value(GameObject* target, float from, float to, float duration,
                        std::function<void(float)> set);

    // Kills every tween of the target.
    static void Kill(GameObject* target);
    static size_t Running();
    static void Update(float deltaTime, float unscaledDeltaTime);
    static void Clear();

    // Opacity hook: the render and ui modules teach the tween runner how to read and write opacity.
    using AlphaGetter = std::function<bool(GameObject*, float&)>;
    using AlphaSetter = std::function<bool(GameObject*, float)>;
    static void SetAlphaAccess(AlphaGetter get, AlphaSetter set);

private:
    static Tween& Add(GameObject* target, float duration, std::function<void(float)> apply);
};

}  // namespace engine
