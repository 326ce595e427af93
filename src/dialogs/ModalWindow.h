#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"

namespace pelora {

// The look every modal window opens with: a close leaves the window scaled to zero and transparent, so
// showing it again brings back full size and full opacity (and stops a close still running).
void RestoreWindowLook(engine::GameObject* window);

// The common close of a modal window: a 0.4 s scale to zero (ease-in-back) and, at the same time, a linear
// fade of the window's image, both on real time because the opener may have stopped the game clock; `done`
// runs when the fade completes (at once when there is no window).
void PlayWindowClose(engine::GameObject* window, std::function<void()> done);

inline constexpr float kWindowCloseSeconds = 0.4f;

namespace kit {
class DestroyNotice;
}

// Shows its backdrop while the window it sits on is shown, and hides it with the window. The backdrop and
// the window forget each other when either goes first.
class BackdropFollower : public engine::Component {
public:
    ~BackdropFollower() override;
    void Follow(engine::GameObject* backdrop);
    engine::GameObject* Backdrop() const { return backdrop_; }

    void OnEnable() override;
    void OnDisable() override;

private:
    engine::GameObject* backdrop_ = nullptr;
    kit::DestroyNotice* notice_ = nullptr;  // on the backdrop, telling this follower it is gone
};

// Every modal window's backdrop: a dimmed image over the whole canvas, placed just before the window among
// its siblings, that takes every press, so nothing behind an open window reacts (not the editor's buttons,
// not the figures). It is a sibling rather than a child, so the window's closing animation does not shrink
// it; it is shown and hidden with the window.
engine::GameObject* AddBackdrop(engine::GameObject* window, const std::string& name, float dim = 0.55f);

}  // namespace pelora
