/*
 * Gives modal windows a common opening look, closing animation and backdrop. A close shrinks and
 * fades the window and then calls back, and the opener restores the look before the next showing.
 * The backdrop is a separate object, so a follower component on the window switches it on and off
 * with the window.
 */
#include "dialogs/ModalWindow.h"

#include "app/LayoutKit.h"
#include "engine/render/Graphic.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"

namespace pelora {

void RestoreWindowLook(engine::GameObject* window) {
    if (!window) return;
    // Tweens go first, or a close still running would overwrite the scale and alpha set below.
    engine::Tweens::Kill(window);
    window->SetLocalScale(1);
    if (auto* image = window->GetComponent<engine::Image>()) image->SetAlpha(1);
}

void PlayWindowClose(engine::GameObject* window, std::function<void()> done) {
    if (!window) {
        if (done) done();
        return;
    }
    engine::Tweens::Scale(window, 0.0f, kWindowCloseSeconds).SetEase(engine::Ease::InBack).SetUpdate(true);
    // The callback hangs on the fade alone, so it runs once although two tweens of equal length
    // play.
    engine::Tweens::Fade(window, 0.0f, kWindowCloseSeconds)
        .SetEase(engine::Ease::Linear)
        .SetUpdate(true)
        .OnComplete(std::move(done));
}

// The notice's callback holds this follower's address, so it is emptied when the follower goes
// first.
BackdropFollower::~BackdropFollower() {
    if (notice_) notice_->fn = nullptr;
}

// Needs a non-null backdrop and is meant to be called once per follower, as only the latest notice
// is remembered and detached.
void BackdropFollower::Follow(engine::GameObject* backdrop) {
    backdrop_ = backdrop;
    notice_ = backdrop->AddComponent<kit::DestroyNotice>();
    notice_->fn = [this] {
        backdrop_ = nullptr;
        notice_ = nullptr;
    };
}

void BackdropFollower::OnEnable() {
    if (backdrop_) backdrop_->SetActive(true);
}

void BackdropFollower::OnDisable() {
    if (backdrop_) backdrop_->SetActive(false);
}

// The window must already have a parent with a non-zero scale. Dividing by that scale cancels it:
// under a parent scaled to 0.5 the backdrop is made twice the canvas size and so covers exactly
// the canvas.
engine::GameObject* AddBackdrop(engine::GameObject* window, const std::string& name, float dim) {
    engine::GameObject* parent = window->Parent();
    engine::GameObject* backdrop = kit::Object(parent, name, {0, 0});
    // The whole canvas, whatever the parent's place and scale.
    const engine::Vec2 scale = parent->WorldScale();
    backdrop->SetSize(engine::Renderer::CanvasWidth / scale.x, engine::Renderer::CanvasHeight / scale.y);
    backdrop->SetWorldPosition({0, 0});
    kit::AddImage(backdrop, nullptr, engine::Color{0.12f, 0.06f, 0.12f, dim});
    // Taking the window's own index puts the backdrop just before it, so it is drawn behind the
    // window.
    backdrop->SetSiblingIndex(window->SiblingIndex());
    backdrop->SetActive(false);  // the follower shows it when the window comes up
    window->AddComponent<BackdropFollower>()->Follow(backdrop);
    return backdrop;
}

}  // namespace pelora
