#pragma once

#include "engine/core/Component.h"
#include "engine/tasks/Task.h"

namespace engine {
class Slider;
struct AsyncOperation;
}  // namespace engine

namespace pelora {

// The loading screen "03.Loading": builds the editor scene in the background with its activation held
// back, shows the progress on the bar and lets the editor in once the load has come as far as a held load
// goes (0.9) and, in a window, the editor's pictures are decoded. The bar shows 1 exactly from that moment.
class LoadingController : public engine::Component {
public:
    static constexpr float kHeldProgress = 0.9f;
    // The longest the screen waits, past the held point, for pictures decoded ahead.
    static constexpr double kPictureWaitSeconds = 3;

    engine::Slider* Sli_Loading = nullptr;

    void Start() override;
    // One frame of the loading screen: the bar follows the load; at or past the held point it shows 1 and the
    // scene may activate.
    static void ShowProgress(engine::AsyncOperation& load, engine::Slider* bar);

private:
    engine::Task LoadGame();
};

}  // namespace pelora
