#pragma once

#include <map>
#include <vector>

#include "app/AudioType.h"
#include "engine/core/Component.h"

namespace engine {
class AudioSource;
}

namespace pelora {

class AudioItem;

// The publisher tool layer's audio registry: plays a registered sound by type unless its switch is off, and
// applies the BGM switch, which pauses or resumes the whole audio output. Lives across scene changes once
// created; a copy in a later scene removes itself, as the global state does.
class AudioManager : public engine::Component {
public:
    static inline AudioManager* Instance = nullptr;

    std::vector<AudioItem*> m_audioSource;  // set in the scene; each type at most once
    std::map<AudioType, engine::AudioSource*> audioSource;

    ~AudioManager() override;
    void Awake() override;
    void Start() override;

    void OpenAudio(AudioType type);
    void SetAudioMute() { ApplyMuteSwitch(); }
    // Pauses the whole output while the BGM switch is off, resumes it while it is on.
    static void ApplyMuteSwitch();

private:
    bool duplicate_ = false;
};

// Plays its sound once when its scene starts.
class MonoAudio : public engine::Component {
public:
    AudioType m_audioType = AudioType::BGM;
    void Start() override;
};

}  // namespace pelora
