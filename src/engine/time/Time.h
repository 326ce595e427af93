// time/: game time with a global time scale, unscaled (real) time and the frame count. Only the frame loop
// advances it, from the real clock (windowed) or a fixed step (headless and tests), never from the wall
// clock.
#pragma once

#include <cstdint>

namespace engine {

class Time {
public:
    // Seconds of game time since the last frame (real time times the time scale, clamped like the engine the
    // game was written for: a long frame counts at most MaximumDeltaTime of game time).
    static float DeltaTime() { return deltaTime_; }
    static float UnscaledDeltaTime() { return unscaledDeltaTime_; }
    static double GameTime() { return gameTime_; }
    static double RealTime() { return realTime_; }
    static float TimeScale() { return timeScale_; }
    static void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
    static uint64_t FrameCount() { return frameCount_; }
    static int TargetFrameRate() { return targetFrameRate_; }
    static void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }
    static bool VSync() { return vsync_; }
    static void SetVSync(bool on) { vsync_ = on; }

    static constexpr float MaximumDeltaTime = 1.0f / 3.0f;

    // Frame loop: start a new frame that took realSeconds of real time.
    static void BeginFrame(float realSeconds);
    static void Reset();

private:
    static inline float deltaTime_ = 0;
    static inline float unscaledDeltaTime_ = 0;
    static inline double gameTime_ = 0;
    static inline double realTime_ = 0;
    static inline float timeScale_ = 1;
    static inline uint64_t frameCount_ = 0;
    static inline int targetFrameRate_ = 60;
    static inline bool vsync_ = true;
};

}  // namespace engine
