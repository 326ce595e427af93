#include "scenes/SceneKit.h"

#include "app/LayoutKit.h"
#include "dialogs/ModalWindow.h"
#include "engine/core/Scene.h"
#include "engine/render/Graphic.h"
#include "engine/resources/Resources.h"
#include "items/UiSprites.h"

namespace scenes {

using engine::GameObject;

GameObject* AddCanvas(engine::Scene& scene, const std::string& backgroundSprite) {
    GameObject* canvas = scene.CreateObject("Canvas", engine::RenderLayer::Overlay);
    canvas->SetSize(720, 1280);
    if (!backgroundSprite.empty()) {
        GameObject* back = pelora::kit::Object(canvas, "Img_Background", {0, 0}, {720, 1280});
        pelora::kit::AddImage(back, engine::Resources::LoadSprite(backgroundSprite))->raycastTarget = false;
    }
    return canvas;
}

GameObject* AddPicture(GameObject* parent, const std::string& name, const std::string& sprite,
                       engine::Vec2 position) {
    GameObject* o = pelora::kit::Object(parent, name, position);
    auto* image = pelora::kit::AddImage(o, engine::Resources::LoadSprite(sprite));
    image->SetNativeSize();
    return o;
}

GameObject* AddWindow(GameObject* canvas, const char* name, const char* title,
                      std::function<void()> clearFlag) {
    namespace ui = items::ui;
    namespace kit = pelora::kit;
    GameObject* window = kit::Object(canvas, name, {0, 60}, {620, 820});
    kit::AddImage(window, kit::UISprite(ui::kWindowPanel))->type = engine::ImageType::Sliced;
    pelora::AddBackdrop(window, std::string(name) + ".GO_Panel");
    kit::AddText(kit::Object(window, "Title", {0, 340}, {520, 80}), title, 40);
    auto* modal = window->AddComponent<pelora::ModalWindow>();
    modal->clearPopupFlag = std::move(clearFlag);
    kit::ImageButton(window, std::string(name) + ".OnClickClose", {250, 350}, {80, 80},
                     kit::UISprite(ui::kClose), [modal] { modal->OnClickClose(); });
    return window;
}

}  // namespace scenes
