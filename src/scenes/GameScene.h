#pragma once

namespace engine {
class Scene;
}

namespace scenes {

// Builds "04.Game": the global state object, the sound-effect player, the editor's screen, the message
// window and the windows that later parts fill in (game mode, settings, tutorial, save/load).
void BuildGameScene(engine::Scene& scene);

}  // namespace scenes
