#include "app/LoadingController.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/render/Renderer.h"
#include "engine/time/Time.h"
#include "engine/ui/Slider.h"
#include "publisher/tool/YuansHTPanel.h"

namespace pelora {

void LoadingController::Start() {
    // From the loading screen on, the main menu's video advert is hidden.
    KVTOOL::YuansHTPanel::SetHTState(false);
    StartCoroutine(LoadGame());
}

engine::Task LoadingController::LoadGame() {
    auto* engine = engine::Engine::Instance();
    if (!engine) co_return;
    std::shared_ptr<engine::AsyncOperation> load = engine->Scenes().LoadSceneAsync("04.Game");
    if (!load) co_return;
    load->allowSceneActivation = false;
    const double start = engine::Time::RealTime();
    while (!load->isDone) {
        ShowProgress(*load, Sli_Loading);
        // In a window the editor's pictures are decoded in the background while this screen shows: the editor
        // comes in once they are ready (or after a few seconds at most), so that its tabs open without a
        // wait.
        if (load->allowSceneActivation && engine::Renderer::PicturesWaiting() > 0 &&
            engine::Time::RealTime() - start < kPictureWaitSeconds)
            load->allowSceneActivation = false;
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
