/*
 * Lays out the settings window in two columns and hands the created controls to the
 * SettingController on the window. Sliders, drop-down and close button get their handlers here,
 * while the vibration, privacy, agreement and more-games buttons are left without one until the
 * controller's Start adds it. Labels and the contact line are created empty and filled by the
 * controller. The file-local helpers build the repeated pieces: a label, a volume slider and a
 * round button.
 */
#include "dialogs/SettingWindow.h"

#include "app/LayoutKit.h"
#include "dialogs/ModalWindow.h"
#include "dialogs/SettingController.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Slider.h"
#include "items/UiSprites.h"

namespace pelora {

namespace ui = items::ui;
using engine::GameObject;
using engine::Vec2;

namespace {

// Layout (canvas units, origin at the window's centre, y up): a label column and a control column.
constexpr Vec2 kWindowSize{640, 800};
// A label is 190 wide and so spans -285 to -95; a slider is 360 wide and spans -95 to 265. The
// columns meet without overlapping inside the window's half width of 320.
constexpr float kLabelX = -190, kControlX = 85;
// The four setting rows stand 105 apart, from 195 down to -120.
constexpr float kTopY = 320, kMusicY = 195, kSoundY = 90, kLanguageY = -15, kVibrationY = -120,
                kButtonsY = -230;
const engine::Color kInk = engine::Color::FromBytes(0x5A, 0x3A, 0x52);

// The language names, in the order of the language index (0 the default Chinese, 1 Japanese, 2 Korean).
const char* const kLanguageOptions[] = {"中文", "日本語", "한국어"};

engine::Text* Label(GameObject* window, const char* name, float y) {
    auto* text = kit::AddText(kit::Object(window, name, {kLabelX, y}, {190, 70}), "", 32, kInk);
    text->bestFit = true;
    return text;
}

// A slider on the pack's track: the handle and the pink fill ride on the track.
engine::Slider* VolumeSlider(GameObject* window, const char* name, float y) {
    GameObject* o = kit::Object(window, name, {kControlX, y}, {360, 64});
    // The clear picture gives the slider a press area of 360 by 64, larger than the visible track
    // of 310 by 28. Track, fill and handle take no presses, so these reach the slider's own
    // object.
    kit::AddImage(o, nullptr, engine::Color::Clear());
    auto* slider = o->AddComponent<engine::Slider>();
    GameObject* track = kit::Object(o, "Track", {0, 0}, {310, 28});
    kit::AddImage(track, kit::UISprite(ui::kSliderTrack))->raycastTarget = false;
    GameObject* fill = kit::Object(track, "Fill", {0, 0}, {310, 16});
    kit::AddImage(fill, nullptr, engine::Color::FromBytes(0xFF, 0x8F, 0xB8))->raycastTarget = false;
    GameObject* handle = kit::Object(track, "Handle", {0, 0}, {52, 52});
    kit::AddImage(handle, kit::UISprite(ui::kSliderKnob))->raycastTarget = false;
    slider->fillRect = fill;
    slider->handleRect = handle;
    return slider;
}

// Returns the button without a click handler; the caller stores it in the controller, which adds
// the listener.
engine::Button* RoundButton(GameObject* window, const char* name, float x, float y, int sprite) {
    GameObject* o = kit::Object(window, name, {x, y}, {96, 96});
    kit::AddImage(o, kit::UISprite(sprite));
    return o->AddComponent<engine::Button>();
}

}  // namespace

SettingController* BuildSettingWindow(GameObject* canvas, SoundsController* sounds,
                                      const std::string& windowName) {
    GameObject* window = kit::Object(canvas, windowName, {0, 40}, kWindowSize);
    kit::AddImage(window, kit::UISprite(ui::kWindowPanel))->type = engine::ImageType::Sliced;
    auto* settings = window->AddComponent<SettingController>();
    settings->SC_Sounds = sounds;
    settings->GO_Panel = AddBackdrop(window, "SettingController.GO_Panel");
    settings->GO_Window = window;

    // The gear of the menu's settings entry stands for the window's title.
    kit::AddImage(kit::Object(window, "Icon", {0, kTopY}, {100, 100}), kit::UISprite(ui::kSettings))
        ->raycastTarget = false;
    kit::ImageButton(window, "SettingController.OnClickClose", {255, kTopY}, {80, 80},
                     kit::UISprite(ui::kClose), [settings] { settings->OnClickClose(); });

    settings->Txt_Music = Label(window, "Txt_Music", kMusicY);
    settings->S_MusicVolume = VolumeSlider(window, "S_MusicVolume", kMusicY);
    // The new value is dropped here because the controller reads it from S_MusicVolume, which
    // therefore has to be assigned before a change can arrive. Filling the slider in
    // LoadSettingValues does not notify and so does not come through here.
    settings->S_MusicVolume->onValueChanged.AddListener(
        [settings](float) { settings->Slider_MusicVolume(); });
    settings->Txt_Sound = Label(window, "Txt_Sound", kSoundY);
    settings->S_SoundVolume = VolumeSlider(window, "S_SoundVolume", kSoundY);
    settings->S_SoundVolume->onValueChanged.AddListener(
        [settings](float) { settings->Slider_SoundVolume(); });

    settings->Txt_Language = Label(window, "Txt_Language", kLanguageY);
    GameObject* language = kit::Object(window, "D_Language", {kControlX, kLanguageY}, {260, 64});
    kit::AddImage(language, kit::UISprite(ui::kDropDown))->type = engine::ImageType::Sliced;
    auto* dropdown = language->AddComponent<engine::Dropdown>();
    // Shifted 18 to the left: the caption spans -118 to 82 in a box reaching from -130 to 130,
    // which leaves 48 free on the right and 12 on the left.
    dropdown->captionText = kit::AddText(kit::Object(language, "Label", {-18, 0}, {200, 56}), "", 30, kInk);
    dropdown->itemTextColor = kInk;
    // The position in this list is the index passed to OnChangeLanguage, so reordering the names
    // would select the wrong language.
    dropdown->AddOptions({std::begin(kLanguageOptions), std::end(kLanguageOptions)});
    dropdown->onValueChanged.AddListener([settings](int index) { settings->OnChangeLanguage(index); });
    settings->D_Language = dropdown;

    kit::AddImage(kit::Object(window, "VibrationIcon", {kLabelX, kVibrationY}, {96, 96}),
                  kit::UISprite(ui::kVibration))
        ->raycastTarget = false;
    GameObject* vibration = kit::Object(window, "B_ZhenDong", {kControlX, kVibrationY}, {132, 72});
    // The clear picture is the switch's press area, since neither of the two state pictures takes
    // presses. Both are created in the same place, and UpdateZhenDong shows one and hides the
    // other.
    kit::AddImage(vibration, nullptr, engine::Color::Clear());
    settings->B_ZhenDong = vibration->AddComponent<engine::Button>();
    settings->G_ZhenDongOn = kit::Object(vibration, "G_ZhenDongOn", {0, 0}, {132, 72});
    kit::AddImage(settings->G_ZhenDongOn, kit::UISprite(ui::kToggleOn))->raycastTarget = false;
    settings->G_ZhenDongOff = kit::Object(vibration, "G_ZhenDongOff", {0, 0}, {132, 72});
    kit::AddImage(settings->G_ZhenDongOff, kit::UISprite(ui::kToggleOff))->raycastTarget = false;

    settings->B_YinSi = RoundButton(window, "B_YinSi", -75, kButtonsY, ui::kPrivacy);
    settings->B_YongHu = RoundButton(window, "B_YongHu", 75, kButtonsY, ui::kAgreement);
    // More games, shown only where the publisher offers it, faces the close button.
    settings->Gdjc = RoundButton(window, "Gdjc", -255, kTopY, ui::kMoreGames);

    // With a height of 56 the line spans -358 to -302, between the round buttons, which end at
    // -278, and the window's edge at -400.
    GameObject* contact = kit::Object(window, "T_Email", {0, -330}, {560, 56});
    settings->T_Email = kit::AddText(contact, "", 26, kInk);
    settings->T_Email->bestFit = true;

    // The backdrop lies before the window among their siblings and goes first when the scene is torn down.
    kit::OnDestroyed(settings->GO_Panel, [settings] { settings->GO_Panel = nullptr; });
    return settings;
}

}  // namespace pelora
