#pragma once

#include <functional>

#include "engine/core/Component.h"

namespace engine {
class Button;
class Dropdown;
class Slider;
class Text;
}  // namespace engine

namespace pelora {

class Singleton;
class SoundsController;

// Drives the settings window of the main menu and of the game scene: the music and sound-effect sliders
// (applied and stored at once), the language drop-down (option index = language index), the vibration
// switch, the privacy policy, user agreement and more-games buttons of the publisher, and the contact line.
// It sits on the window object, so hiding the window disables it. Closing writes the preference store to
// disk.
class SettingController : public engine::Component {
public:
    Singleton* singleton = nullptr;  // taken at start
    SoundsController* SC_Sounds = nullptr;
    engine::GameObject* GO_Panel = nullptr;   // the dimming backdrop, which takes every press
    engine::GameObject* GO_Window = nullptr;  // the window, scaled and faded on close
    float fMusicSlider = 1;
    float fSoundSlider = 1;
    engine::Text* Txt_Music = nullptr;
    engine::Text* Txt_Sound = nullptr;
    engine::Text* Txt_Language = nullptr;
    engine::Slider* S_MusicVolume = nullptr;
    engine::Slider* S_SoundVolume = nullptr;
    engine::Dropdown* D_Language = nullptr;
    engine::Button* B_ZhenDong = nullptr;
    engine::GameObject* G_ZhenDongOff = nullptr;
    engine::GameObject* G_ZhenDongOn = nullptr;
    engine::Button* B_YinSi = nullptr;
    engine::Button* B_YongHu = nullptr;
    engine::Text* T_Email = nullptr;
    engine::Button* Gdjc = nullptr;
    bool isYuans = false;  // the window has been enabled before: later enables show the native advert
    // Set by the scene that places the window: what shows the new language at once besides the window's own
    // labels (the menu captions behind it). Other windows take the language when they are next filled.
    std::function<void(int language)> onLanguageChanged;

    // The vibration setting, stored under "ZHENDONG" and written to disk at once: 0 (the default) on, 1 off.
    static bool ZhenDongState();
    static void SetZhenDongState(bool on);

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void Slider_MusicVolume();
    void Slider_SoundVolume();
    void OnChangeLanguage(int index);
    void ZhenDong();
    void Yinsi();
    void YongHu();
    void OpenGdjc();
    void OnClickClose();
    // End of the closing animation.
    void CallbackShowOff();

    // Shows the on picture of the vibration switch while vibration is on, the off picture otherwise.
    void UpdateZhenDong();
    void LoadSettingValues();
    void SetLanguageTexts();

    bool Closing() const { return closing_; }

private:
    void PlayClick();
    bool closing_ = false;
};

}  // namespace pelora
