#pragma once

namespace engine {

class Engine;

// What the window and the system tell the application about its life on screen.
enum class AppEvent {
    Close,      // the window's close button (or the system asks the application to end)
    FocusLost,  // another window took the keyboard focus
    FocusGained,
    Minimised,  // the window went to the task bar
    Restored,
    EnterBackground,  // a phone sends the application to the background
    EnterForeground,
};

// Turns window and application events into the engine's quit request and pause. The application counts as
// paused while its window is unfocused, minimised or in the background: every live component hears
// OnApplicationPause(true) once when that begins (the global state flushes the preference store there, so a
// change survives a later kill) and OnApplicationPause(false) once when it ends. The sound stops only while
// nothing of the game can be seen (minimised or in the background), not when another window is clicked.
class AppLifecycle {
public:
    explicit AppLifecycle(Engine& engine) : engine_(engine) {}

    void Handle(AppEvent event);
    bool Paused() const { return paused_; }

private:
    void Update();

    Engine& engine_;
    bool focused_ = true;
    bool minimised_ = false;
    bool background_ = false;
    bool paused_ = false;
    bool silenced_ = false;
};

}  // namespace engine
