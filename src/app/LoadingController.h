#pragma once

#include "engine/core/Component.h"
#include "engine/tasks/Task.h"

namespace engine {
class Slider;
}

namespace pelora {

// The loading screen "03.Loading": builds the editor scene in the background with its activation held
// back, shows the progress on the bar and lets the editor in once the load has come as far as a held load
// goes (0.9). The bar shows 1 exactly from that moment.
class LoadingController : public engine::Component {
public:
    static constexpr float kHeldProgress = 0.9f;

    engine::Slider* Sli_Loading = nullptr;

    void Start() override;

private:
    engine::Task LoadGame();
};

}  // namespace pelora
