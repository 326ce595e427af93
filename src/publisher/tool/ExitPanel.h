#pragma once

#include <functional>

#include "publisher/tool/UIBase.h"

namespace engine {
class Button;
}

namespace KVTOOL {

// The question before quitting that the back key opens: exit quits the application, continue and close
// dismiss the panel, and the next back press asks again. A tap on the background does nothing.
class ExitPanel : public UIBase {
public:
    engine::Button* ButExit = nullptr;
    engine::Button* ButContinue = nullptr;
    engine::Button* ButClose = nullptr;
    // The advert moments of the panel (set by whoever builds it): after it has been shown and after it has
    // been hidden again.
    std::function<void()> onShown;
    std::function<void()> onHidden;

    void Start() override;
    void Show(std::any data = {}) override;
    void Hide() override;

    void OnExit();
    void OnContinue();
    void OnClose();

private:
    void Dismiss();
};

}  // namespace KVTOOL
