/*
 * Assembles the message window: a backdrop, a framed panel, a text and six buttons, all wired to
 * one InfoController on the window object. Each button calls a controller method through a member
 * pointer and is stored in the controller field that Open later uses to show or hide it. Destroy
 * notices reset the controller's pointers when a button, the text or the backdrop goes before the
 * controller does.
 */
#include "dialogs/InfoWindow.h"

#include "app/LayoutKit.h"
#include "dialogs/InfoController.h"
#include "dialogs/ModalWindow.h"
#include "items/UiSprites.h"

namespace pelora {

namespace ui = items::ui;

InfoController* BuildInfoWindow(engine::GameObject* canvas, SoundsController* sounds) {
    engine::GameObject* window = kit::Object(canvas, "GO_WindowInfo", {0, 40}, {600, 440});
    engine::GameObject* panel = AddBackdrop(window, "InfoController.GO_Panel");
    auto* frame = kit::AddImage(window, kit::UISprite(ui::kWindowPanel));
    frame->type = engine::ImageType::Sliced;
    auto* info = window->AddComponent<InfoController>();
    info->SC_Sounds = sounds;
    info->GO_Panel = panel;
    info->GO_Window = window;

    engine::GameObject* text = kit::Object(window, "Txt_Info", {0, 50}, {520, 250});
    info->Txt_Info = kit::AddText(text, "", 30);
    info->Txt_Info->bestFit = true;

    const engine::Vec2 size{200, 90};
    using Field = engine::GameObject* InfoController::*;
    // The click and destroy callbacks outlive this function, so they copy info, handler and field
    // instead of referring to the locals.
    auto button = [&](const char* name, float x, int sprite, void (InfoController::*handler)(), Field field) {
        engine::GameObject* b = kit::ImageButton(window, name, {x, -140}, size, kit::UISprite(sprite),
                                                 [info, handler] { (info->*handler)(); });
        info->*field = b;
        // Children go before their parent's components when the scene is torn down.
        kit::OnDestroyed(b, [info, field] { info->*field = nullptr; });
    };
    // OK stands alone in the middle, since the messages that show it show no other button.
    button("GO_ButtonOkay", 0, ui::kOk, &InfoController::OnClickClose, &InfoController::GO_ButtonOkay);
    // The four confirm buttons share x -120 because Open is asked for one of them at a time,
    // beside Cancel at 120. With a width of 200 the pair keeps a gap of 40. This one needs
    // OnClickWarning, as OnClickClose would clear the pending warning kind.
    button("GO_ButtonAccept", -120, ui::kOk, &InfoController::OnClickWarning,
           &InfoController::GO_ButtonAccept);
    button("GO_ButtonDeleteAllItems", -120, ui::kOk, &InfoController::OnClickDeleteAllItems,
           &InfoController::GO_ButtonDeleteAllItems);
    button("GO_ButtonDeleteSave", -120, ui::kOk, &InfoController::OnClickDeleteSaveData,
           &InfoController::GO_ButtonDeleteSave);
    button("GO_ButtonOverwrite", -120, ui::kOk, &InfoController::OnClickOverwrite,
           &InfoController::GO_ButtonOverwrite);
    // Cancel shares OK's handler: it clears the warning kind and sets no confirm flag, so closing
    // carries nothing out.
    button("GO_ButtonCancel", 120, ui::kCancel, &InfoController::OnClickClose,
           &InfoController::GO_ButtonCancel);
    kit::OnDestroyed(text, [info] { info->Txt_Info = nullptr; });
    // The backdrop lies before the window among their siblings and goes first when the scene is torn down.
    kit::OnDestroyed(panel, [info] { info->GO_Panel = nullptr; });
    return info;
}

}  // namespace pelora
