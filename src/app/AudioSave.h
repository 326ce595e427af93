#pragma once

#include "app/AudioType.h"

namespace pelora {

// On/off switches of the registry's sounds, one integer preference per type under the type's name:
// 0 or absent is on, 1 is off.
class AudioSave {
public:
    static bool GetAudio(AudioType type);
    // Flips the switch of the type, then applies the BGM switch to the whole audio output.
    static void SetAudio(AudioType type);
};

}  // namespace pelora
