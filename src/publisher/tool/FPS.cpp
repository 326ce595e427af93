/*
 * Counts frames over at least one second of unscaled time and writes the average as text.
 */
#include "publisher/tool/FPS.h"

#include <string>

#include "engine/render/Graphic.h"
#include "engine/time/Time.h"
#include "publisher/tool/CallActivity.h"

namespace KVTOOL {

void FPS::Start() {
    if (FpsText && !CallActivity::DebugMenu()) FpsText->gameObject()->SetActive(false);
}

void FPS::Update() {
    time += engine::Time::UnscaledDeltaTime();
    ++frameCount;
    // Past this check the divisor is at least 1. For example, 90 frames in 1.5 s show 60.
    if (time < 1) return;
    if (FpsText) FpsText->text = std::to_string(static_cast<int>(static_cast<float>(frameCount) / time));
    time = 0;
    frameCount = 0;
}

}  // namespace KVTOOL
