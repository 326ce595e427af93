#include "scenes/GameScene.h"

#include "scenes/SceneKit.h"

#include "app/Singleton.h"
#include "app/SoundsController.h"
#include "dialogs/InfoController.h"
#include "dialogs/InfoWindow.h"
#include "editor/EditorScreen.h"
#include "editor/GameController.h"
#include "editor/ItemTemplates.h"
#include "editor/ModeWindow.h"
#include "engine/core/Scene.h"
#include "storage/browser/SaveLoadController.h"
#include "storage/browser/SaveLoadWindow.h"

namespace scenes {

using engine::GameObject;
using pelora::GameController;

namespace {

void Flag(bool pelora::Singleton::*flag) {
    if (pelora::Singleton::instance) pelora::Singleton::instance->*flag = false;
}

}  // namespace

void BuildGameScene(engine::Scene& scene) {
    AddSingleton(scene);
    pelora::RegisterItemTemplates();

    pelora::SoundsController* sounds = AddSounds(scene);
    pelora::EditorScreen screen = pelora::BuildEditorScreen(scene, sounds);
    GameController* gc = screen.controller;

    pelora::BuildModeWindow(screen.canvas, sounds, gc);
    gc->GO_WindowSetting = AddWindow(screen.canvas, "GO_WindowSetting", "Settings",
                                     [] { Flag(&pelora::Singleton::bShowSettingPopup); });
    gc->GO_WindowTutorial = AddWindow(screen.canvas, "GO_WindowTutorial", "Tutorial",
                                      [] { Flag(&pelora::Singleton::bShowTutorialPopup); });
    pelora::SaveLoadController* saveLoad = pelora::BuildSaveLoadWindow(screen.canvas, sounds, gc);
    gc->GO_SaveLoad = saveLoad->gameObject();

    pelora::InfoController* info = pelora::BuildInfoWindow(screen.canvas, sounds);
    info->GC_Controller = gc;
    info->SL_Controller = saveLoad;
    saveLoad->IC_Controller = info;
    gc->GO_WindowInfo = info->gameObject();
}

}  // namespace scenes
