#pragma once

#include "app/AudioType.h"
#include "engine/core/Component.h"

namespace engine {
class AudioSource;
}

namespace pelora {

// One sound of the registry: its type and the audio player on its own object (looked up on first use).
class AudioItem : public engine::Component {
public:
    AudioType M_audioType = AudioType::BGM;

    engine::AudioSource* Audio();

private:
    engine::AudioSource* _audio = nullptr;
};

}  // namespace pelora
