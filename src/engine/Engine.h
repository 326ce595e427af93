// The engine's services object and frame loop. It owns the scene manager and runs, once a frame:
//   time → background scene load → input → Start/Update → deferred tasks → tweens → LateUpdate → triggers →
//   destroyed objects removed → drawing → end-of-frame tasks → pending scene switch.
// Modules that need SDL (input, drawing, audio) plug their steps in as hooks, so this file never sees SDL.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Scene.h"

namespace engine {

enum class FramePhase { Input, AfterUpdate, Draw, EndOfFrame };

class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine* Instance() { return instance_; }

    SceneManager& Scenes() { return scenes_; }

    void AddHook(FramePhase phase, std::function<void()> hook);
    // Runs one frame that took realSeconds of real time.
    void Frame(float realSeconds);
    // The application goes to the background (true) or returns (false): every live component hears of it.
    void Pause(bool paused);
    bool QuitRequested() const { return quit_; }
    void RequestQuit() { quit_ = true; }

private:
    void RunHooks(FramePhase phase);
    void StepTasks(bool endOfFrame);

    SceneManager scenes_;
    std::vector<std::pair<FramePhase, std::function<void()>>> hooks_;
    bool quit_ = false;
    static inline Engine* instance_ = nullptr;
};

// Every live component of the running scenes, in drawing order.
std::vector<Component*> LiveComponents();

}  // namespace engine
