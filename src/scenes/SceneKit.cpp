/*
 * Gives the scene builders a canvas of 720 by 1280 units and pictures placed on it by sprite name.
 */
#include "scenes/SceneKit.h"

#include "app/LayoutKit.h"
#include "engine/core/Scene.h"
#include "engine/render/Graphic.h"
#include "engine/resources/Resources.h"

namespace scenes {

using engine::GameObject;

GameObject* AddCanvas(engine::Scene& scene, const std::string& backgroundSprite) {
    GameObject* canvas = scene.CreateObject("Canvas", engine::RenderLayer::Overlay);
    canvas->SetSize(720, 1280);
    // An empty name, the default, leaves the canvas without a background object.
    if (!backgroundSprite.empty()) {
        GameObject* back = pelora::kit::Object(canvas, "Img_Background", {0, 0}, {720, 1280});
        // The backdrop is only decoration, so it does not take part in pointer hits.
        pelora::kit::AddImage(back, engine::Resources::LoadSprite(backgroundSprite))->raycastTarget = false;
    }
    return canvas;
}

GameObject* AddPicture(GameObject* parent, const std::string& name, const std::string& sprite,
                       engine::Vec2 position) {
    GameObject* o = pelora::kit::Object(parent, name, position);
    auto* image = pelora::kit::AddImage(o, engine::Resources::LoadSprite(sprite));
    // No size was given to the object, so the sprite decides it.
    image->SetNativeSize();
    return o;
}

}  // namespace scenes
