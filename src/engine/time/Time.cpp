/*
 * Advances a clock kept in the services object by one frame per call, counting real time in full
 * but clamping and then scaling game time.
 */
#include "engine/time/Time.h"

#include <algorithm>

#include "engine/Services.h"

namespace engine {

Time::State& Time::S() {
    return Services::Get().Of<State>(Services::Piece::Time);
}

void Time::BeginFrame(float realSeconds) {
    State& s = S();
    realSeconds = std::max(0.0f, realSeconds);
    s.unscaledDeltaTime = realSeconds;
    s.realTime += realSeconds;
    // The clamp comes before the scale: a 0.5 s frame at scale 0.5 gives about 0.167 s of game
    // time.
    s.deltaTime = std::min(realSeconds, MaximumDeltaTime) * s.timeScale;
    s.gameTime += s.deltaTime;
    ++s.frameCount;
}

void Time::Reset() {
    S() = State{};
}

}  // namespace engine
