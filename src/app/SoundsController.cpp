#include "app/SoundsController.h"

#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/log/Log.h"

namespace pelora {

void SoundsController::Awake() {
    Collect();
}

void SoundsController::Start() {
    Collect();
}

void SoundsController::Collect() {
    std::vector<engine::AudioSource*> found;
    for (auto& c : gameObject()->Components())
        if (auto* source = dynamic_cast<engine::AudioSource*>(c.get())) found.push_back(source);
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

}  // namespace pelora
