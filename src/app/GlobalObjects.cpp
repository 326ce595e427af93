#include "app/GlobalObjects.h"

#include "app/AudioItem.h"
#include "app/AudioManager.h"
#include "app/Singleton.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"

namespace pelora {

namespace {

// The registry's sounds: the pack's click for button clicks and its shutter for photos.
struct RegisteredSound {
    AudioType type;
    const char* clip;
};
constexpr RegisteredSound kRegisteredSounds[] = {
    {AudioType::CLICK_BTN, "Sounds/Click"},
    {AudioType::GAME_PHOTO, "Sounds/Camera"},
};

}  // namespace

void AddGlobalObjects(engine::Scene& scene) {
    engine::GameObject* state = scene.CreateObject("Singleton");
    state->AddComponent<engine::AudioSource>()->loop = true;
    state->AddComponent<Singleton>();

    // The items are assembled before the registry wakes, so a copy that removes itself takes them along.
    engine::GameObject* registry = scene.CreateObject("AudioManager");
    std::vector<AudioItem*> items;
    for (const RegisteredSound& sound : kRegisteredSounds) {
        engine::GameObject* o = scene.CreateObject(std::string(AudioTypeName(sound.type)));
        o->SetParent(registry);
        o->AddComponent<engine::AudioSource>()->clip = engine::AudioClip::LoadResource(sound.clip);
        auto* item = o->AddComponent<AudioItem>();
        item->M_audioType = sound.type;
        items.push_back(item);
    }
    registry->AddComponent<AudioManager>()->m_audioSource = std::move(items);
}

}  // namespace pelora
