// tutorial/: the eleven-page illustrated help window of the game scene.
#pragma once

#include "engine/core/Component.h"
#include "publisher/tool/AdManager.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace pelora {

class Singleton;
class SoundsController;

// Drives the tutorial window: eleven pages of a picture, a page label, a title and two explanations in the
// player's language, paged with prev and next (no wrap). It sits on the window object, so hiding the window
// disables it. The opener sets the tutorial popup flag and shows the window (the menu entry also stops the
// game clock); the close runs on real time and clears the flag when it has finished.
class TutorialController : public engine::Component {
public:
    Singleton* singleton = nullptr;  // taken at start
    SoundsController* SC_Sounds = nullptr;
    engine::GameObject* GO_Panel = nullptr;   // the dimming backdrop, which takes every press
    engine::GameObject* GO_Window = nullptr;  // the window, scaled and faded on close
    engine::Image* Img_Capture = nullptr;
    engine::GameObject* GO_2 = nullptr;  // a decoration shown on some pages only
    engine::Text* Txt_Title = nullptr;
    engine::Text* Txt_Page = nullptr;
    engine::Text* Txt_Tutorial1 = nullptr;
    engine::Text* Txt_Tutorial2 = nullptr;
    int iTutorialPage = 1;
    bool bBeforeStart = true;
    bool IsShowAd = false;  // the window is enabled: the delayed advert asks for it

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

    void OnClickPrev();
    void OnClickNext();
    void OnClickClose();
    // End of the closing animation.
    void CallbackShowOff();

    // Fills the window for one page (1 to 11).
    void ShowPage(int page);
    void ShowPage1() { ShowPage(1); }
    void ShowPage2() { ShowPage(2); }
    void ShowPage3() { ShowPage(3); }
    void ShowPage4() { ShowPage(4); }
    void ShowPage5() { ShowPage(5); }
    void ShowPage6() { ShowPage(6); }
    void ShowPage7() { ShowPage(7); }
    void ShowPage8() { ShowPage(8); }
    void ShowPage9() { ShowPage(9); }
    void ShowPage10() { ShowPage(10); }
    void ShowPage11() { ShowPage(11); }

    bool Closing() const { return closing_; }

private:
    void PlayClick();
    bool closing_ = false;
    KVTOOL::GameWinRule gameWin_;
};

}  // namespace pelora
