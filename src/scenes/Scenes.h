// scenes/: the four scene builders. Each composes the windows and panels that the subsystems own.
#pragma once

namespace engine {
class SceneManager;
}

namespace scenes {

inline constexpr const char* kIntro = "01.Intro";
inline constexpr const char* kMain = "02.Main";
inline constexpr const char* kLoading = "03.Loading";
inline constexpr const char* kGame = "04.Game";

// Registers "01.Intro", "02.Main", "03.Loading" and "04.Game" with the scene manager, and the template of the
// panel manager ("UI/CXUIManager").
void RegisterScenes(engine::SceneManager& scenes);

}  // namespace scenes
