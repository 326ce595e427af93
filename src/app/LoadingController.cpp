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
        ShowProgress(*load, Sli_Loading);
        co_await engine::NextFrame();
    }
}

void LoadingController::ShowProgress(engine::AsyncOperation& load, engine::Slider* bar) {
    // At or past the held point: a load may report a hair above 0.9, or jump over it, and an exact 0.9 that
    // never comes would hold the loading screen for ever.
    if (load.progress >= kHeldProgress) {
        if (bar) bar->SetValue(1);
        load.allowSceneActivation = true;
    } else if (bar) {
        bar->SetValue(std::clamp(load.progress / kHeldProgress, 0.0f, 1.0f));
    }
}

}  // namespace pelora
