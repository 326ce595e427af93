#include "app/LoadingController.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/ui/Slider.h"

namespace pelora {

void LoadingController::Start() {
    StartCoroutine(LoadGame());
}

engine::Task LoadingController::LoadGame() {
    auto* engine = engine::Engine::Instance();
    if (!engine) co_return;
    std::shared_ptr<engine::AsyncOperation> load = engine->Scenes().LoadSceneAsync("04.Game");
    if (!load) co_return;
    load->allowSceneActivation = false;
    while (!load->isDone) {
        const float progress = load->progress;
        // At or past the held point (a load may report a hair above 0.9, or jump over it): never wait for
        // an exact 0.9 that might not come.
        if (progress >= kHeldProgress) {
            if (Sli_Loading) Sli_Loading->SetValue(1);
            load->allowSceneActivation = true;
        } else if (Sli_Loading) {
            Sli_Loading->SetValue(std::clamp(progress / kHeldProgress, 0.0f, 1.0f));
        }
        co_await engine::NextFrame();
    }
}

}  // namespace pelora
