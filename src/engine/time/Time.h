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
    static float DeltaTime() { return S().deltaTime; }
    static float UnscaledDeltaTime() { return S().unscaledDeltaTime; }
    static double GameTime() { return S().gameTime; }
    static double RealTime() { return S().realTime; }
    static float TimeScale() { return S().timeScale; }
    static void SetTimeScale(float scale) { S().timeScale = scale < 0 ? 0 : scale; }
    static uint64_t FrameCount() { return S().frameCount; }
    static int TargetFrameRate() { return S().targetFrameRate; }
    static void SetTargetFrameRate(int fps) { S().targetFrameRate = fps; }
    static bool VSync() { return S().vsync; }
    static void SetVSync(bool on) { S().vsync = on; }

    static constexpr float MaximumDeltaTime = 1.0f / 3.0f;

    // Frame loop: start a new frame that took realSeconds of real time.
    static void BeginFrame(float realSeconds);
    static void Reset();

private:
    // The clock's piece of the engine's services object.
    struct State {
        float deltaTime = 0;
        float unscaledDeltaTime = 0;
        double gameTime = 0;
        double realTime = 0;
        float timeScale = 1;
        uint64_t frameCount = 0;
        int targetFrameRate = 60;
        bool vsync = true;
    };
    static State& S();
};

}  // namespace engine
