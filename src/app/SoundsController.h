#pragma once

#include <array>

#include "engine/core/Component.h"

namespace engine {
class AudioSource;
class Scene;
}  // namespace engine

namespace pelora {

// The sound-effect player of a scene: five audio players on its own object, in the order click, game start,
// delete, warning, camera. All five play at the global listener volume (the sound-effect volume).
class SoundsController : public engine::Component {
public:
    enum Player { Click = 0, Game, Delete, Warning, Camera, PlayerCount };

    void Awake() override;
    void Start() override;

    void PlayClick() { Play(Click); }
    void PlayGame() { Play(Game); }
    void PlayDelete() { Play(Delete); }
    void PlayWarning() { Play(Warning); }
    void PlayCamera() { Play(Camera); }

    // The player at a position of the table above (nullptr when the object has fewer players).
    engine::AudioSource* PlayerAt(Player p) const { return players_[p]; }

private:
    void Collect();
    void Play(Player p);
    std::array<engine::AudioSource*, PlayerCount> players_{};
};

// Adds a scene's sound-effect player "SC_Sounds" with the pack's five effects in the table's order.
SoundsController* AddSoundsController(engine::Scene& scene);

}  // namespace pelora
