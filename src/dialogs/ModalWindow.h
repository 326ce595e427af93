#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"

namespace pelora {

// The common close of a modal window that stopped game time: a 0.4 s scale to zero (ease-in-back) and fade
// of the window on real time, then the time scale back to 1, the window's popup flag cleared and the window
// hidden. Opening restores the window's look. The windows whose own controllers are still to come use it.
class ModalWindow : public engine::Component {
public:
    std::function<void()> clearPopupFlag;

    void OnEnable() override;
    void OnClickClose();
    void CallbackShowOff();

private:
    bool closing_ = false;
};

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
