/*
 * Finds the audio players on its own object and plays them by position. Collect fills the table in
 * component order, so the order in which AddSoundsController adds the clips has to match the
 * Player enum. A slot without a player stays null, and Play skips it silently.
 */
#include "app/SoundsController.h"

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"

namespace pelora {

void SoundsController::Awake() {
    Collect();
}

void SoundsController::Start() {
    // Collecting again picks up players added after Awake.
    Collect();
}

void SoundsController::Collect() {
    std::vector<engine::AudioSource*> found;
    for (auto& c : gameObject()->Components())
        if (auto* source = dynamic_cast<engine::AudioSource*>(c.get())) found.push_back(source);
    // Cleared first, so no pointer from an earlier pass outlives its player; players beyond the
    // fifth are left out.
    players_.fill(nullptr);
    for (size_t i = 0; i < players_.size() && i < found.size(); ++i) players_[i] = found[i];
    if (found.size() < players_.size())
        engine::Log::Warning("SoundsController: " + std::to_string(found.size()) +
                             " audio players on its object, five expected");
}

void SoundsController::Play(Player p) {
    engine::AudioSource* source = players_[p];
    if (!source) return;
    // Play restarts the clip from the beginning, also when it is still playing.
    source->Play();
}

SoundsController* AddSoundsController(engine::Scene& scene) {
    // The five effects, in the order of the sound-effect player's table.
    static constexpr const char* kEffects[] = {"Sounds/Click", "Sounds/Game", "Sounds/Delete",
                                               "Sounds/Warning", "Sounds/Camera"};
    engine::GameObject* o = scene.CreateObject("SC_Sounds");
    for (const char* path : kEffects)
        o->AddComponent<engine::AudioSource>()->clip = engine::AudioClip::LoadResource(path);
    // Added last: the five players are already on the object whenever Collect first runs.
    return o->AddComponent<SoundsController>();
}

}  // namespace pelora
