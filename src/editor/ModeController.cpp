/*
 * Runs the mode window from opening to the reset that may follow. OnEnable loads the stored mode
 * as the selection, clicks on the pictures change just that selection, and accepting writes it
 * back. Both accept and close then play the closing animation, whose end hides the window; this
 * triggers OnDisable, where a changed mode makes the editor start over. The closing_ flag ignores
 * further clicks in the meantime.
 */
#include "editor/ModeController.h"

#include "app/Singleton.h"
#include "app/SoundsController.h"
#include "app/WindowNames.h"
#include "editor/GameController.h"
#include "editor/ItemAssets.h"
#include "engine/render/Graphic.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventSystem.h"
#include "items/UiSprites.h"
#include "publisher/tool/KvPlayerPrefs.h"
#include "publisher/tool/TJ.h"
#include "publisher/tool/YuansHTPanel.h"

namespace pelora {

namespace ui = items::ui;

namespace {

constexpr const char* kIndexKey = "GAMEMODEINDEX";

// Per mode: the picture's sprite when not selected and when selected.
constexpr std::array<std::pair<int, int>, 5> kPictures{{{ui::kModeGirlOff, ui::kModeGirlOn},
                                                        {ui::kModeBoyOff, ui::kModeBoyOn},
                                                        {ui::kModeBoyBoyOff, ui::kModeBoyBoyOn},
                                                        {ui::kModeGirlGirlOff, ui::kModeGirlGirlOn},
                                                        {ui::kModeGirlBoyOff, ui::kModeGirlBoyOn}}};

void Show(engine::GameObject* o, bool shown) {
    if (o) o->SetActive(shown);
}

}  // namespace

std::string ModeController::WarningText(int language) {
    // Language 2 is Korean and 1 Japanese; every other number falls through to the Chinese text.
    if (language == 2) return "※ 주의\n게임 모드를 변경하면 캐릭터가 초기화 됩니다.";
    if (language == 1) return "※ 注意\n設定を変更するとゲームがリセットされます。";
    return "※ 注意\n切换人物，所有人物将会初始化，注意保存！";
}

int ModeController::GetIndex() {
    // -1 means not read yet. A value set earlier by SetIndex or by accepting a mode is returned
    // without touching the preferences.
    if (_index == -1) _index = KVTOOL::KvPlayerPrefs::GetInt(kIndexKey, 0);
    return _index;
}

void ModeController::Awake() {
    singleton = Singleton::instance;
    spritesUI = assets::Sheet("UI/UI");
}

engine::Image* ModeController::Picture(int mode) const {
    switch (mode) {
        case 0:
            return Img_ButtonGirl;
        case 1:
            return Img_ButtonBoy;
        case 2:
            return Img_ButtonBoyBoy;
        case 3:
            return Img_ButtonGirlGirl;
        case 4:
            return Img_ButtonGirlBoy;
        default:
            return nullptr;
    }
}

void ModeController::Refresh() {
    // The range check protects the lookups in kPictures; a selection outside 0 to 4 leaves the
    // pictures as they were.
    if (iSelectedMode < 0 || iSelectedMode > 4 || !spritesUI) return;
    auto sprite = [this](int i) {
        // The sprite is looked up by name first, and by its position in the sheet if the name is
        // not found.
        auto s = spritesUI->Find(ui::SpriteName(i));
        return s ? s : spritesUI->At(static_cast<size_t>(i));
    };
    for (int m = 0; m < 5; ++m) {
        // One mode is on and the rest are off: with mode 3 selected, the fourth radio and picture
        // get their selected sprites and the other four the unselected ones.
        const bool on = m == iSelectedMode;
        if (Img_Button[m]) Img_Button[m]->SetSprite(sprite(on ? ui::kRadioSelected : ui::kRadioNotSelected));
        if (engine::Image* picture = Picture(m))
            picture->SetSprite(sprite(on ? kPictures[m].second : kPictures[m].first));
    }
}

void ModeController::PlayClick() {
    if (SC_Sounds) SC_Sounds->PlayClick();
}

void ModeController::OnEnable() {
    if (!singleton) singleton = Singleton::instance;
    // The window comes back in at full size: the last closing left it scaled to zero and transparent.
    if (GO_Window) {
        // A tween left on the window would go on changing the scale and alpha restored below.
        engine::Tweens::Kill(GO_Window);
        GO_Window->SetLocalScale(1);
        if (auto* image = GO_Window->GetComponent<engine::Image>()) image->SetAlpha(1);
    }
    closing_ = false;
    // The first enable after the scene has loaded asks for no native advert.
    if (isYuans) KVTOOL::YuansHTPanel::SetYuans(true, KVTOOL::YUANSTYPE::DOWN);
    isYuans = true;
    bModeChanged = false;
    // Starting from the stored mode drops a choice that was clicked but not accepted the last
    // time.
    iSelectedMode = singleton ? singleton->GetMode() : 0;
    Refresh();
    Show(GO_Panel, true);
    const int language = singleton ? singleton->GetLanguage() : 0;
    if (Txt_Warning) Txt_Warning->text = WarningText(language);
    if (Txt_Title) Txt_Title->text = window_names::kGameMode.For(language);
}

void ModeController::OnDisable() {
    // A scene being torn down closes nothing and resets nothing.
    if (!engine::InRunningScene(gameObject())) return;
    if (isYuans) KVTOOL::YuansHTPanel::SetYuans(false, KVTOOL::YUANSTYPE::DOWN);
    Show(GO_Panel, false);
    // The flag is copied and cleared before the reset, so a second disable cannot start it again.
    const bool changed = bModeChanged;
    bModeChanged = false;
    if (changed && GC_Controller) GC_Controller->ChangeGameMode();
}

void ModeController::OnClickMode(int mode) {
    if (closing_) return;
    PlayClick();
    iSelectedMode = mode;
    Refresh();
}

void ModeController::RunClosingAnimation() {
    closing_ = true;
    // With nothing to animate, the closing finishes at once.
    if (!GO_Window) {
        CallbackShowOff();
        return;
    }
    // Game time is stopped while the window is open, so the closing runs on real time.
    engine::Tweens::Scale(GO_Window, 0.0f, kCloseSeconds).SetEase(engine::Ease::InBack).SetUpdate(true);
    // Scaling and fading take the same 0.4 seconds; only the fade carries the callback, so the
    // window is finished off once.
    engine::Tweens::Fade(GO_Window, 0.0f, kCloseSeconds)
        .SetEase(engine::Ease::Linear)
        .SetUpdate(true)
        .OnComplete([this] { CallbackShowOff(); });
}

void ModeController::OnClickAccept() {
    if (closing_) return;
    PlayClick();
    // The mode is stored before the closing starts because ChangeGameMode reads it back from the
    // singleton at the end. Accepting the mode already in use just closes the window.
    if (singleton && singleton->GetMode() != iSelectedMode) {
        bModeChanged = true;
        singleton->SetMode(iSelectedMode);
    }
    RunClosingAnimation();
    // The accepted mode as the pictures show it.
    for (int m = 0; m < 5; ++m) {
        engine::Image* picture = Picture(m);
        // The mode is recognised by the selected sprite that Refresh put on its picture: if the
        // girl-girl picture shows its selected sprite, _index becomes 3. Without a match _index
        // keeps its former value.
        if (picture && picture->sprite && picture->sprite->name == ui::SpriteName(kPictures[m].second)) {
            _index = m;
            break;
        }
    }
    // Statistics: only a mode that differs from the one reported last; the preference is written first.
    const int accepted = GetIndex();
    // GetIndex now returns the accepted mode, while the preference still holds the last one
    // reported. With 0 stored and 3 accepted, 3 is written and reported; accepting 3 again reports
    // nothing.
    if (accepted != KVTOOL::KvPlayerPrefs::GetInt(kIndexKey, 0)) {
        KVTOOL::KvPlayerPrefs::SetInt(kIndexKey, accepted);  // written and flushed at once
        KVTOOL::TJ::Self_Game_Mode(accepted);
    }
}

void ModeController::OnClickClose() {
    if (closing_) return;
    PlayClick();
    RunClosingAnimation();
}

void ModeController::CallbackShowOff() {
    engine::Time::SetTimeScale(1);
    if (singleton) singleton->SetShowGameModePopup(false);
    closing_ = false;
    // Hiding comes last because it disables this component and may reset the figures; by then game
    // time runs again and closing_ is down.
    Show(GO_Window, false);
}

}  // namespace pelora
