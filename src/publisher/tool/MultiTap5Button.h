#pragma once

#include "engine/ui/Button.h"

namespace KVTOOL {

// A hidden button that passes only every tenth tap, each within two seconds of real time of the previous
// one: the tenth runs the normal click and opens the publisher's debug dialog. A longer pause starts the
// count again.
class MultiTap5Button : public engine::Button {
public:
    static constexpr int RequiredTapCount = 10;
    static constexpr float ResetTime = 2.0f;

    float _lastTap = 0;
    int _tapCount = 0;

    void OnPointerClick(engine::PointerEventData& data) override;
};

}  // namespace KVTOOL
