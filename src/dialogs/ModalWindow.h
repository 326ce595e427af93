#pragma once

#include <functional>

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

}  // namespace pelora
