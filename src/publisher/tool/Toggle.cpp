/*
 * Holds an on/off state, flips it on click and keeps two optional pictures in step with it.
 */
#include "publisher/tool/Toggle.h"

#include "engine/core/GameObject.h"

namespace KVTOOL {

void Toggle::Awake() {
    onClick.AddListener([this] { SetIsOn(!isOn_); });
    ShowState();
}

void Toggle::SetIsOn(bool on) {
    // Setting the present value again tells no listener, so a listener may call SetIsOn with the
    // value it received without looping.
    if (on == isOn_) return;
    SetIsOnWithoutNotify(on);
    onValueChanged.Invoke(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn_ = on;
    ShowState();
}

void Toggle::ShowState() {
    if (graphicOn) graphicOn->SetActive(isOn_);
    if (graphicOff) graphicOff->SetActive(!isOn_);
}

}  // namespace KVTOOL
