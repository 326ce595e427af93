#pragma once

#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace pelora {

class Singleton;
class SoundsController;
class GameController;

// The game-mode window: the player picks one of the five line-ups; accepting a different one stores it and,
// once the window has finished closing, resets the figures. It sits on the window object, so hiding the
// window disables it, and that is when the reset runs.
class ModeController : public engine::Component {
public:
    // The boy mode is NAN_: the C library claims NAN for a macro.
    enum GameMode : int { NV = 0, NAN_ = 1, NANNAN = 2, NVNV = 3, NVNAN = 4 };

    Singleton* singleton = nullptr;
    SoundsController* SC_Sounds = nullptr;
    engine::GameObject* GO_Panel = nullptr;
    engine::GameObject* GO_Window = nullptr;
    GameController* GC_Controller = nullptr;
    engine::Text* Txt_Warning = nullptr;
    engine::Text* Txt_Title = nullptr;  // the window's name, in the player's language
    std::array<engine::Image*, 5> Img_Button{};
    engine::Image *Img_ButtonGirl = nullptr, *Img_ButtonBoy = nullptr, *Img_ButtonBoyBoy = nullptr,
                  *Img_ButtonGirlGirl = nullptr, *Img_ButtonGirlBoy = nullptr;
    engine::SpriteSheetPtr spritesUI;
    int iSelectedMode = 0;
    bool bModeChanged = false;
    int _index = -1;
    bool isYuans = false;

    static constexpr float kCloseSeconds = 0.4f;

    // The accepted mode as last reported to the statistics layer ("GAMEMODEINDEX", read once).
    int GetIndex();
    void SetIndex(int value) { _index = value; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnClickMode(int mode);
    void OnClickAccept();
    void OnClickClose();
    void CallbackShowOff();
    bool Closing() const { return closing_; }

    static std::string WarningText(int language);

private:
    void Refresh();
    void PlayClick();
    void RunClosingAnimation();
    engine::Image* Picture(int mode) const;
    bool closing_ = false;
};

}  // namespace pelora
