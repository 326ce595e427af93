/*
 * Connects the controls of the settings window with the stored preferences, the shared Singleton
 * and the publisher's services. Start takes the singleton, fills the controls from it and adds the
 * click listeners; from then on the slider and language handlers push changes straight back to it.
 * OnClickClose saves the preferences and starts the closing animation, whose end calls
 * CallbackShowOff. That hides the window, and the resulting OnDisable takes the backdrop and the
 * adverts' state with it.
 */
#include "dialogs/SettingController.h"

#include <string>

#include "app/Singleton.h"
#include "app/SoundsController.h"
#include "app/Wordings.h"
#include "dialogs/ModalWindow.h"
#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Graphic.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Slider.h"
#include "publisher/Kv.h"
#include "publisher/tool/YuansHTPanel.h"

namespace pelora {

namespace {

constexpr const char* kZhenDongKey = "ZHENDONG";

// The wordings run Korean, Japanese, Chinese, except that the language label has the English word
// in third place.
const Wordings kMusicLabel{"음악", "音楽", "音乐"};
const Wordings kSoundLabel{"효과음", "効果音", "音效"};
const Wordings kLanguageLabel{"언어", "言語", "Language"};

void Show(engine::GameObject* o, bool shown) {
    if (o) o->SetActive(shown);
}

void SetText(engine::Text* t, std::string_view text) {
    if (t) t->text = std::string(text);
}

// The main menu holds the video advert that the open settings window hides.
bool InMainMenu() {
    auto* engine = engine::Engine::Instance();
    return engine && engine->Scenes().ActiveSceneName() == "02.Main";
}

// The publisher's contact line, as the host activity allows it: a feedback mail address, a QQ number, or
// nothing.
std::string ContactLine() {
    auto& bridge = Kv::AndroidBridge::Instance();
    // The mail question comes first, so a host that answers yes to both gets the mail line.
    if (bridge.CallActivityFun("GetEmailVivo"))
        return "反馈邮箱:" + Kv::CoreManager::Instance().getConfigZelgameValue("Email");
    if (bridge.CallActivityFun("GetEmailOppo"))
        return "客服QQ:" + Kv::CoreManager::Instance().getConfigZelgameValue("QQ");
    return {};
}

}  // namespace

// The stored number is the reverse of the answer: a missing key reads as 0 and so as on, and a
// value other than 0 means off.
bool SettingController::ZhenDongState() {
    return engine::PlayerPrefs::GetInt(kZhenDongKey, 0) == 0;
}

void SettingController::SetZhenDongState(bool on) {
    engine::PlayerPrefs::SetInt(kZhenDongKey, on ? 0 : 1);
    auto status = engine::PlayerPrefs::Save();
    if (!status.Ok())
        engine::Log::Error("settings: the vibration switch was not written to disk: " + status.error);
}

void SettingController::Start() {
    singleton = Singleton::instance;
    // Needs the singleton taken just above; without it the sliders would show their field defaults
    // of 1 and the drop-down index 0.
    LoadSettingValues();
    if (B_YinSi) B_YinSi->onClick.AddListener([this] { Yinsi(); });
    if (B_YongHu) B_YongHu->onClick.AddListener([this] { YongHu(); });
    SetText(T_Email, ContactLine());
    if (B_ZhenDong) B_ZhenDong->onClick.AddListener([this] { ZhenDong(); });
    if (Gdjc) {
        Gdjc->gameObject()->SetActive(Kv::PayManager::Instance().IsMoreGameBtn());
        Gdjc->onClick.AddListener([this] { OpenGdjc(); });
    }
}

void SettingController::LoadSettingValues() {
    if (singleton) {
        fMusicSlider = singleton->GetMusicVolume();
        fSoundSlider = singleton->GetSoundVolume();
    }
    // Filling the controls is no change by the player: nothing is written back.
    if (S_MusicVolume) S_MusicVolume->SetValueWithoutNotify(fMusicSlider);
    if (S_SoundVolume) S_SoundVolume->SetValueWithoutNotify(fSoundSlider);
    if (D_Language) D_Language->SetValueWithoutNotify(singleton ? singleton->GetLanguage() : 0);
    SetLanguageTexts();
}

void SettingController::SetLanguageTexts() {
    const int language = singleton ? singleton->GetLanguage() : CurrentLanguage();
    SetText(Txt_Music, kMusicLabel.For(language));
    SetText(Txt_Sound, kSoundLabel.For(language));
    SetText(Txt_Language, kLanguageLabel.For(language));
}

// Undoes what a close leaves behind: the window's look is restored and closing_ is cleared, so the
// close button works again. isYuans is tested before it is set, so the first enable skips the
// advert and the second one shows it.
void SettingController::OnEnable() {
    RestoreWindowLook(GO_Window);
    closing_ = false;
    Show(GO_Panel, true);
    // The enable while the scene is set up (before its owner first hides the window) shows no advert.
    if (isYuans) KVTOOL::YuansHTPanel::SetYuans(true, KVTOOL::YUANSTYPE::DOWN);
    isYuans = true;
    UpdateZhenDong();
    if (InMainMenu()) KVTOOL::YuansHTPanel::SetHTState(false);  // one more hide request of the video
}

void SettingController::OnDisable() {
    Show(GO_Panel, false);
    if (isYuans) KVTOOL::YuansHTPanel::SetYuans(false, KVTOOL::YUANSTYPE::DOWN);
    if (InMainMenu()) KVTOOL::YuansHTPanel::SetHTState(true);
}

void SettingController::OnDestroy() {
    onLanguageChanged = nullptr;
    singleton = nullptr;
    SC_Sounds = nullptr;
    GO_Panel = GO_Window = G_ZhenDongOff = G_ZhenDongOn = nullptr;
    Txt_Music = Txt_Sound = Txt_Language = T_Email = nullptr;
    S_MusicVolume = S_SoundVolume = nullptr;
    D_Language = nullptr;
    B_ZhenDong = B_YinSi = B_YongHu = Gdjc = nullptr;
}

// The value is read from the slider itself; without a singleton it is merely kept in fMusicSlider.
void SettingController::Slider_MusicVolume() {
    if (!S_MusicVolume) return;
    fMusicSlider = S_MusicVolume->GetValue();
    if (singleton) singleton->SetMusicVolume(fMusicSlider);
}

void SettingController::Slider_SoundVolume() {
    if (!S_SoundVolume) return;
    fSoundSlider = S_SoundVolume->GetValue();
    if (singleton) singleton->SetSoundVolume(fSoundSlider);
}

// The singleton must hold the new index before SetLanguageTexts runs, because that method reads
// the language back from it. The outside listener comes last and finds the new language already
// set.
void SettingController::OnChangeLanguage(int index) {
    if (singleton) singleton->SetLanguage(index);
    SetLanguageTexts();
    if (onLanguageChanged) onLanguageChanged(index);
}

// With 0 stored the state is on, so a press stores 1 and UpdateZhenDong swaps the pictures.
void SettingController::ZhenDong() {
    SetZhenDongState(!ZhenDongState());
    UpdateZhenDong();
}

void SettingController::UpdateZhenDong() {
    const bool on = ZhenDongState();
    Show(G_ZhenDongOn, on);
    Show(G_ZhenDongOff, !on);
}

void SettingController::Yinsi() {
    engine::Log::Info("隐私");
    Kv::CoreManager::Instance().OpenPrivacyPolicy();
}

void SettingController::YongHu() {
    engine::Log::Info("用户");
    Kv::CoreManager::Instance().OpenUserAgreementByWeb();
}

void SettingController::OpenGdjc() {
    engine::Log::Info("更多精彩");
    Kv::PayManager::Instance().OpenMoreGame();
}

void SettingController::PlayClick() {
    if (SC_Sounds) SC_Sounds->PlayClick();
}

void SettingController::OnClickClose() {
    if (closing_) return;
    PlayClick();
    // Volumes and the language are written without flushing while the window is open.
    auto status = engine::PlayerPrefs::Save();
    if (!status.Ok()) engine::Log::Error("settings: the settings were not written to disk: " + status.error);
    // Set before the animation starts, so that a callback arriving at once can still clear it.
    // While it is set, further presses on close are ignored.
    closing_ = true;
    PlayWindowClose(GO_Window, [this] { CallbackShowOff(); });
}

void SettingController::CallbackShowOff() {
    engine::Time::SetTimeScale(1);
    if (Singleton::instance) Singleton::instance->SetShowSettingPopup(false);
    closing_ = false;
    // Comes last because hiding the window disables this component and runs OnDisable.
    Show(GO_Window, false);
}

}  // namespace pelora
