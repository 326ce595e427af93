/*
 * Maps sound types to players and plays them on request. Awake settles which registry survives,
 * Start fills the map from the scene's item list and applies the stored BGM switch, and OpenAudio
 * looks the type up on each call. MonoAudio goes through the same static Instance, so a sound
 * requested before the surviving registry's Start finds an empty map and is only logged.
 */
#include "app/AudioManager.h"

#include <string>

#include "app/AudioItem.h"
#include "app/AudioSave.h"
#include "engine/Engine.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/log/Log.h"

namespace pelora {

engine::AudioSource* AudioItem::Audio() {
    if (!_audio) _audio = gameObject()->GetComponent<engine::AudioSource>();
    return _audio;
}

AudioManager::~AudioManager() {
    // A rejected copy is destroyed too and must not clear the pointer to the surviving registry.
    if (Instance == this) Instance = nullptr;
}

void AudioManager::Awake() {
    if (Instance && Instance != this) {
        // The registry of an earlier scene keeps its sounds and switches.
        duplicate_ = true;
        engine::Destroy(gameObject()->Root());
        return;
    }
    Instance = this;
    if (auto* engine = engine::Engine::Instance()) {
        engine::GameObject* root = gameObject()->Root();
        if (root->OwnerScene()) engine->Scenes().DontDestroyOnLoad(root);
    }
}

void AudioManager::Start() {
    if (duplicate_) return;
    for (AudioItem* item : m_audioSource) {
        if (!item) continue;
        if (audioSource.count(item->M_audioType)) {
            engine::Log::Error("AudioManager: sound " + std::string(AudioTypeName(item->M_audioType)) +
                               " registered twice; the first one is kept");
            continue;
        }
        // An item without a player stores null here, which still claims its type; OpenAudio checks
        // for that.
        audioSource[item->M_audioType] = item->Audio();
    }
    ApplyMuteSwitch();
}

void AudioManager::ApplyMuteSwitch() {
    // GetAudio returns true for on, hence the negation.
    engine::AudioListener::SetPause(!AudioSave::GetAudio(AudioType::BGM));
}

void AudioManager::OpenAudio(AudioType type) {
    auto it = audioSource.find(type);
    if (it == audioSource.end() || !it->second) {
        engine::Log::Error("AudioManager: no sound registered for " + std::string(AudioTypeName(type)));
        return;
    }
    // A switched-off sound stays silent.
    if (!AudioSave::GetAudio(type)) return;
    it->second->Play();
}

void MonoAudio::Start() {
    if (AudioManager::Instance) AudioManager::Instance->OpenAudio(m_audioType);
}

}  // namespace pelora
