#pragma once

namespace engine {

class Engine;

// The SDL input backend (see SdlInput.cpp for what it covers).
class SdlInput {
public:
    // Adds the input step to the frame loop: each frame the SDL event queue is read and fed to Input.
    // SDL's video subsystem must be initialised.
    static void Install(Engine& engine);
};

}  // namespace engine
