#pragma once

#include "engine/core/Component.h"

namespace engine {
class Button;
}

namespace pelora {

// The main menu's home panel: its debug button is there only when the debug menu is allowed and opens the
// debug panel of the panel manager.
class HomePanel : public engine::Component {
public:
    engine::Button* b_Debug = nullptr;

    void Start() override;
};

// The main menu's top bar: the publisher badge shows exactly while a trusted date is known (the network time
// service's answer), also when that answer arrives while the menu is up.
class MenuPanel : public engine::Component {
public:
    engine::GameObject* WingetBoosterVip = nullptr;

    void OnEnable() override;
    void Update() override;

private:
    void ShowBadge();
};

}  // namespace pelora
