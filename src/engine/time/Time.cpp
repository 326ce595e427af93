#include "engine/time/Time.h"

#include <algorithm>

namespace engine {

void Time::BeginFrame(float realSeconds) {
    realSeconds = std::max(0.0f, realSeconds);
    unscaledDeltaTime_ = realSeconds;
    realTime_ += realSeconds;
    deltaTime_ = std::min(realSeconds, MaximumDeltaTime) * timeScale_;
    gameTime_ += deltaTime_;
    ++frameCount_;
}

void Time::Reset() {
    deltaTime_ = unscaledDeltaTime_ = 0;
    gameTime_ = realTime_ = 0;
    timeScale_ = 1;
    frameCount_ = 0;
    targetFrameRate_ = 60;
    vsync_ = true;
}

}  // namespace engine
