/*
 * Builds the mode window in code and connects it to its ModeController. The controller sits on the
 * window object itself and receives pointers to the backdrop, texts and images it updates, while
 * the buttons call back into it. Texts start empty and pictures unselected, because the controller
 * fills them in each time the window is enabled.
 */
#include "editor/ModeWindow.h"

#include <string>

#include "app/LayoutKit.h"
#include "dialogs/ModalWindow.h"
#include "editor/GameController.h"
#include "editor/ModeController.h"
#include "items/UiSprites.h"

namespace pelora {

namespace ui = items::ui;
using engine::GameObject;

ModeController* BuildModeWindow(GameObject* canvas, SoundsController* sounds, GameController* editor) {
    GameObject* window = kit::Object(canvas, "GO_WindowGameMode", {0, 40}, {660, 940});
    GameObject* panel = AddBackdrop(window, "ModeController.GO_Panel");
    kit::AddImage(window, kit::UISprite(ui::kWindowPanel))->type = engine::ImageType::Sliced;
    auto* mode = window->AddComponent<ModeController>();
    mode->SC_Sounds = sounds;
    mode->GC_Controller = editor;
    mode->GO_Panel = panel;
    // The window is the controller's own object, so hiding it is what triggers OnDisable.
    mode->GO_Window = window;
    // Gives the editor the window, which GameController::HideWindows switches off at the start.
    if (editor) editor->GO_WindowGameMode = window;

    GameObject* title = kit::Object(window, "ModeController.Txt_Title", {0, 395}, {460, 70});
    mode->Txt_Title = kit::AddText(title, "", 40);
    kit::ImageButton(window, "ModeController.OnClickClose", {270, 400}, {80, 80}, kit::UISprite(ui::kClose),
                     [mode] { mode->OnClickClose(); });

    // Girl, boy, boy-boy on the first row; girl-girl and girl-boy on the second.
    const engine::Vec2 cells[5] = {{-205, 205}, {0, 205}, {205, 205}, {-103, -70}, {103, -70}};
    // Pointers to the five separately named fields let one loop fill them; the order must follow
    // the mode numbers, as in the name and sprite arrays beside it.
    engine::Image** pictures[5] = {&mode->Img_ButtonGirl, &mode->Img_ButtonBoy, &mode->Img_ButtonBoyBoy,
                                   &mode->Img_ButtonGirlGirl, &mode->Img_ButtonGirlBoy};
    const char* pictureNames[5] = {"Img_ButtonGirl", "Img_ButtonBoy", "Img_ButtonBoyBoy",
                                   "Img_ButtonGirlGirl", "Img_ButtonGirlBoy"};
    const int offSprites[5] = {ui::kModeGirlOff, ui::kModeBoyOff, ui::kModeBoyBoyOff, ui::kModeGirlGirlOff,
                               ui::kModeGirlBoyOff};
    for (int m = 0; m < 5; ++m) {
        GameObject* button = kit::Object(window, "OnClickMode" + std::to_string(m), cells[m], {190, 260});
        kit::AddImage(button, kit::UISprite(ui::kItemFrame))->type = engine::ImageType::Sliced;
        // The mode number is captured by value, so each button keeps its own, for example 3 for
        // girl-girl.
        kit::AddButton(button, [mode, m] { mode->OnClickMode(m); });
        GameObject* picture = kit::Object(button, pictureNames[m], {0, 22}, {150, 180});
        *pictures[m] = kit::AddImage(picture, kit::UISprite(offSprites[m]));
        (*pictures[m])->raycastTarget = false;
        GameObject* radio = kit::Object(button, "Img_Button" + std::to_string(m), {0, -98}, {44, 44});
        mode->Img_Button[m] = kit::AddImage(radio, kit::UISprite(ui::kRadioNotSelected));
        // Like the picture above, the radio takes no taps itself, so a tap on it reaches the
        // button underneath.
        mode->Img_Button[m]->raycastTarget = false;
    }

    GameObject* warning = kit::Object(window, "Txt_Warning", {0, -275}, {590, 110});
    mode->Txt_Warning = kit::AddText(warning, "", 28);
    // The warning differs in length between languages, so the text adapts its size to the box.
    mode->Txt_Warning->bestFit = true;
    kit::ImageButton(window, "OnClickAccept", {0, -395}, {200, 90}, kit::UISprite(ui::kOk),
                     [mode] { mode->OnClickAccept(); });

    // Children and the backdrop can go before the controller when the scene is torn down.
    kit::OnDestroyed(panel, [mode] { mode->GO_Panel = nullptr; });
    // OnEnable tests both text pointers before writing, so setting them to null is enough to make
    // it skip a destroyed text.
    kit::OnDestroyed(warning, [mode] { mode->Txt_Warning = nullptr; });
    kit::OnDestroyed(title, [mode] { mode->Txt_Title = nullptr; });
    return mode;
}

}  // namespace pelora
