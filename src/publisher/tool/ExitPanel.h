#pragma once

#include "publisher/tool/UIBase.h"

namespace engine {
class Button;
}

namespace KVTOOL {

// The question before quitting that the back key opens: exit quits the application, continue and close
// dismiss the panel, and the next back press asks again. A tap on the background does nothing. While it is
// up the bottom native advert is open and the main menu's video advert is hidden.
class ExitPanel : public UIBase {
public:
    engine::Button* ButExit = nullptr;
    engine::Button* ButContinue = nullptr;
    engine::Button* ButClose = nullptr;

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
