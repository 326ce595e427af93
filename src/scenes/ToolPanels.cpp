#include "scenes/ToolPanels.h"

#include "app/LayoutKit.h"
#include "app/LocalisedText.h"
#include "app/StartUI.h"
#include "dialogs/InfoTexts.h"
#include "engine/core/Scene.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/Graphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEvents.h"
#include "items/UiSprites.h"
#include "publisher/tool/DebugElements.h"
#include "publisher/tool/DebugPanel.h"
#include "publisher/tool/ExitPanel.h"
#include "publisher/tool/FPS.h"
#include "publisher/tool/KvUIManager.h"
#include "publisher/tool/Toggle.h"
#include "publisher/tool/YuansHTPanel.h"

namespace scenes {

namespace kit = pelora::kit;
namespace ui = items::ui;
using engine::GameObject;

namespace {

// A hidden full-screen panel: a dimmed backdrop that takes every press, and its window.
GameObject* PanelWithWindow(GameObject* root, const std::string& name, engine::Vec2 windowSize,
                            GameObject*& window) {
    GameObject* panel = kit::Object(root, name, {0, 0}, {720, 1280});
    kit::AddImage(panel, nullptr, engine::Color{0.12f, 0.06f, 0.12f, 0.55f});
    panel->AddComponent<engine::CanvasGroup>();
    window = kit::Object(panel, name + ".GO_Window", {0, 40}, windowSize);
    kit::AddImage(window, kit::UISprite(ui::kWindowPanel))->type = engine::ImageType::Sliced;
    // A tap on the window or its labels stays there: only the dimmed area around it is the panel's
    // background, whose tap some panels answer by closing.
    auto* keep = window->AddComponent<engine::PointerEvents>();
    keep->onPointerDown = keep->onPointerClick = [](engine::PointerEventData&) {};
    panel->SetActive(false);
    return panel;
}

engine::Button* ImageButton(GameObject* parent, const std::string& name, engine::Vec2 position,
                            engine::Vec2 size, int sprite) {
    GameObject* o = kit::Object(parent, name, position, size);
    kit::AddImage(o, kit::UISprite(sprite));
    return o->AddComponent<engine::Button>();
}

KVTOOL::ExitPanel* BuildExitPanel(GameObject* root) {
    GameObject* window = nullptr;
    GameObject* panel = PanelWithWindow(root, "ExitPanel", {600, 420}, window);
    auto* exit = panel->AddComponent<KVTOOL::ExitPanel>();

    // The same question the editor's exit entry asks: quitting loses what was not saved.
    GameObject* question = kit::Object(window, "Txt_ExitQuestion", {0, 50}, {560, 220});
    kit::AddText(question, "", 28)->bestFit = true;
    auto* wording = question->AddComponent<pelora::LocalisedText>();
    const pelora::Wordings& words = pelora::info_texts::kWarningExit;
    wording->korean = words.korean;
    wording->japanese = words.japanese;
    wording->fallback = words.fallback;

    exit->ButExit = ImageButton(window, "ButExit", {-120, -120}, {200, 90}, ui::kOk);
    exit->ButContinue = ImageButton(window, "ButContinue", {120, -120}, {200, 90}, ui::kCancel);
    exit->ButClose = ImageButton(window, "ButClose", {250, 160}, {80, 80}, ui::kClose);
    return exit;
}

KVTOOL::DebugPanel* BuildDebugPanel(GameObject* root) {
    GameObject* window = nullptr;
    GameObject* panel = PanelWithWindow(root, "DebugPanel", {520, 260}, window);
    auto* debug = panel->AddComponent<KVTOOL::DebugPanel>();
    auto* setPanel = panel->AddComponent<KVTOOL::EditorSetPanel>();

    // A tester's panel: the switch is labelled with the preference it writes.
    kit::AddText(kit::Object(window, "Txt_DebugVideo", {-80, -10}, {280, 60}), "DEBUGVIDEO", 30);
    GameObject* toggle = kit::Object(window, "adToggle", {150, -10}, {120, 64});
    kit::AddImage(toggle, nullptr, engine::Color{1, 1, 1, 0});
    auto* adToggle = toggle->AddComponent<KVTOOL::Toggle>();
    adToggle->graphicOn = kit::Object(toggle, "adToggle.On", {0, 0}, {120, 64});
    kit::AddImage(adToggle->graphicOn, kit::UISprite(ui::kToggleOn))->raycastTarget = false;
    adToggle->graphicOff = kit::Object(toggle, "adToggle.Off", {0, 0}, {120, 64});
    kit::AddImage(adToggle->graphicOff, kit::UISprite(ui::kToggleOff))->raycastTarget = false;
    debug->adToggle = adToggle;

    kit::ImageButton(window, "EditorSetPanel.Hide", {210, 80}, {72, 72}, kit::UISprite(ui::kClose),
                     [setPanel] { setPanel->Hide(); });
    return debug;
}

void BuildFps(GameObject* root) {
    GameObject* holder = kit::Object(root, "FPS", {0, 0});
    auto* fps = holder->AddComponent<KVTOOL::FPS>();
    GameObject* text = kit::Object(holder, "FpsText", {-300, 628}, {110, 36});
    fps->FpsText =
        kit::AddText(text, "", 24, engine::Color::FromBytes(0x2E, 0x9E, 0x4E), engine::TextAlign::MiddleLeft);
}

void BuildManager(GameObject& root) {
    root.SetSize(720, 1280);
    auto* manager = root.AddComponent<KVTOOL::KvUIManager>();
    manager->_uibase = {BuildExitPanel(&root), BuildDebugPanel(&root)};
    BuildFps(&root);
}

// The native-advert panel: empty layout elements (the publisher draws into their rectangles, the game draws
// nothing there). "load_msg" runs along an edge of the screen, below everything the windows show; the video
// of the main menu sits on the right of the stage, between the title and the play button and right of the
// review prompt's buttons: the publisher takes the touches where it draws, so it covers no button of the
// menu nor of the review prompt, which opens over the menu with the video still shown.
void BuildNativeAdPanel(GameObject& root) {
    root.SetSize(720, 1280);
    auto* panel = root.AddComponent<KVTOOL::YuansHTPanel>();
    auto yuans = [panel](KVTOOL::YUANSTYPE type) -> GameObject*& {
        return panel->Yuans[static_cast<size_t>(type)];
    };
    yuans(KVTOOL::YUANSTYPE::UP) = kit::Object(&root, "Yuans.UP", {0, 590}, {720, 100});
    yuans(KVTOOL::YUANSTYPE::DOWN) = kit::Object(&root, "Yuans.DOWN", {0, -590}, {720, 100});
    yuans(KVTOOL::YUANSTYPE::LEFT) = kit::Object(&root, "Yuans.LEFT", {-310, 0}, {100, 1000});
    yuans(KVTOOL::YUANSTYPE::RIGHT) = kit::Object(&root, "Yuans.RIGHT", {310, 0}, {100, 1000});
    panel->Ht = {kit::Object(&root, "Ht0", {260, -130}, {180, 180})};
    panel->htType = 0;
}

}  // namespace

void RegisterToolPanels() {
    engine::Prefabs::Register(pelora::StartUI::kManagerTemplate, BuildManager);
    engine::Prefabs::Register(pelora::StartUI::kNativeAdTemplate, BuildNativeAdPanel);
}

}  // namespace scenes
