// GameController: start, reset to the default line-up, game modes, leaving the editor, rebuild setters.
#include "app/Singleton.h"
#include "capture/recorder/Record.h"
#include "capture/share/QSSHARE.h"
#include "editor/GameController.h"
#include "editor/ItemAssets.h"
#include "editor/ItemPictures.h"
#include "engine/Engine.h"
#include "engine/platform/CurrentPlatform.h"
#include "engine/render/Graphic.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventSystem.h"
#include "items/ItemCategory.h"
#include "items/UiSprites.h"

namespace pelora {

namespace ui = items::ui;
using items::FigurePart;
using items::ItemCategory;
using pictures::Show;

namespace {
// Places a figure container at once; a swap still sliding it (halted while a window stops game time) would
// otherwise carry on from there once the window has closed.
void SetX(engine::GameObject* o, float x) {
    // A null object is skipped, so containers a scene lacks need no check in the callers.
    if (!o) return;
    engine::Tweens::Kill(o);
    auto p = o->LocalPosition();
    o->SetLocalPosition({x, p.y, p.z});
}
// Half the distance between two figures: one stands at -130 and the other at 130, mirrored around
// the centre at 0.
constexpr float kPairX = 130;
}  // namespace

GameController::~GameController() {
    // Cleared only while it still points here, so a controller whose Awake has since replaced
    // Instance keeps its place.
    if (Instance == this) Instance = nullptr;
}

void GameController::Awake() {
    Instance = this;
}

void GameController::OnDestroy() {
    // The handler subscribed in Start captures this, so it has to go before the controller does;
    // otherwise a late GIF event would call into a destroyed object.
    capture::Record::OnSaveGIFEvent.Unsubscribe(savedGifSubscription_);
    StopWaitingForShareScreenshot();
    if (Instance == this) Instance = nullptr;
}

// Runs in Start ahead of Init, because SetBody hands spritesBody on to the figures.
void GameController::LoadAssets() {
    spritesBody = assets::Sheet("UI/Body");
    spritesUI = assets::Sheet("UI/UI");
    spritesEtcFront = assets::Sheet("Images/R/R");
    spritesEtcBack = assets::Sheet("Images/S/S");
    spritesPet = assets::Sheet("Images/T/T");
    spritesFont = assets::Sheet("Images/V/V");
}

void GameController::HideWindows() {
    for (engine::GameObject* o :
         {GO_TrashArea, GO_ButtonFullScreenCancel, GO_WindowGameMode, GO_WindowSetting, GO_WindowTutorial,
          GO_WindowInfo, GO_SaveLoad, GO_MenuPanel})
        Show(o, false);
}

void GameController::Start() {
    // Keeping the screen on and single-touch input are the platform's defaults on desktop. A drag starts
    // after half a centimetre of movement, whatever the screen's density.
    const engine::Platform* platform = engine::CurrentPlatform();
    // Without a platform or a known density the event system keeps the threshold it already has.
    // At 96 dpi the line below gives 96 * 0.5 / 2.54 = 18.9, cut to 18 pixels.
    const float dpi = platform ? platform->ScreenDpi() : 0;
    if (eventSystem && dpi > 0) eventSystem->dragThreshold = static_cast<int>(dpi * 0.5f / 2.54f);
    singleton = Singleton::instance;
    if (singleton) singleton->PlayMusic();
    LoadAssets();
    // Must come before the tutorial check further down, which shows GO_WindowTutorial again when
    // it is wanted.
    HideWindows();
    for (const items::CategoryInfo& info : items::AllCategories())
        LD_Data[static_cast<size_t>(items::Index(info.category))] = assets::Table(info.category);
    bMFigure0.fill(false);
    bMFigure1.fill(false);
    SetUISprite(Img_Category[0], ui::TabOn(0));
    // Init depends on this value through ApplyGameMode, so the mode is read first; without a
    // singleton the editor starts in mode 0.
    iGameMode = singleton ? singleton->GetMode() : 0;
    if (singleton && singleton->GetTutorial()) {
        // The request is used up as it is served, so the next Start opens no tutorial unless the
        // flag has been set again.
        singleton->SetTutorial(false);
        singleton->SetShowTutorialPopup(true);
        Show(GO_WindowTutorial, true);
    }
    savedGifSubscription_ =
        capture::Record::OnSaveGIFEvent.Subscribe([this](capture::GIFSaveState state) { OnSavedGIF(state); });
    // The scene's figures are built undressed; the reset dresses them as the default line-up of the
    // current game mode (it ends with ApplyGameMode), which is the look a freshly opened editor shows.
    Init();
}

void GameController::SetBody(int figure, bool girl) {
    figures[Fig(figure)].SetBody(spritesBody, girl);
}

// Dresses the figure with table rows as the menus do, each under its own category.
void GameController::DressDefaults(int figure, std::initializer_list<std::pair<ItemCategory, int>> rows) {
    // SetItemObject receives just a slot and a row; the figure and category being edited are set
    // beforehand through iEditIndex and iCategory. Both keep their last values on return, so a
    // caller has to put them back, as ApplyGameMode does at its end.
    iEditIndex = figure;
    for (auto [category, row] : rows) {
        iCategory = items::Index(category);
        SetItemObject(figures[Fig(figure)].Slot(category), row);
    }
}

void GameController::PlaceFigures(bool swapped) {
    // Left and right name the containers, not where they stand: unswapped the left one is at -130
    // and the right one at 130, swapped it is the other way round. The back hair has containers of
    // its own and must move along with its figure.
    const float left = swapped ? kPairX : -kPairX;
    SetX(GO_GameObjectLeft, left);
    SetX(GO_GameObjectLeftHairBack, left);
    SetX(GO_GameObjectRight, -left);
    SetX(GO_GameObjectRightHairBack, -left);
}

void GameController::ShowFigures(bool two) {
    Show(GO_GameObjectLeft, true);
    Show(GO_GameObjectLeftHairBack, true);
    Show(GO_GameObjectRight, two);
    Show(GO_GameObjectRightHairBack, two);
}

void GameController::ResetMenusToFirstCategory() {
    // iCategory must still name the open tab here, since that is how the old menu is found and
    // closed; callers change it afterwards. The check keeps an invalid number from being used as
    // an array index. Closing comes before opening, because with tab 0 already open the reverse
    // order would leave it hidden.
    if (items::CategoryFromIndex(iCategory)) {
        Show(GO_Category[static_cast<size_t>(iCategory)], false);
        SelectTab(iCategory, false);
    }
    SelectTab(0, true);
    Show(GO_Category[0], true);
    SetClothesContent(0);
    // The first tab has no layer choice, after a reset and after a load alike.
    ShowLayerButtonFor(ItemCategory::Eyebrow);
}

void GameController::Init() {
    // The colour choices go back to 0 before the loop below calls ApplyColorSkin for each figure.
    iColorSkin = {0, 0};
    iColorHairFront = {0, 0};
    iColorHairBack = {0, 0};
    bEditLeft = true;
    bMirror = false;
    SetUISprite(GO_ButtonEditLeft, ui::kEditSelected);
    SetUISprite(GO_ButtonEditRight, ui::kEditNotSelected);
    SetUISprite(GO_ButtonMirror, ui::kMirrorOff);
    // Undoes an earlier swap. The right figure gets its place here because ApplyGameMode moves the
    // left containers only.
    if (TwoFigures()) {
        PlaceFigures(false);
        bChanged = false;
    }
    ResetMenusToFirstCategory();
    for (int a = 0; a < 2; ++a) {
        iEditIndex = a;
        ApplyColorSkin(a);
        // Figure 0 starts as the girl and figure 1 as the boy, which suits modes 0 and 4;
        // ApplyGameMode changes one of them for the other modes.
        SetBody(a, a == 0);
        const LayerChoices initial;
        iLayerShirt[a] = initial.shirt;
        iLayerShoes[a] = initial.shoes;
        iLayerNecklace[a] = initial.necklace;
        // Every slot that may be emptied starts empty; the always-worn ones get the figure's defaults.
        for (const items::CategoryInfo& info : items::AllCategories())
            if (info.removal == items::Removal::HideSlot) Show(figures[a].Slot(info.category), false);
        // Each figure takes the row of its own number, so figure 1 gets eyebrow, eye and front
        // hair 1, while both share mouth 0.
        DressDefaults(a, {{ItemCategory::Eyebrow, a},
                          {ItemCategory::Eye, a},
                          {ItemCategory::Mouth, 0},
                          {ItemCategory::HairFront, a}});
    }
    ClearHistory();
    InitMultiItems();
    AdjustLayer();
    ApplyBackground(0);
    // Has to follow the loop: it replaces some of the defaults just put on, and it resets
    // iEditIndex and iCategory, which the loop leaves at figure 1 and the front hair.
    ApplyGameMode();
}

// Works on top of what Init has dressed and replaces only the body, eyebrows, eyes and front hair
// of one figure; the mouth from Init stays.
void GameController::ApplyGameMode() {
    const bool two = TwoFigures();
    Show(GO_ButtonEditLeft, two);
    Show(GO_ButtonEditRight, two);
    SetUISprite(GO_ButtonChange, two ? ui::kSwapTwoFigures : ui::kSwapOneFigure);
    Show(GO_GameObjectRight, two);
    Show(GO_GameObjectRightHairBack, two);
    // A single figure stands in the centre; with two, the left one returns to -130.
    SetX(GO_GameObjectLeft, two ? -kPairX : 0);
    SetX(GO_GameObjectLeftHairBack, two ? -kPairX : 0);
    // Modes 1 and 2 need a boy as figure 0. For mode 2 that completes the pair, since Init has
    // already made figure 1 a boy.
    if (iGameMode == 1 || iGameMode == 2) {
        SetBody(0, false);
        DressDefaults(0,
                      {{ItemCategory::Eyebrow, 21}, {ItemCategory::Eye, 41}, {ItemCategory::HairFront, 13}});
    } else if (iGameMode == 3) {
        // Mode 3 keeps the girl as figure 0 and turns figure 1 into a second girl with rows 14, 15
        // and 32.
        SetBody(1, true);
        DressDefaults(1,
                      {{ItemCategory::Eyebrow, 14}, {ItemCategory::Eye, 15}, {ItemCategory::HairFront, 32}});
    }
    // DressDefaults has moved both values, so editing is set back to figure 0 and the first
    // category last.
    iEditIndex = 0;
    iCategory = 0;
}

void GameController::ChangeGameMode() {
    // The mode window stores the accepted mode in the singleton before this runs; without a
    // singleton the current mode is kept and just reset.
    iGameMode = singleton ? singleton->GetMode() : iGameMode;
    Init();
}

// Prepares the stage for a given mode and swap state: menus, buttons, bodies and positions. Unlike
// Init it puts no items on the figures and leaves the colour and layer choices alone.
void GameController::LoadGameMode(int mode, bool swapped) {
    iGameMode = mode;
    // Stored as well, so the mode window opens with the loaded mode selected.
    if (singleton) singleton->SetMode(mode);
    bChanged = swapped;
    bMirror = false;
    SetUISprite(GO_ButtonMirror, ui::kMirrorOff);
    ResetMenusToFirstCategory();
    // Set after the menus are reset, because that step needs the old value to close the right tab.
    iCategory = 0;
    bEditLeft = true;
    if (mode > 1) {
        Show(GO_ButtonEditLeft, true);
        Show(GO_ButtonEditRight, true);
        SetUISprite(GO_ButtonEditLeft, ui::kEditSelected);
        SetUISprite(GO_ButtonEditRight, ui::kEditNotSelected);
        SetUISprite(GO_ButtonChange, ui::kSwapTwoFigures);
        ShowFigures(true);
        // Mode 2 gives two boys, mode 3 two girls, and mode 4 a girl as figure 0 with a boy as
        // figure 1.
        SetBody(0, mode != 2);
        SetBody(1, mode == 3);
        PlaceFigures(swapped);
        // The left edit button is selected, and after a swap it is figure 1 that stands on the
        // left at -130, so that figure becomes the one edited.
        iEditIndex = swapped ? 1 : 0;
    } else {
        Show(GO_ButtonEditLeft, false);
        Show(GO_ButtonEditRight, false);
        SetUISprite(GO_ButtonChange, ui::kSwapOneFigure);
        ShowFigures(false);
        SetX(GO_GameObjectLeft, 0);
        SetX(GO_GameObjectLeftHairBack, 0);
        // Mode 0 shows the girl and mode 1 the boy.
        SetBody(0, mode != 1);
        iEditIndex = 0;
    }
}

void GameController::Exit() {
    if (singleton) singleton->StopMusic();
    if (auto* engine = engine::Engine::Instance()) engine->Scenes().LoadScene("02.Main");
}

// --- getters and setters ---

int GameController::GetColorIndex(int kind, int figure) const {
    const int f = Fig(figure);
    // Kind 0 is the skin, 1 the front hair and 2 the back hair; another kind reads as 0.
    return kind == 0 ? iColorSkin[f] : kind == 1 ? iColorHairFront[f] : kind == 2 ? iColorHairBack[f] : 0;
}

// Stores the number without recolouring anything; an unknown kind changes nothing.
void GameController::SetColorCode(int figure, int kind, int value) {
    const int f = Fig(figure);
    if (kind == 0) iColorSkin[f] = value;
    if (kind == 1) iColorHairFront[f] = value;
    if (kind == 2) iColorHairBack[f] = value;
}

std::string GameController::GetColorSkinCode(int i) const {
    const items::Contents* r = Row(ItemCategory::ColorSkin, i);
    return r ? r->sCode : std::string();
}

std::string GameController::GetColorHairCode(int row) const {
    // The code comes from the front hair's palette whichever hair it is wanted for; a row that
    // does not exist gives an empty string.
    const items::Contents* r = Row(ItemCategory::ColorHairFront, row);
    return r ? r->sCode : std::string();
}

bool GameController::GetMirror(int figure, int category) const {
    const auto c = items::CategoryFromIndex(category);
    // The order of the tests matters: the category is validated before it is dereferenced or used
    // as an index. Categories without a single slot have no flag here and read as false.
    return c && items::IsSingleSlot(*c) && MirrorFlags(figure)[static_cast<size_t>(category)];
}

void GameController::SetMirror(int figure, int category, bool flag) {
    const auto c = items::CategoryFromIndex(category);
    // Setting a flag for an invalid or multi-item category is silently ignored, matching what
    // GetMirror reports for it.
    if (c && items::IsSingleSlot(*c)) MirrorFlags(figure)[static_cast<size_t>(category)] = flag;
}

}  // namespace pelora
