#pragma once

namespace engine {

// The one listener: its volume scales every player that does not ignore it, and its pause holds the whole
// output (music included).
class AudioListener {
public:
    static void SetVolume(float volume);  // clamped to 0..1
    static float Volume();
    static void SetPause(bool paused);
    static bool Paused();
};

}  // namespace engine
