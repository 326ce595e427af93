/*
 * Builds the tutorial window in code and connects it to its controller. The controller is added to
 * the window object first, since the parts made afterwards are stored in its fields and the
 * buttons call it through captured pointers. Labels start empty and the picture without a sprite;
 * the controller's ShowPage fills them.
 */
#include "tutorial/TutorialWindow.h"

#include "app/LayoutKit.h"
#include "dialogs/ModalWindow.h"
#include "items/UiSprites.h"
#include "tutorial/TutorialController.h"

namespace pelora {

namespace ui = items::ui;
using engine::GameObject;
using engine::Vec2;

namespace {

// Layout (canvas units, origin at the window's centre, y up). The picture box has the pictures' 3:2 shape.
constexpr Vec2 kWindowSize{660, 1120};
constexpr Vec2 kPictureSize{600, 400};
// The picture covers y 30 to 430, and its frame reaches 440, just below the title box, which
// starts at 445.
constexpr float kPictureY = 230;

engine::Text* AddLabel(GameObject* parent, const char* name, Vec2 position, Vec2 size, int fontSize,
                       engine::TextAlign align) {
    auto* text = kit::AddText(kit::Object(parent, name, position, size), "", fontSize,
                              engine::Color::FromBytes(0x5A, 0x3A, 0x52), align);
    // Lets the text size adapt to the box, as the same label shows three languages and pages of
    // different length.
    text->bestFit = true;
    return text;
}

}  // namespace

TutorialController* BuildTutorialWindow(GameObject* canvas, SoundsController* sounds) {
    GameObject* window = kit::Object(canvas, "GO_WindowTutorial", {0, 0}, kWindowSize);
    kit::AddImage(window, kit::UISprite(ui::kWindowPanel))->type = engine::ImageType::Sliced;
    auto* tutorial = window->AddComponent<TutorialController>();
    tutorial->SC_Sounds = sounds;
    // Kept in the controller because its OnEnable and OnDisable switch the backdrop along with the
    // window.
    tutorial->GO_Panel = AddBackdrop(window, "TutorialController.GO_Panel");
    tutorial->GO_Window = window;

    // The box ends at x 233, which leaves 17 units to the close button's left edge at 250.
    tutorial->Txt_Title =
        AddLabel(window, "Txt_Title", {0, 485}, {466, 80}, 34, engine::TextAlign::MiddleCenter);
    // One line: a long title is set smaller rather than broken.
    tutorial->Txt_Title->wrap = false;
    kit::ImageButton(window, "TutorialController.OnClickClose", {288, 498}, {76, 76},
                     kit::UISprite(ui::kClose), [tutorial] { tutorial->OnClickClose(); });

    // Twenty units more each way give a border of 10 around the picture.
    GameObject* frame = kit::Object(window, "PictureFrame", {0, kPictureY}, kPictureSize + Vec2{20, 20});
    kit::AddImage(frame, kit::UISprite(ui::kItemFrame))->type = engine::ImageType::Sliced;
    GameObject* picture = kit::Object(window, "Img_Capture", {0, kPictureY}, kPictureSize);
    tutorial->Img_Capture = kit::AddImage(picture, nullptr);
    // A sprite of another shape is fitted into the box undistorted.
    tutorial->Img_Capture->preserveAspect = true;

    // The decoration: a heart and a star stuck on the picture's upper left corner.
    GameObject* decoration = kit::Object(window, "GO_2", {-285, kPictureY + 195}, {120, 90});
    // The offsets count from the decoration's centre at (-285, 425), close to the picture's corner
    // at (-300, 430). Neither image is a raycast target, so they take no presses.
    kit::AddImage(kit::Object(decoration, "Heart", {-12, 0}, {70, 70}), kit::UISprite(ui::kHeart))
        ->raycastTarget = false;
    kit::AddImage(kit::Object(decoration, "Star", {34, 26}, {46, 46}), kit::UISprite(ui::kStar))
        ->raycastTarget = false;
    // Heart and star share this parent, so ShowPage switches both with one call.
    tutorial->GO_2 = decoration;

    const auto upperLeft = engine::TextAlign::UpperLeft;
    tutorial->Txt_Tutorial1 = AddLabel(window, "Txt_Tutorial1", {0, -60}, {600, 110}, 28, upperLeft);
    // The taller box, y -430 to -130, also has to hold the appended Chinese piece. It begins 15
    // units below the first explanation and ends 15 above the buttons.
    tutorial->Txt_Tutorial2 = AddLabel(window, "Txt_Tutorial2", {0, -280}, {600, 300}, 26, upperLeft);

    const float rowY = -490;
    kit::ImageButton(window, "TutorialController.OnClickPrev", {-220, rowY}, {90, 90},
                     kit::UISprite(ui::kPrev), [tutorial] { tutorial->OnClickPrev(); });
    tutorial->Txt_Page =
        AddLabel(window, "Txt_Page", {0, rowY}, {220, 70}, 32, engine::TextAlign::MiddleCenter);
    kit::ImageButton(window, "TutorialController.OnClickNext", {220, rowY}, {90, 90},
                     kit::UISprite(ui::kNext), [tutorial] { tutorial->OnClickNext(); });

    // The backdrop lies before the window among their siblings and goes first when the scene is torn down.
    kit::OnDestroyed(tutorial->GO_Panel, [tutorial] { tutorial->GO_Panel = nullptr; });
    return tutorial;
}

}  // namespace pelora
