#pragma once

#include <string_view>

namespace engine {

class Engine;

// The SDL input backend (see SdlInput.cpp for what it covers).
class SdlInput {
public:
    // Adds the input step to the frame loop: each frame the SDL event queue is read and fed to Input.
    // SDL's video subsystem must be initialised.
    static void Install(Engine& engine);
    // Whether a key of this name can be pressed: the names this backend reports ("Return", "Escape",
    // "Backspace", "Left", "A", "F1", ...).
    static bool IsKeyName(std::string_view name);
};

}  // namespace engine
