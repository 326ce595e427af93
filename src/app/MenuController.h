#pragma once

#include <functional>

#include "app/StoreLinks.h"
#include "engine/core/Component.h"
#include "engine/tasks/Task.h"

namespace pelora {

class Singleton;
class SoundsController;

// The main menu "02.Main": the title for the player's language, play (the game-start sound, half a second
// of game time, then the loading screen), the store links, the review and settings windows, and exit.
class MenuController : public engine::Component {
public:
    Singleton* singleton = nullptr;
    SoundsController* SC_Sounds = nullptr;
    engine::GameObject* GO_WindowReview = nullptr;
    engine::GameObject* GO_ButtonReview = nullptr;
    engine::GameObject* GO_ButtonOtherGames = nullptr;
    engine::GameObject* GO_TitleK = nullptr;
    engine::GameObject* GO_TitleJ = nullptr;
    engine::GameObject* GO_TitleE = nullptr;
    engine::GameObject* Settings = nullptr;
    StoreLinks links;
    // The vibration switch of the settings window (on unless the player switched it off).
    std::function<bool()> vibrationOn;

    void Start() override;

    // Shows the title image of the player's language and hides the other two: at the menu's start, and
    // again when the player picks another language in the menu's settings window.
    void ShowTitle();

    void OnClickPlay();
    void OnClickOtherGames();
    void OnClickAd();
    void OnClickWindowReview();
    void OnClickSetting();
    void OnClickExit();

private:
    engine::Task GoToLoading();
    void PlayClick();
    bool starting_ = false;
};

}  // namespace pelora
