#include "app/GlobalObjects.h"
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
    pelora::AddGlobalObjects(scene);
    engine::GameObject* canvas = AddCanvas(scene, "UI/Loading/Background");
    auto* loading = canvas->AddComponent<pelora::LoadingController>();

    const engine::Vec2 barSize{520, 44};
    engine::GameObject* bar = kit::Object(canvas, "Sli_Loading", {0, -420}, barSize);
    kit::AddImage(bar, engine::Resources::LoadSprite("UI/Loading/BarBack"));
    // The fill runs inside the track's rim.
    engine::GameObject* area = kit::Object(bar, "Fill Area", {0, 0}, {barSize.x - 12, barSize.y - 12});
    engine::GameObject* fill = kit::Object(area, "Fill", {0, 0}, {0, barSize.y - 12});
    // Candy stripes repeated at their own size along the fill.
    kit::AddImage(fill, engine::Resources::LoadSprite("UI/Loading/BarStripe"))->type =
        engine::ImageType::Tiled;
    // The rim lies over the fill and rounds off its square ends.
    engine::GameObject* rim = kit::Object(bar, "Img_BarFrame", {0, 0}, barSize);
    kit::AddImage(rim, engine::Resources::LoadSprite("UI/Loading/BarFrame"))->raycastTarget = false;
    auto* slider = bar->AddComponent<engine::Slider>();
    slider->fillRect = fill;
    slider->interactable = false;  // it shows progress; the player does not move it
    slider->SetValueWithoutNotify(0);
    loading->Sli_Loading = slider;
}

}  // namespace scenes
