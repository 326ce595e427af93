/*
 * Runs value changes over time as a list of closures, each fed an eased progress once per update.
 * The starters read the current value, capture it with the goal and queue the tween; the next
 * update moves it into the running list and advances it by game or real time. Stopping a tween
 * only sets a flag, and the entry is removed at the end of an update, so callbacks can start or
 * kill tweens while the list is being walked. Both lists and the alpha hooks live in the services
 * object.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>

#include "engine/Services.h"
#include "engine/core/GameObject.h"

namespace engine {

namespace {
// The tweens' piece of the engine's services object: the running tweens, the ones started during this
// frame's update (they run from the next), and the hooks that read and write a fade's alpha.
struct TweenState {
    // Held by pointer so that a Tween keeps its address when the vectors grow or it moves from
    // incoming to running; the references handed to callers rely on this.
    std::vector<std::unique_ptr<Tween>> running;
    std::vector<std::unique_ptr<Tween>> incoming;
    Tweens::AlphaGetter getAlpha;
    Tweens::AlphaSetter setAlpha;
};
TweenState& S() {
    return Services::Get().Of<TweenState>(Services::Piece::Tweens);
}
std::vector<std::unique_ptr<Tween>>& List() {
    return S().running;
}
std::vector<std::unique_ptr<Tween>>& Incoming() {
    return S().incoming;
}
}  // namespace

float Evaluate(Ease ease, float t) {
    t = Clamp01(t);
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::OutCirc: {
            float u = t - 1;
            // Rises fast, then levels off: t = 0.5 gives u = -0.5 and sqrt(0.75), about 0.87.
            return std::sqrt(1 - u * u);
        }
        case Ease::InBack: {
            constexpr float s = 1.70158f;
            // Dips below zero before it rises: t = 0.5 gives 0.25 * (1.351 - 1.702), about -0.09,
            // while t = 1 gives exactly 1.
            return t * t * ((s + 1) * t - s);
        }
    }
    return t;
}

Tween& Tweens::Add(GameObject* target, float duration, std::function<void(float)> apply) {
    auto tw = std::make_unique<Tween>();
    tw->target_ = target;
    tw->duration_ = std::max(0.0f, duration);
    tw->apply_ = std::move(apply);
    Tween& ref = *tw;
    Incoming().push_back(std::move(tw));
    return ref;
}

Tween& Tweens::Move(GameObject* target, Vec2 to, float duration) {
    // The start is read here, when the tween is created, so a delay set afterwards does not make
    // it start from a later position.
    Vec3 from = target->LocalPosition();
    return Add(target, duration, [target, from, to](float e) {
        target->SetLocalPosition(
            Vec3{Lerp(from.x, to.x, e), Lerp(from.y, to.y, e), target->LocalPosition().z});
    });
}

Tween& Tweens::MoveX(GameObject* target, float to, float duration) {
    float from = target->LocalPosition().x;
    return Add(target, duration, [target, from, to](float e) {
        // Reads the position afresh and changes only x, so a MoveY on the same target can run at
        // the same time.
        Vec3 p = target->LocalPosition();
        p.x = Lerp(from, to, e);
        target->SetLocalPosition(p);
    });
}

Tween& Tweens::MoveY(GameObject* target, float to, float duration) {
    float from = target->LocalPosition().y;
    return Add(target, duration, [target, from, to](float e) {
        Vec3 p = target->LocalPosition();
        p.y = Lerp(from, to, e);
        target->SetLocalPosition(p);
    });
}

Tween& Tweens::Scale(GameObject* target, Vec2 to, float duration) {
    Vec2 from = target->LocalScale();
    return Add(target, duration, [target, from, to](float e) {
        target->SetLocalScale(Vec2{Lerp(from.x, to.x, e), Lerp(from.y, to.y, e)});
    });
}

Tween& Tweens::Fade(GameObject* target, float to, float duration) {
    // Stays 1 when no getter is installed or the getter leaves it untouched. Without a setter the
    // fade still runs its time and completes, but writes nothing.
    float from = 1;
    if (const auto& get = S().getAlpha) get(target, from);
    return Add(target, duration, [target, from, to](float e) {
        if (const auto& set = S().setAlpha) set(target, Lerp(from, to, e));
    });
}

Tween& Tweens::Value(GameObject* target, float from, float to, float duration,
                     std::function<void(float)> set) {
    return Add(target, duration, [from, to, set = std::move(set)](float e) { set(Lerp(from, to, e)); });
}

void Tweens::SetAlphaAccess(AlphaGetter get, AlphaSetter set) {
    S().getAlpha = std::move(get);
    S().setAlpha = std::move(set);
}

void Tweens::Kill(GameObject* target) {
    // Only marks the tweens, which keeps the list intact when a callback calls this during Update.
    for (auto& t : List())
        if (t->target_ == target) t->killed_ = true;
    for (auto& t : Incoming())
        if (t->target_ == target) t->killed_ = true;
}

size_t Tweens::Running() {
    size_t n = 0;
    for (auto& t : List()) n += t->IsActive();
    for (auto& t : Incoming()) n += t->IsActive();
    return n;
}

void Tweens::Update(float deltaTime, float unscaledDeltaTime) {
    auto& list = List();
    // Taken over before the loop, so the list does not grow while a reference into it is in use.
    for (auto& t : Incoming()) list.push_back(std::move(t));
    Incoming().clear();
    // Index loop: a completion callback may start new tweens (they land in Incoming).
    for (size_t i = 0; i < list.size(); ++i) {
        Tween& t = *list[i];
        if (!t.IsActive()) continue;
        // Checked before apply_, which may write through the target. A tween without a target
        // skips the check and runs on.
        if (t.target_ && t.target_->IsDestroyed()) {
            t.killed_ = true;
            continue;
        }
        float dt = t.unscaled_ ? unscaledDeltaTime : deltaTime;
        if (t.delay_ > 0) {
            t.delay_ -= dt;
            if (t.delay_ > 0) continue;
            // The time left over after the delay counts towards the tween: with 0.1 s of delay
            // left and a 0.25 s step, delay_ becomes -0.15 and the tween advances 0.15 s.
            dt = -t.delay_;
            t.delay_ = 0;
        }
        t.elapsed_ += dt;
        // A zero duration goes straight to the end value on its first step and avoids the
        // division.
        float progress = t.duration_ <= 0 ? 1 : t.elapsed_ / t.duration_;
        t.apply_(Evaluate(t.ease_, progress));
        if (progress >= 1) {
            t.finished_ = true;
            if (t.onComplete_) {
                // Moved out first, so the callback can set a new onComplete_ on this tween without
                // destroying the function that is running.
                auto fn = std::move(t.onComplete_);
                fn();
            }
        }
    }
    std::erase_if(list, [](const std::unique_ptr<Tween>& t) { return !t->IsActive(); });
}

void Tweens::Clear() {
    List().clear();
    Incoming().clear();
}

}  // namespace engine
