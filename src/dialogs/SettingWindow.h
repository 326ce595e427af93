#pragma once

#include <string>

namespace engine {
class GameObject;
}

namespace pelora {

class SettingController;
class SoundsController;

// Builds the settings window under a scene's canvas: the dimming backdrop "SettingController.GO_Panel" (it
// takes every press), the window (named `windowName`: "GO_WindowSetting" in the game scene, as the editor's
// field is called) with the labels "Txt_Music", "Txt_Sound", "Txt_Language", the sliders "S_MusicVolume" and
// "S_SoundVolume", the drop-down "D_Language" (options in language-index order, each in its own language),
// the vibration switch "B_ZhenDong" with "G_ZhenDongOn" and "G_ZhenDongOff", the buttons "B_YinSi",
// "B_YongHu" and "Gdjc", the contact line "T_Email", the close button "SettingController.OnClickClose", and
// the controller on the window. The window is built shown; the scene's owner hides it at its start and
// opens it with the settings popup flag set (and, from a menu, the game clock stopped). Set
// `onLanguageChanged` on the controller for what must show a new language at once (captions behind it).
SettingController* BuildSettingWindow(engine::GameObject* canvas, SoundsController* sounds,
                                      const std::string& windowName = "GO_WindowSetting");

}  // namespace pelora
