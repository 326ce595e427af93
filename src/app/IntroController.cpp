#include "app/IntroController.h"

#include <cmath>

#include "app/Singleton.h"
#include "engine/Engine.h"
#include "engine/render/Graphic.h"
#include "engine/time/Time.h"

namespace pelora {

void IntroController::Start() {
    singleton = Singleton::instance;
    if (singleton) singleton->PlayMusic();
    if (GO_LoadingText && GO_LoadingText->ActiveSelf()) GO_LoadingText->SetActive(false);
}

void IntroController::CallbackShowLoading() {
    if (loading_) return;  // the event fires once; a second call must not start a second load
    loading_ = true;
    StartCoroutine(ShowLoading());
}

engine::Task IntroController::ShowLoading() {
    if (GO_LoadingText) GO_LoadingText->SetActive(true);
    co_await engine::NextFrame();  // the loading text is on screen while the menu is built
    if (auto* engine = engine::Engine::Instance()) engine->Scenes().LoadSceneAsync("02.Main");
}

void LoadingDots::OnEnable() {
    elapsed_ = 0;
}

void LoadingDots::Update() {
    elapsed_ += engine::Time::UnscaledDeltaTime();
    auto* text = gameObject()->GetComponent<engine::Text>();
    if (!text) return;
    static constexpr const char* kDots[] = {"●", "● ●", "● ● ●"};
    text->text = kDots[static_cast<int>(std::fmod(elapsed_, 1.2) / 0.4) % 3];
}

}  // namespace pelora
