#include "scenes/GameScene.h"

#include "app/LayoutKit.h"
#include "app/Singleton.h"
#include "app/SoundsController.h"
#include "dialogs/InfoController.h"
#include "dialogs/InfoWindow.h"
#include "dialogs/ModalWindow.h"
#include "editor/EditorScreen.h"
#include "editor/GameController.h"
#include "editor/ItemTemplates.h"
#include "editor/ModeWindow.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/resources/Resources.h"
#include "items/UiSprites.h"
#include "storage/browser/SaveLoadController.h"
#include "storage/browser/SaveLoadWindow.h"

namespace scenes {

using engine::GameObject;
using pelora::GameController;

namespace {

// The five effects, in the order of the sound-effect player's table.
constexpr const char* kEffects[] = {"Sounds/Click", "Sounds/Game", "Sounds/Delete", "Sounds/Warning",
                                    "Sounds/Camera"};

pelora::SoundsController* AddSounds(engine::Scene& scene) {
    GameObject* o = scene.CreateObject("SC_Sounds");
    for (const char* path : kEffects) {
        auto* source = o->AddComponent<engine::AudioSource>();
        if (auto file = engine::Resources::AudioClipPath(path))
            source->clip = engine::AudioClip::Load(file->string());
    }
    return o->AddComponent<pelora::SoundsController>();
}

// A window whose controller a later part brings: a titled panel with a close button, hidden at start.
GameObject* AddWindow(GameObject* canvas, const char* name, const char* title,
                      std::function<void()> clearFlag) {
    namespace ui = items::ui;
    GameObject* window = pelora::kit::Object(canvas, name, {0, 60}, {620, 820});
    pelora::kit::AddImage(window, pelora::kit::UISprite(ui::kWindowPanel))->type = engine::ImageType::Sliced;
    pelora::AddBackdrop(window, std::string(name) + ".GO_Panel");
    pelora::kit::AddText(pelora::kit::Object(window, "Title", {0, 340}, {520, 80}), title, 40);
    auto* modal = window->AddComponent<pelora::ModalWindow>();
    modal->clearPopupFlag = std::move(clearFlag);
    pelora::kit::ImageButton(window, std::string(name) + ".OnClickClose", {250, 350}, {80, 80},
                             pelora::kit::UISprite(ui::kClose), [modal] { modal->OnClickClose(); });
    return window;
}

void Flag(bool pelora::Singleton::*flag) {
    if (pelora::Singleton::instance) pelora::Singleton::instance->*flag = false;
}

}  // namespace

void BuildGameScene(engine::Scene& scene) {
    GameObject* state = scene.CreateObject("Singleton");
    state->AddComponent<engine::AudioSource>()->loop = true;
    state->AddComponent<pelora::Singleton>();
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
