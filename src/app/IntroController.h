#pragma once

#include "engine/core/Component.h"
#include "engine/tasks/Task.h"

namespace pelora {

class Singleton;

// The intro scene "01.Intro": starts the main theme, plays the intro animation and, when the animation's end
// event calls CallbackShowLoading, shows the loading text and loads the main menu in the background.
class IntroController : public engine::Component {
public:
    Singleton* singleton = nullptr;
    engine::GameObject* GO_LoadingText = nullptr;

    void Start() override;
    void CallbackShowLoading();

private:
    engine::Task ShowLoading();
    bool loading_ = false;
};

// The loading text's dots: one, two, three, again, on real time.
class LoadingDots : public engine::Component {
public:
    void OnEnable() override;
    void Update() override;

private:
    double elapsed_ = 0;
};

}  // namespace pelora
