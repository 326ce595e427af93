/*
 * Ties each scene name to its builder function; registering only hands the functions over, and the
 * tool panel templates are registered first.
 */
#include "scenes/Scenes.h"

#include "engine/core/Scene.h"
#include "scenes/FlowScenes.h"
#include "scenes/GameScene.h"
#include "scenes/ToolPanels.h"

namespace scenes {

void RegisterScenes(engine::SceneManager& scenes) {
    RegisterToolPanels();
    scenes.Register(kIntro, BuildIntroScene);
    scenes.Register(kMain, BuildMainScene);
    scenes.Register(kLoading, BuildLoadingScene);
    scenes.Register(kGame, BuildGameScene);
}

}  // namespace scenes
