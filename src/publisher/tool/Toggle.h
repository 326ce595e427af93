#pragma once

#include "engine/ui/Button.h"

namespace KVTOOL {

// An on/off switch: each click flips it, shows the picture of its state and tells onValueChanged.
class Toggle : public engine::Button {
public:
    engine::GameObject* graphicOn = nullptr;
    engine::GameObject* graphicOff = nullptr;
    engine::Event<bool> onValueChanged;

    void Awake() override;
    bool IsOn() const { return isOn_; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

private:
    void ShowState();
    bool isOn_ = false;
};

}  // namespace KVTOOL
