/*
 * Builds the save/load panel in code and connects it to its SaveLoadController. The controller is
 * added to the window object first, and the row builder then stores each slot's fields, state
 * pictures and miniature parts in it by position. Buttons and text fields call back into the
 * controller with the row number they captured. The miniatures are built bare; the controller
 * dresses them when it shows a page. The window is left hidden, while the object that reports
 * write outcomes is placed beside it on the canvas and stays active.
 */
#include "storage/browser/SaveLoadWindow.h"

#include "app/LayoutKit.h"
#include "dialogs/ModalWindow.h"
#include "editor/FaceParts.h"
#include "engine/render/Graphic.h"
#include "engine/resources/Resources.h"
#include "engine/ui/InputField.h"
#include "items/UiSprites.h"
#include "storage/browser/SaveLoadController.h"
#include "storage/browser/StoreFeedback.h"
#include "storage/record/SlotKeys.h"

namespace pelora {

namespace ui = items::ui;
using engine::GameObject;
using engine::Vec2;

namespace {

// Layout (canvas units, origin at the window's centre, y up).
constexpr Vec2 kWindowSize{680, 1080};
// Rows are 300 apart and 284 high, which leaves a gap of 16 between cards.
constexpr float kRowY[3] = {300, 0, -300};
constexpr Vec2 kRowSize{630, 284};
constexpr Vec2 kMiniatureBox{250, 210};
// Save, load and delete, 92 wide each: the last one ends 25 units inside the card's right edge, as the
// miniature box begins 30 inside its left edge.
constexpr float kButtonX[3] = {36, 140, 244};
// Fits figures built in editor units into the box: a body of 220 x 468 becomes 88 x 187.2, and a
// pair at -105 and 105 stands at -42 and 42, about 172 wide in a box of 250.
constexpr float kMiniatureScale = 0.4f;
constexpr float kPageRowY = -470;
constexpr int kPageFieldLimit = 8;
const engine::Color kInk = engine::Color::FromBytes(0x5A, 0x3A, 0x52);

// Appends the index to the name, so "Txt_Data" and 2 give "Txt_Data2".
std::string Indexed(const char* name, int i) {
    return std::string(name) + std::to_string(i);
}

// A one-line text-entry field on a plate, with its text and its hint.
engine::InputField* Field(GameObject* parent, const std::string& name, Vec2 position, Vec2 size, int plate,
                          engine::Text** hint, const std::string& hintName) {
    GameObject* o = kit::Object(parent, name, position, size);
    kit::AddImage(o, kit::UISprite(plate))->type = engine::ImageType::Sliced;
    auto* field = o->AddComponent<engine::InputField>();
    // The text is inset by 12 at each side and 4 at top and bottom, so it stays clear of the
    // plate's edge.
    GameObject* label = kit::Object(o, "Text", {0, 0}, {size.x - 24, size.y - 8});
    field->textComponent = kit::AddText(label, "", 28, kInk);
    // With wrapping off and best fit on, a long title shrinks to stay on its one line.
    field->textComponent->wrap = false;
    field->textComponent->bestFit = true;
    // The hint is optional. When asked for, it is also handed back through the pointer, so that
    // SetTitleHints can fill it in the player's language; it starts out blank.
    if (hint) {
        GameObject* h = kit::Object(o, hintName, {0, 0}, {size.x - 24, size.y - 8});
        *hint = kit::AddText(h, "", 24, engine::Color::FromBytes(0x9A, 0x86, 0x94));
        (*hint)->bestFit = true;
        field->placeholder = *hint;
    }
    return field;
}

// Makes an undressed part: no picture, no size, switched off. SetPreviewPart supplies these later
// and switches it on. It ignores presses, and it carries an animator because an item's picture may
// be an animation.
GameObject* Part(GameObject* parent, const char* name, int b) {
    GameObject* o = kit::Object(parent, Indexed(name, b), {0, 0}, {0, 0});
    kit::AddImage(o, nullptr)->raycastTarget = false;
    o->AddComponent<engine::SpriteAnimator>();
    o->SetActive(false);
    return o;
}

// One miniature figure in its holder, its parts in the editor figure's drawing order.
void BuildPreviewFigure(Figure& fig, GameObject* holder, int b, bool left) {
    using P = items::FigurePart;
    // Line and accessory are children of the hair base, so they move and hide with it. Back hair
    // is created first to lie behind the body; the creation order below is the drawing order, so
    // moving a line changes what covers what.
    fig[P::HairBackBase] = Part(holder, "GO_DataHairBackBase", b);
    fig[P::HairBackLine] = Part(fig[P::HairBackBase], "GO_DataHairBackLine", b);
    fig[P::HairBackAcc] = Part(fig[P::HairBackBase], "GO_DataHairBackAcc", b);
    auto body = engine::Resources::LoadSheet("UI/Body");
    // The skin comes before the outline so that the line is drawn over it. If the sheet did not
    // load, both objects are still made, without a picture.
    fig[P::Skin] = kit::Object(holder, Indexed("GO_DataBodyBase", b), {0, 28}, {220, 468});
    kit::AddImage(fig[P::Skin], body ? body->At(ui::kBodySkin) : nullptr)->raycastTarget = false;
    // The girl outline is only a starting picture; PlaceHolders sets the outline from the record's
    // game mode.
    fig[P::Body] = kit::Object(holder, Indexed("Img_DataBodyLine", b), {0, 28}, {220, 468});
    kit::AddImage(fig[P::Body], body ? body->At(ui::kBodyGirl) : nullptr)->raycastTarget = false;
    fig[P::FaceAdorment] = Part(holder, "GO_DataFaceAdorment", b);
    fig[P::Eye] = Part(holder, "GO_DataEye", b);
    fig[P::Eyebrow] = Part(holder, "GO_DataEyeBrow", b);
    fig[P::Mouth] = Part(holder, "GO_DataMouth", b);
    fig[P::Socks] = Part(holder, "GO_DataSocks", b);
    fig[P::Shoes] = Part(holder, "GO_DataShoes", b);
    fig[P::Pants] = Part(holder, "GO_DataPants", b);
    fig[P::Shirt] = Part(holder, "GO_DataShirt", b);
    fig[P::PoseBase] = Part(holder, "GO_DataPoseBase", b);
    fig[P::PoseLine] = Part(fig[P::PoseBase], "GO_DataPoseLine", b);
    fig[P::AccNecklace] = Part(holder, "GO_DataAccNecklace", b);
    fig[P::AccBag] = Part(holder, "GO_DataAccBag", b);
    fig[P::HairFrontBase] = Part(holder, "GO_DataHairFrontBase", b);
    fig[P::HairFrontLine] = Part(fig[P::HairFrontBase], "GO_DataHairFrontLine", b);
    fig[P::HairFrontAcc] = Part(fig[P::HairFrontBase], "GO_DataHairFrontAcc", b);
    fig[P::AccEarring] = Part(holder, "GO_DataAccEarring", b);
    fig[P::AccGlass] = Part(holder, "GO_DataAccGlass", b);
    fig[P::AccHairband] = Part(holder, "GO_DataAccHairband", b);

    // Eyebrow and mouth sit at fixed points of the head, as on the editor's figures.
    SetProper* proper = left ? static_cast<SetProper*>(holder->AddComponent<LeftSetProperSave>())
                             : static_cast<SetProper*>(holder->AddComponent<RightSetProperSave>());
    // Needs the eyebrow, mouth and face parts to exist already, since it takes the Image that Part
    // added to each of them.
    proper->image_Eyebrow = fig[P::Eyebrow]->GetComponent<engine::Image>();
    proper->image_EyebrowTrf = fig[P::Eyebrow];
    proper->image_Mouth = fig[P::Mouth]->GetComponent<engine::Image>();
    proper->image_MouthTrf = fig[P::Mouth];
    proper->image_FaceAdorment = fig[P::FaceAdorment]->GetComponent<engine::Image>();
    proper->image_FaceAdormentTrf = fig[P::FaceAdorment];
}

// Builds one card and fills entry i of the controller's arrays. The controller expects the same i
// as the page position in its handlers, so names, array entries and callbacks must all use it.
void BuildSlotRow(SaveLoadController* c, GameObject* window, int i) {
    GameObject* row = kit::Object(window, Indexed("SaveLoadController.Slot", i), {0, kRowY[i]}, kRowSize);
    kit::AddImage(row, kit::UISprite(ui::kSlotFrame))->type = engine::ImageType::Sliced;

    GameObject* number = kit::Object(row, Indexed("Txt_Data", i), {-262, 102}, {80, 56});
    c->Txt_Data[i] = kit::AddText(number, "", 34, kInk);
    c->IF_Title[i] = Field(row, Indexed("IF_Title", i), {42, 102}, {500, 60}, ui::kTitleField,
                           &c->Txt_Touch[i], Indexed("Txt_Touch", i));
    c->IF_Title[i]->characterLimit = storage::kTitleLimit;
    // The row number is captured by value, because the callback runs long after this function has
    // returned.
    c->IF_Title[i]->onEndEdit.AddListener([c, i](const std::string&) { c->CallbackEnterTitle(i); });

    GameObject* box = kit::Object(row, Indexed("SaveLoadController.Box", i), {-160, -30}, kMiniatureBox);
    kit::AddImage(box, nullptr, engine::Color{1, 1, 1, 0.55f})->raycastTarget = false;
    // The empty picture starts visible, with the damaged picture and the miniature hidden;
    // ShowSlotPreview later switches between the three.
    c->GO_Empty[i] = kit::Object(box, Indexed("GO_Empty", i), {0, 0}, {110, 110});
    kit::AddImage(c->GO_Empty[i], kit::UISprite(ui::kHeart), engine::Color{0.85f, 0.78f, 0.84f, 1})
        ->raycastTarget = false;
    c->GO_Damaged[i] = kit::Object(box, Indexed("GO_Damaged", i), {0, 0}, {120, 120});
    kit::AddImage(c->GO_Damaged[i], kit::UISprite(ui::kWarning))->raycastTarget = false;
    c->GO_Damaged[i]->SetActive(false);

    // An unsized holder that carries the scale for both figures, so everything below it can use
    // the editor's units.
    c->GO_Miniature[i] = kit::Object(box, Indexed("GO_Miniature", i), {0, -6}, {0, 0});
    c->GO_Miniature[i]->SetLocalScale(kMiniatureScale);
    c->GO_DataLeft[i] =
        kit::Object(c->GO_Miniature[i], Indexed("GO_DataLeft", i), {0, SaveLoadController::kHolderY});
    c->GO_DataRight[i] = kit::Object(c->GO_Miniature[i], Indexed("GO_DataRight", i),
                                     {SaveLoadController::kPairX, SaveLoadController::kHolderY});
    // Row 1 fills previews 2 and 3, the same numbering by which ShowSlotPreview finds them.
    BuildPreviewFigure(c->previews[static_cast<size_t>(2 * i)], c->GO_DataLeft[i], 2 * i, true);
    BuildPreviewFigure(c->previews[static_cast<size_t>(2 * i + 1)], c->GO_DataRight[i], 2 * i + 1, false);
    c->GO_Miniature[i]->SetActive(false);

    const Vec2 size{92, 92};
    kit::ImageButton(row, Indexed("OnClickSave", i), {kButtonX[0], -30}, size, kit::UISprite(ui::kSave),
                     [c, i] { c->OnClickSave(i); });
    kit::ImageButton(row, Indexed("OnClickLoad", i), {kButtonX[1], -30}, size, kit::UISprite(ui::kLoad),
                     [c, i] { c->OnClickLoad(i); });
    kit::ImageButton(row, Indexed("OnClickDelete", i), {kButtonX[2], -30}, size,
                     kit::UISprite(ui::kDeleteSlot), [c, i] { c->OnClickDelete(i); });
}

}  // namespace

// Returns the controller with IC_Controller still null. The caller has to set it: without it the
// panel asks no questions and shows no messages, so a taken slot cannot be overwritten and a
// delete press does nothing.
SaveLoadController* BuildSaveLoadWindow(GameObject* canvas, SoundsController* sounds,
                                        GameController* editor) {
    GameObject* window = kit::Object(canvas, "GO_SaveLoad", {0, 40}, kWindowSize);
    // Created before the frame so that it lies behind the window's contents.
    AddBackdrop(window, "SaveLoadController.GO_Panel", 0.35f);
    GameObject* frame = kit::Object(window, "SaveLoadController.GO_Window", {0, 0}, kWindowSize);
    kit::AddImage(frame, kit::UISprite(ui::kWindowPanel))->type = engine::ImageType::Sliced;
    // Must exist before the rows are built, as they store their objects in it. It sits on the
    // window itself, so showing and hiding the window runs OnEnable and OnDisable.
    auto* c = window->AddComponent<SaveLoadController>();
    c->SC_Sounds = sounds;
    c->GC_Controller = editor;

    c->Txt_Title =
        kit::AddText(kit::Object(window, "SaveLoadController.Txt_Title", {0, 486}, {420, 70}), "", 40, kInk);
    kit::ImageButton(window, "OnClickSaveLoadExit", {286, 486}, {80, 80}, kit::UISprite(ui::kClose),
                     [c] { c->OnClickSaveLoadExit(); });
    for (int i = 0; i < 3; ++i) BuildSlotRow(c, window, i);

    kit::ImageButton(window, "SaveLoadController.OnClickBefore", {-190, kPageRowY}, {90, 90},
                     kit::UISprite(ui::kPrev), [c] { c->OnClickBefore(); });
    kit::ImageButton(window, "SaveLoadController.OnClickNext", {190, kPageRowY}, {90, 90},
                     kit::UISprite(ui::kNext), [c] { c->OnClickNext(); });
    // Has no hint, because ShowPage keeps the current page number in it.
    c->IF_Page = Field(window, "IF_Page", {-30, kPageRowY}, {150, 70}, ui::kPageField, nullptr, "");
    // Room for any page number with a sign and spaces around it; a longer text would only be laid out.
    c->IF_Page->characterLimit = kPageFieldLimit;
    c->IF_Page->onEndEdit.AddListener([c](const std::string& text) { c->CallbackSearchPage(text); });
    // Fixed text, so it has to be changed together with iMaxPage.
    kit::AddText(kit::Object(window, "SaveLoadController.Txt_PageCount", {80, kPageRowY}, {90, 60}), "/ 200",
                 28, kInk);
    window->SetActive(false);

    // Beside the window, not in it: it stays active while the panel is closed.
    GameObject* feedback = kit::Object(canvas, "SaveLoadController.SF_Feedback", {0, 0}, {0, 0});
    c->SF_Feedback = feedback->AddComponent<StoreFeedback>();
    return c;
}

}  // namespace pelora
