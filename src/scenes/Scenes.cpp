#include "scenes/Scenes.h"

#include "app/Singleton.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/render/Graphic.h"
#include "scenes/GameScene.h"

namespace scenes {
namespace {

// Every scene carries the global state object; the first one created lives on and later copies remove
// themselves, so any scene can be started directly.
void AddSingleton(engine::Scene& scene) {
    engine::GameObject* obj = scene.CreateObject("Singleton");
    obj->AddComponent<engine::AudioSource>()->loop = true;
    obj->AddComponent<pelora::Singleton>();
}

// A scene whose content has not been built yet: it says which scene it is.
void Placeholder(engine::Scene& scene, const char* name) {
    AddSingleton(scene);
    engine::GameObject* canvas = scene.CreateObject("Canvas", engine::RenderLayer::Overlay);
    canvas->SetSize(720, 1280);
    auto* bg = canvas->AddComponent<engine::Image>();
    bg->color = engine::Color::FromBytes(0xFB, 0xE9, 0xF0);
    engine::GameObject* label = scene.CreateObject("Txt_SceneName");
    label->SetParent(canvas);
    label->SetSize(680, 120);
    auto* text = label->AddComponent<engine::Text>();
    text->text = std::string("PeloraStory — ") + name;
    text->fontSize = 40;
    text->color = engine::Color::FromBytes(0x6A, 0x3D, 0x5A);
}

}  // namespace

void RegisterScenes(engine::SceneManager& scenes) {
    for (const char* name : {kIntro, kMain, kLoading})
        scenes.Register(name, [name](engine::Scene& s) { Placeholder(s, name); });
    scenes.Register(kGame, BuildGameScene);
}

}  // namespace scenes
