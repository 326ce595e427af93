// GameController: category tabs, item buttons, editor buttons, the two sliding menus, the menu panel and the
// full-screen view.
#include "app/Singleton.h"
#include "app/SoundsController.h"
#include "app/StoreLinks.h"
#include "app/WindowNames.h"
#include "editor/GameController.h"
#include "editor/ItemPictures.h"
#include "engine/log/Log.h"
#include "engine/platform/CurrentPlatform.h"
#include "engine/platform/Platform.h"
#include "engine/render/Graphic.h"
#include "engine/tasks/Task.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/ScrollRect.h"
#include "items/ItemCategory.h"
#include "items/UiSprites.h"
#include "publisher/tool/AdManager.h"
#include "publisher/tool/TJ.h"

namespace pelora {

namespace ui = items::ui;
using items::ItemCategory;
using pictures::Show;

namespace {

float Y(engine::GameObject* o) {
    return o ? o->LocalPosition().y : 0;
}

// The target is worked out from the height at the moment of the call: an object at 80 moved by
// -300 goes to -220. A call during a running move would start from a halfway height, which is why
// the menu toggle refuses presses while moving. Null object, null result.
engine::Tween* MoveBy(engine::GameObject* o, float dy, float seconds) {
    if (!o) return nullptr;
    return &engine::Tweens::MoveY(o, Y(o) + dy, seconds).SetEase(engine::Ease::OutCirc);
}

void SetText(engine::Text* t, const char* korean, const char* japanese, const char* fallback, int language) {
    // Language 2 is Korean and 1 is Japanese; any other number gets the fallback.
    if (t) t->text = language == 2 ? korean : language == 1 ? japanese : fallback;
}

}  // namespace

void GameController::OpenLink(std::string_view url) {
    engine::Platform* platform = engine::CurrentPlatform();
    // Having no platform is turned into an error status, so both kinds of failure end in the one
    // warning below.
    const engine::PlatformStatus opened =
        platform ? platform->OpenLink(url) : engine::PlatformStatus{"no platform services"};
    if (!opened.error.empty())
        engine::Log::Warning("GameController: cannot open " + std::string(url) + ": " + opened.error);
}

void GameController::PlayClick() {
    if (SC_Sounds) SC_Sounds->PlayClick();
}

void GameController::SelectTab(int c, bool selected) {
    // The check guards the array access; a number that names no category is ignored.
    if (items::CategoryFromIndex(c))
        SetUISprite(Img_Category[static_cast<size_t>(c)], selected ? ui::TabOn(c) : ui::TabOff(c));
}

void GameController::SetClothesContent(int c) {
    if (SR_Clothes && items::CategoryFromIndex(c)) SR_Clothes->content = GO_Category[static_cast<size_t>(c)];
}

void GameController::ShowLayerButtonFor(ItemCategory c) {
    // Only the button's look changes here; the choice itself is made in OnClickLayer.
    const bool layered = items::InfoOf(c).layer != items::LayerChoice::None;
    SetUISprite(GO_ButtonLayer, layered ? ui::kLayerUsable : ui::kLayerNotUsable);
}

void GameController::CloseMenu() {
    Show(GO_MenuPanel, false);
    Show(GO_SubMenu, false);
    bMenu = false;
}

void GameController::OnClickCategory(int c) {
    // index remembers the last tab pressed, apart from iCategory, which names the open tab.
    // Pressing the same tab again opens no ad.
    if (c != index) {
        index = c;
        KVTOOL::AdManager::Instance().OpenAd("level_win");
    }
    PlayClick();
    const auto category = items::CategoryFromIndex(c);
    // Pressing the open tab ends here, so its undo and redo entries survive.
    if (c == iCategory || !category) return;
    // The old tab is switched off while iCategory still names it; after the assignment its number
    // would be lost.
    SelectTab(iCategory, false);
    Show(GO_Category[static_cast<size_t>(iCategory)], false);
    iCategory = c;
    SelectTab(c, true);
    Show(GO_Category[static_cast<size_t>(c)], true);
    SetClothesContent(c);
    ShowLayerButtonFor(*category);
    // The entries are replayed on the open category, so they must not outlive a change of tab.
    ClearHistory();
}

void GameController::OnClickItem(int row) {
    PlayClick();
    const std::string id = std::to_string(iCategory) + "_" + std::to_string(row);
    engine::Log::Info("列：" + std::to_string(iCategory) + "ID:" + std::to_string(row));
    KVTOOL::TJ::Self_Game_Items(id);
    // Categories without a slot have nothing to dress here; free items are added through
    // OnClickMultiItems.
    if (!items::IsSingleSlot(Category())) {
        ClearRedo();
        return;
    }
    engine::GameObject* target = SlotObject(iCategory, iEditIndex);
    if (!target) return;
    // The undo entry is read from what the slot shows now, so it must be taken before the new item
    // is put on. A hidden slot shows nothing worth going back to, unless its category is always
    // worn.
    if (items::AlwaysWorn(Category()) || target->ActiveSelf()) RecordUndo(target);
    SetItemObject(target, row);
    // A new choice makes the old redo pointless.
    ClearRedo();
}

void GameController::OnClickBackground(int row) {
    engine::Log::Info("列：" + std::to_string(iCategory) + "ID:" + std::to_string(row));
    KVTOOL::TJ::Self_Game_Items(std::to_string(iCategory) + "_" + std::to_string(row));
    PlayClick();
    ApplyBackground(row);
}

void GameController::OnClickDelete() {
    const ItemCategory c = Category();
    // The category decides what delete means: refuse with a message, hide the slot, or pass the
    // request on to the info window.
    switch (items::InfoOf(c).removal) {
        case items::Removal::Never:
            if (auto* info = Info()) info->FailDelete();
            return;
        case items::Removal::HideSlot:
            if (SC_Sounds) SC_Sounds->PlayDelete();
            // The slot is only hidden and keeps its picture; dressing it again makes it visible.
            Show(SlotObject(iCategory, iEditIndex), false);
            return;
        case items::Removal::FreeItems:
            if (SC_Sounds) SC_Sounds->PlayDelete();
            // No object is destroyed here; the window is told which kind is meant.
            if (auto* info = Info()) info->DeleteAllItems(items::FreeItemKindIndex(c));
            return;
    }
}

void GameController::OnClickEdit(int left) {
    PlayClick();
    bEditLeft = left != 0;
    engine::GameObject* pressed = bEditLeft ? GO_ButtonEditLeft : GO_ButtonEditRight;
    engine::GameObject* other = bEditLeft ? GO_ButtonEditRight : GO_ButtonEditLeft;
    auto* image = pressed ? pressed->GetComponent<engine::Image>() : nullptr;
    // The button's own sprite tells whether this side was already selected. Pressing it again
    // keeps the history, while changing sides clears it, since the entries belong to the other
    // figure.
    const bool wasSelected =
        image && image->sprite && image->sprite->name == ui::SpriteName(ui::kEditSelected);
    if (!wasSelected) ClearHistory();
    SetUISprite(pressed, ui::kEditSelected);
    SetUISprite(other, ui::kEditNotSelected);
    // The buttons stand for sides of the screen, iEditIndex for a figure. Unswapped, left is 0 and
    // right is 1; after a swap, left is 1 and right is 0.
    iEditIndex = (bChanged ? !bEditLeft : bEditLeft) ? 0 : 1;
}

void GameController::OnClickChange() {
    PlayClick();
    // With fewer than two figures there is nothing to swap, so only the click is heard.
    if (iGameMode < 2) return;
    bChanged = !bChanged;
    const float left = bChanged ? 130.0f : -130.0f;
    // The back hair is an object of its own and must travel with its figure.
    for (engine::GameObject* o : {GO_GameObjectLeft, GO_GameObjectLeftHairBack})
        if (o) engine::Tweens::MoveX(o, left, kSwapMove).SetEase(engine::Ease::OutCirc);
    for (engine::GameObject* o : {GO_GameObjectRight, GO_GameObjectRightHairBack})
        if (o) engine::Tweens::MoveX(o, -left, kSwapMove).SetEase(engine::Ease::OutCirc);
    // The selected side stays the same, but the other figure now stands there: with left selected,
    // a first swap takes iEditIndex from 0 to 1.
    iEditIndex = (bChanged ? !bEditLeft : bEditLeft) ? 0 : 1;
    // The edited figure changed: an undo must not reach into the other one.
    ClearHistory();
}

void GameController::OnClickLines() {
    PlayClick();
    bLines = !bLines;
    Show(GO_Lines, bLines);
    // The button shows whether the lines are on.
    SetUISprite(GO_ButtonLine, bLines ? ui::kGuideLinesOn : ui::kGuideLines);
}

engine::Task GameController::ToggleSettle(bool nowShown) {
    // Runs after the slide. The state returns to Shown or Hidden only after this wait, so presses
    // are ignored until then. The menu is switched off here and not at the press, so that it stays
    // visible while it slides out.
    co_await engine::WaitForSeconds(kMenuSettle);
    if (nowShown) {
        iToggleMenu = ClothesMenu::Shown;
        SetUISprite(GO_ButtonToggle, ui::kClothesMenuShown);
    } else {
        Show(GO_MenuClothes, false);
        iToggleMenu = ClothesMenu::Hidden;
        SetUISprite(GO_ButtonToggle, ui::kClothesMenuHidden);
    }
}

void GameController::OnClickToggleMenu() {
    if (iToggleMenu != ClothesMenu::Hidden && iToggleMenu != ClothesMenu::Shown)
        return;  // moving: ignored, no sound
    PlayClick();
    const bool hide = iToggleMenu == ClothesMenu::Shown;
    // The moving state is set before any tween starts, so a second press cannot start a second set
    // of moves.
    iToggleMenu = hide ? ClothesMenu::Hiding : ClothesMenu::Showing;
    const float dir = hide ? -1.0f : 1.0f;
    // The menu must be active before it slides in.
    if (!hide) Show(GO_MenuClothes, true);
    // These moves are relative, so hiding and showing must use equal distances, or the objects
    // would drift a little with each toggle. The guide-line button goes to fixed heights instead.
    MoveBy(GO_GameObjects, dir * 150, kToggleMove);
    MoveBy(GO_ButtonSideToggle, dir * 150, kToggleMove);
    for (engine::GameObject* o : {GO_ButtonEditLeft, GO_ButtonEditRight, GO_ButtonGameMode, GO_ButtonMenu,
                                  GO_ButtonToggle, GO_TrashArea, GO_MenuCategory})
        MoveBy(o, dir * 300, kToggleMove);
    if (GO_ButtonLine)
        engine::Tweens::MoveY(GO_ButtonLine, hide ? -170.0f : 115.0f, kToggleMove)
            .SetEase(engine::Ease::OutCirc);
    // The clothes menu's tween ends the toggle. Without that object there is no tween to wait for,
    // so the settling starts at once; otherwise the state would stay on moving and the button
    // would be dead.
    if (engine::Tween* clothes = MoveBy(GO_MenuClothes, dir * 300, kToggleMove))
        clothes->OnComplete([this, hide] { StartCoroutine(ToggleSettle(!hide)); });
    else
        StartCoroutine(ToggleSettle(!hide));
}

engine::Task GameController::SideSettle(bool nowOpen) {
    // Same pattern as ToggleSettle: the resting state comes back only after the wait, and a closed
    // menu is hidden last.
    co_await engine::WaitForSeconds(kMenuSettle);
    if (nowOpen) {
        iSideToggleMenu = SideMenu::Open;
        SetUISprite(GO_ButtonSideToggle, ui::kSideMenuOpen);
    } else {
        Show(GO_SideMenu, false);
        iSideToggleMenu = SideMenu::Closed;
        SetUISprite(GO_ButtonSideToggle, ui::kSideMenuClosed);
    }
}

void GameController::OnClickSideToggleMenu() {
    if (iSideToggleMenu != SideMenu::Closed && iSideToggleMenu != SideMenu::Open) return;  // moving
    PlayClick();
    const bool close = iSideToggleMenu == SideMenu::Open;
    iSideToggleMenu = close ? SideMenu::Closing : SideMenu::Opening;
    if (!close) Show(GO_SideMenu, true);
    // Without the button there is no tween whose end could start the settling, so it is started
    // directly.
    if (!GO_ButtonSideToggle) {
        StartCoroutine(SideSettle(!close));
        return;
    }
    // The targets are fixed x positions, so repeated toggling cannot shift the button.
    engine::Tweens::MoveX(GO_ButtonSideToggle, close ? 25.0f : 140.0f, kSideMove)
        .SetEase(engine::Ease::OutCirc)
        .OnComplete([this, close] { StartCoroutine(SideSettle(!close)); });
}

void GameController::OnClickMenu() {
    if (CaptureInProgress()) return;  // the full-screen view stays until the picture or movie is made
    PlayClick();
    if (bMenu) {
        CloseMenu();
        return;
    }
    // The captions are set at each opening, so a language changed in between shows up.
    SetMenuCaptions();
    Show(GO_MenuPanel, true);
    Show(GO_SubMenu, true);
    bMenu = true;
}

void GameController::SetMenuCaptions() {
    // Without the singleton the language counts as 0, which gives the fallback texts.
    const int lang = singleton ? singleton->GetLanguage() : 0;
    SetText(Txt_FullScreen, "전체화면", "フルスクリーン", "全屏", lang);
    SetText(Txt_Share, "공유하기", "共有する", "Share", lang);
    SetText(Txt_Init, "초기화", "初期化", "初始化", lang);
    if (Txt_SaveLoad) Txt_SaveLoad->text = window_names::kSaveLoad.For(lang);  // the panel's title too
    SetText(Txt_Settings, "셋팅", "セッティング", "设置", lang);
    SetText(Txt_Tutorial, "튜토리얼", "チュートリアル", "玩法说明", lang);
    SetText(Txt_OtherGames, "다른 게임들", "他のゲーム", "More Games", lang);
    SetText(Txt_Exit, "게임 나가기", "ゲーム終了", "退出", lang);
}

void GameController::OnClickInit() {
    CloseMenu();
    // Nothing is reset here; the number tells the window which warning to show, 0 for this button
    // and 1 for the exit button.
    if (auto* info = Info()) info->Warning(0);
}

void GameController::OnClickExit() {
    CloseMenu();
    if (auto* info = Info()) info->Warning(1);
}

void GameController::OnClickSaveLoad() {
    PlayClick();
    CloseMenu();
    bSaveLoad = true;
    // Figures, back hair and both menus make room for the save panel. ExitSaveLoad is the
    // counterpart and must bring back whatever is added here.
    for (engine::GameObject* o : {GO_GameObjectLeft, GO_GameObjectRight, GO_GameObjectLeftHairBack,
                                  GO_GameObjectRightHairBack, GO_MenuCategory, GO_MenuClothes})
        Show(o, false);
    Show(GO_SaveLoad, true);
}

void GameController::OnClickSetting() {
    // The time scale goes to 0 before the window opens, so whatever runs on scaled time stands
    // still behind it.
    engine::Time::SetTimeScale(0);
    PlayClick();
    CloseMenu();
    if (singleton) singleton->SetShowSettingPopup(true);
    Show(GO_WindowSetting, true);
}

void GameController::OnClickTutorial() {
    engine::Time::SetTimeScale(0);
    PlayClick();
    CloseMenu();
    if (singleton) singleton->SetShowTutorialPopup(true);
    Show(GO_WindowTutorial, true);
}

void GameController::OnClickGameMode() {
    engine::Time::SetTimeScale(0);
    PlayClick();
    CloseMenu();
    if (singleton) singleton->SetShowGameModePopup(true);
    Show(GO_WindowGameMode, true);
}

void GameController::OnClickOtherGames() {
    PlayClick();
    const int market = singleton ? singleton->GetMarket() : 0;
    // The market number indexes the link table, so a number outside it ends with just the click.
    if (market < 0 || market >= static_cast<int>(store_links::kOtherGames.size())) return;
    OpenLink(store_links::kOtherGames[static_cast<size_t>(market)]);
}

void GameController::ExitSaveLoad() {
    bSaveLoad = false;
    Show(GO_GameObjectLeft, true);
    Show(GO_GameObjectLeftHairBack, true);
    // The second figure comes back only in a mode that uses it.
    Show(GO_GameObjectRight, TwoFigures());
    Show(GO_GameObjectRightHairBack, TwoFigures());
    Show(GO_MenuCategory, true);
    // A clothes menu that was toggled away before the panel opened stays away.
    if (iToggleMenu == ClothesMenu::Shown) Show(GO_MenuClothes, true);
    Show(GO_SaveLoad, false);
    // The entries describe the outfit from before the panel, which may no longer be the one worn.
    ClearHistory();
}

engine::Task GameController::FullScreenWithoutMove() {
    // Used when the figures need not move, so there is no tween to wait for. When sharing, a short
    // wait comes before the screenshot request, and the cancel button appears only after the
    // request.
    if (bShare) {
        co_await engine::WaitForSeconds(0.1);
        RequestShareScreenshot();
    }
    Show(GO_ButtonFullScreenCancel, true);
}

void GameController::OnClickFullScreen() {
    PlayClick();
    bFullScreen = true;
    CloseMenu();
    // When sharing, the screenshot is requested automatically, so the picture and movie buttons
    // are not offered.
    if (!bShare) {
        Show(GO_ButtonPicture, true);
        Show(GO_ButtonMovie, true);
    }
    for (engine::GameObject* o : {GO_ButtonSideToggle, GO_ButtonGameMode, GO_ButtonMenu, GO_ButtonToggle,
                                  GO_ButtonEditLeft, GO_ButtonEditRight, GO_MenuCategory, GO_MenuClothes})
        Show(o, false);
    // The figures move only if the clothes menu was open, since they stand higher then. The cancel
    // button appears at the end of the move, so the view cannot be left halfway.
    if (iToggleMenu == ClothesMenu::Shown && GO_GameObjects) {
        engine::Tweens::MoveY(GO_GameObjects, 20.0f, kToggleMove)
            .SetEase(engine::Ease::OutCirc)
            .OnComplete([this] {
                Show(GO_ButtonFullScreenCancel, true);
                if (bShare) RequestShareScreenshot();
            });
    } else {
        StartCoroutine(FullScreenWithoutMove());
    }
}

void GameController::RestoreFromFullScreen(bool showClothes) {
    // Clears the flag that blocks the cancel button, so it must run on both ways out of the
    // full-screen view.
    leavingFullScreen_ = false;
    bFullScreen = false;
    Show(GO_ButtonFullScreenCancel, false);
    for (engine::GameObject* o :
         {GO_ButtonSideToggle, GO_ButtonGameMode, GO_ButtonMenu, GO_ButtonToggle, GO_MenuCategory})
        Show(o, true);
    if (showClothes) Show(GO_MenuClothes, true);
    // With one figure there is no side to choose, so the edit buttons stay hidden.
    Show(GO_ButtonEditLeft, TwoFigures());
    Show(GO_ButtonEditRight, TwoFigures());
}

void GameController::OnClickFullScreenCancel() {
    // A press during a capture would bring the controls back into the picture, and a second press
    // during the way back would start another tween.
    if (CaptureInProgress() || leavingFullScreen_) return;
    PlayClick();
    Show(GO_ButtonPicture, false);
    Show(GO_ButtonMovie, false);
    if (iToggleMenu == ClothesMenu::Shown && GO_GameObjects) {
        leavingFullScreen_ = true;
        // 230 is a fixed height and has to match where the figures stand with the clothes menu
        // open, because later toggles move them from there by a distance.
        engine::Tweens::MoveY(GO_GameObjects, 230.0f, kToggleMove)
            .SetEase(engine::Ease::OutCirc)
            .OnComplete([this] { RestoreFromFullScreen(true); });
    } else {
        // The figures were not moved on the way in, so the controls return at once and the clothes
        // menu stays hidden.
        RestoreFromFullScreen(false);
    }
}

}  // namespace pelora
