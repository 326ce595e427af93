#include "app/LayoutKit.h"
#include "app/LoadingController.h"
#include "engine/core/Scene.h"
#include "engine/render/Graphic.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Slider.h"
#include "scenes/FlowScenes.h"
#include "scenes/SceneKit.h"

namespace scenes {

namespace kit = pelora::kit;

void BuildLoadingScene(engine::Scene& scene) {
    AddSingleton(scene);
    engine::GameObject* canvas = AddCanvas(scene, "UI/Loading/Background");
    auto* loading = canvas->AddComponent<pelora::LoadingController>();

    const engine::Vec2 barSize{520, 44};
    engine::GameObject* bar = kit::Object(canvas, "Sli_Loading", {0, -420}, barSize);
    auto* track = kit::AddImage(bar, engine::Resources::LoadSprite("UI/Loading/BarBack"));
    track->type = engine::ImageType::Sliced;
    // The fill runs inside the track's rim.
    engine::GameObject* area = kit::Object(bar, "Fill Area", {0, 0}, {barSize.x - 12, barSize.y - 12});
    engine::GameObject* fill = kit::Object(area, "Fill", {0, 0}, {0, barSize.y - 12});
    kit::AddImage(fill, engine::Resources::LoadSprite("UI/Loading/BarStripe"))->type =
        engine::ImageType::Sliced;
    auto* slider = bar->AddComponent<engine::Slider>();
    slider->fillRect = fill;
    slider->interactable = false;  // it shows progress; the player does not move it
    slider->SetValueWithoutNotify(0);
    loading->Sli_Loading = slider;
}

}  // namespace scenes
