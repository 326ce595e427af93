/*
 * Assembles a prompt window with an icon, a message and two picture buttons, and puts the
 * controller component on the window itself. The builder fills the controller's pointers as the
 * objects are created and binds both buttons to its click methods. The message text is left empty
 * here.
 */
#include "dialogs/ReviewWindow.h"

#include "app/LayoutKit.h"
#include "dialogs/ModalWindow.h"
#include "dialogs/ReviewController.h"
#include "items/UiSprites.h"

namespace pelora {

namespace ui = items::ui;
using engine::GameObject;

ReviewController* BuildReviewWindow(GameObject* canvas, SoundsController* sounds,
                                    const std::string& windowName) {
    GameObject* window = kit::Object(canvas, windowName, {0, 40}, {620, 600});
    kit::AddImage(window, kit::UISprite(ui::kWindowPanel))->type = engine::ImageType::Sliced;
    auto* review = window->AddComponent<ReviewController>();
    review->SC_Sounds = sounds;
    review->GO_Panel = AddBackdrop(window, "ReviewController.GO_Panel");
    review->GO_Window = window;

    kit::AddImage(kit::Object(window, "Icon", {0, 225}, {90, 90}), kit::UISprite(ui::kHeart))->raycastTarget =
        false;
    GameObject* text = kit::Object(window, "Txt_ReviewText", {0, 35}, {540, 270});
    review->Txt_ReviewText = kit::AddText(text, "", 30);
    review->Txt_ReviewText->bestFit = true;

    // Both handlers hold a plain pointer to the controller, which sits on the buttons' parent
    // window, so handlers and controller belong to one object tree.
    kit::ImageButton(window, "OnClickReview", {-110, -205}, {110, 110}, kit::UISprite(ui::kStar),
                     [review] { review->OnClickReview(); });
    kit::ImageButton(window, "ReviewController.OnClickClose", {110, -205}, {110, 110},
                     kit::UISprite(ui::kCancel), [review] { review->OnClickClose(); });

    // The backdrop lies before the window among their siblings and goes first when the scene is torn down.
    kit::OnDestroyed(review->GO_Panel, [review] { review->GO_Panel = nullptr; });
    return review;
}

}  // namespace pelora
