/*
 * Builds the intro scene: the global objects and start-up object first, then a canvas whose
 * controller waits for the animation. The animation's event calls that controller, which works
 * with the loading text handed to it at the end.
 */
#include "app/AnimationEvent.h"
#include "app/GlobalObjects.h"
#include "app/IntroController.h"
#include "app/LayoutKit.h"
#include "app/StartUI.h"
#include "engine/core/Scene.h"
#include "engine/render/Graphic.h"
#include "engine/resources/Resources.h"
#include "scenes/FlowScenes.h"
#include "scenes/SceneKit.h"

namespace scenes {

namespace kit = pelora::kit;

void BuildIntroScene(engine::Scene& scene) {
    pelora::AddGlobalObjects(scene);
    scene.CreateObject("StartUI")->AddComponent<pelora::StartUI>();
    engine::GameObject* canvas = AddCanvas(scene, "UI/Intro/Background");
    auto* intro = canvas->AddComponent<pelora::IntroController>();

    engine::GameObject* animation = kit::Object(canvas, "Img_IntroAnimation", {0, 60}, {480, 480});
    // The image starts without a sprite; the animator beside it plays the frames.
    kit::AddImage(animation, nullptr)->raycastTarget = false;
    auto* animator = animation->AddComponent<engine::SpriteAnimator>();
    animator->Play(engine::Resources::LoadAnimation("UI/Intro/Intro"));
    // Captures a raw pointer, which relies on the controller's canvas being the parent of this
    // object.
    animation->AddComponent<pelora::AnimationEvent>()->function = [intro] { intro->CallbackShowLoading(); };

    engine::GameObject* loading = kit::Object(canvas, "GO_LoadingText", {0, -470}, {300, 60});
    kit::AddText(loading, "●", 30, engine::Color::FromBytes(0xE0, 0x60, 0x8F));
    loading->AddComponent<pelora::LoadingDots>();
    intro->GO_LoadingText = loading;
}

}  // namespace scenes
