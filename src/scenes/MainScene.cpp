/*
 * Builds the main menu as one canvas carrying the menu controller, with a home panel, a top bar,
 * the settings window and the review prompt beneath it. The helpers create the objects and store
 * in the controller those it has to reach later, while button presses run back into its methods.
 * The controller and the home panel component must therefore exist before the helpers run.
 */
#include "app/AutoFit.h"
#include "app/GlobalObjects.h"
#include "app/LayoutKit.h"
#include "app/MenuController.h"
#include "app/MenuPanels.h"
#include "app/SoundsController.h"
#include "dialogs/ReviewController.h"
#include "dialogs/ReviewWindow.h"
#include "dialogs/SettingController.h"
#include "dialogs/SettingWindow.h"
#include "engine/core/Scene.h"
#include "engine/render/Graphic.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "items/UiSprites.h"
#include "publisher/tool/DebugElements.h"
#include "publisher/tool/MultiTap5Button.h"
#include "scenes/FlowScenes.h"
#include "scenes/SceneKit.h"

#ifndef PELORA_VERSION
// Used when the build defines no version, so the label still has a text.
#define PELORA_VERSION "0.0.0"
#endif

namespace scenes {

namespace kit = pelora::kit;
namespace ui = items::ui;
using engine::GameObject;
using pelora::MenuController;

namespace {

// Binds a button to a method of the menu by member pointer. The press handler keeps the raw menu
// pointer, so the menu must live as long as the button.
GameObject* MenuButton(GameObject* parent, const std::string& name, engine::Vec2 position, engine::Vec2 size,
                       engine::SpritePtr sprite, void (MenuController::*handler)(), MenuController* menu) {
    return kit::ImageButton(parent, name, position, size, std::move(sprite),
                            [menu, handler] { (menu->*handler)(); });
}

// The top bar: the publisher badge at its right end; on tall screens it moves below the notch.
void AddTopBar(GameObject* canvas) {
    // Centred at 580 and 120 high, the bar spans 520 to 640 and so touches the top edge of the
    // 1280-high canvas.
    GameObject* bar = kit::Object(canvas, "MenuPanel", {0, 580}, {720, 120});
    bar->AddComponent<pelora::AutoFit>();
    auto* panel = bar->AddComponent<pelora::MenuPanel>();
    panel->WingetBoosterVip = AddPicture(bar, "WingetBoosterVip", "UI/Main/Badge", {280, -10});
}

// The three titles, one shown per language, under the hidden ten-tap button of the publisher's debug dialog.
void AddTitles(GameObject* home, MenuController* menu) {
    GameObject* taps = kit::Object(home, "MultiTap5Button", {0, 330}, {640, 300});
    kit::AddImage(taps, nullptr, engine::Color{1, 1, 1, 0});  // invisible, but it takes the taps
    taps->AddComponent<KVTOOL::MultiTap5Button>();
    menu->GO_TitleK = AddPicture(taps, "GO_TitleK", "UI/Main/TitleK", {0, 0});
    menu->GO_TitleJ = AddPicture(taps, "GO_TitleJ", "UI/Main/TitleJ", {0, 0});
    menu->GO_TitleE = AddPicture(taps, "GO_TitleE", "UI/Main/TitleE", {0, 0});
    // The pictures lie over the tap area as its children; with their own raycasts off they do not
    // take the taps meant for it.
    for (GameObject* title : {menu->GO_TitleK, menu->GO_TitleJ, menu->GO_TitleE})
        title->GetComponent<engine::Image>()->raycastTarget = false;
}

void AddButtons(GameObject* home, MenuController* menu) {
    auto play = engine::Resources::LoadSprite("UI/Main/Play");
    GameObject* playButton =
        MenuButton(home, "OnClickPlay", {0, -385}, {360, 160}, play, &MenuController::OnClickPlay, menu);
    // Without the sprite there is no native size to take, so the button keeps 360 by 160.
    if (play) playButton->GetComponent<engine::Image>()->SetNativeSize();
    MenuButton(home, "OnClickAd", {-272, 548}, {140, 140}, engine::Resources::LoadSprite("UI/Main/AdGame"),
               &MenuController::OnClickAd, menu);

    // The four buttons of the bottom row share this size and height. Their centres are 150 apart,
    // which leaves gaps of 38, and the row runs from -281 to 281 within the canvas half-width of
    // 360.
    const engine::Vec2 size{112, 112};
    const float y = -545;
    MenuButton(home, "OnClickSetting", {-225, y}, size, kit::UISprite(ui::kSettings),
               &MenuController::OnClickSetting, menu);
    menu->GO_ButtonReview = MenuButton(home, "GO_ButtonReview", {-75, y}, size, kit::UISprite(ui::kStar),
                                       &MenuController::OnClickWindowReview, menu);
    menu->GO_ButtonOtherGames =
        MenuButton(home, "GO_ButtonOtherGames", {75, y}, size, kit::UISprite(ui::kMoreGames),
                   &MenuController::OnClickOtherGames, menu);
    MenuButton(home, "OnClickExit", {225, y}, size, engine::Resources::LoadSprite("UI/Main/Quit"),
               &MenuController::OnClickExit, menu);
}

// The debug button (shown only when the debug menu is allowed) and the version line of debug runs.
void AddDebugElements(GameObject* home) {
    GameObject* debug = kit::Object(home, "b_Debug", {-130, 580}, {84, 84});
    kit::AddImage(debug, engine::Resources::LoadSprite("UI/Main/Debug"));
    // Needs the HomePanel component already on `home`, since the lookup result is used unchecked.
    home->GetComponent<pelora::HomePanel>()->b_Debug = debug->AddComponent<engine::Button>();

    // The right edge is at 260 + 90 = 350, 10 inside the canvas edge, and the right-aligned text
    // grows leftwards from there.
    GameObject* version = kit::Object(home, "Txt_Version", {260, -610}, {180, 40});
    kit::AddText(version, PELORA_VERSION, 22, engine::Color::FromBytes(0x9A, 0x7A, 0x90),
                 engine::TextAlign::MiddleRight);
    version->AddComponent<KVTOOL::DebugActive>();
}

}  // namespace

void BuildMainScene(engine::Scene& scene) {
    pelora::AddGlobalObjects(scene);
    pelora::SoundsController* sounds = pelora::AddSoundsController(scene);
    GameObject* canvas = AddCanvas(scene, "UI/Main/Background");
    auto* menu = canvas->AddComponent<MenuController>();
    menu->SC_Sounds = sounds;

    GameObject* home = kit::Object(canvas, "HomePanel", {0, 0}, {720, 1280});
    // Added before AddDebugElements, which looks this component up to store the debug button.
    home->AddComponent<pelora::HomePanel>();
    AddTitles(home, menu);
    AddButtons(home, menu);
    AddDebugElements(home);
    // Parented to the canvas, not to the home panel, so the bar's own layout component moves it
    // without shifting the menu.
    AddTopBar(canvas);

    // The settings window and the review prompt are built shown; the menu hides them at its start.
    pelora::SettingController* settings = pelora::BuildSettingWindow(canvas, sounds, "Settings");
    // The controller gets the window's object, not its component, and the same goes for the review
    // prompt below.
    menu->Settings = settings->gameObject();
    // A language picked in the menu's settings shows at once in the title behind the window.
    settings->onLanguageChanged = [menu](int) { menu->ShowTitle(); };
    menu->GO_WindowReview = pelora::BuildReviewWindow(canvas, sounds)->gameObject();
    // A function, not a stored value, so the menu reads the vibration setting as it is at each
    // call.
    menu->vibrationOn = [] { return pelora::SettingController::ZhenDongState(); };
}

}  // namespace scenes
