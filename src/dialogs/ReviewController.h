#pragma once

#include "engine/core/Component.h"

namespace engine {
class Text;
}

namespace pelora {

class Singleton;
class SoundsController;

// Drives the main menu's review prompt: a thank-you message fixed when the window first starts, a review
// button that opens the game's store page once the window has finished closing, and a close button. It sits
// on the window object, so hiding the window disables it. The opener stops the game clock, sets the review
// popup flag and shows the window.
class ReviewController : public engine::Component {
public:
    Singleton* singleton = nullptr;  // taken at start
    SoundsController* SC_Sounds = nullptr;
    engine::GameObject* GO_Panel = nullptr;   // the dimming backdrop, which takes every press
    engine::GameObject* GO_Window = nullptr;  // the window, scaled and faded on close
    engine::Text* Txt_ReviewText = nullptr;
    bool bGoReview = false;  // set by the review button, used up when the window is hidden

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void OnClickReview();
    void OnClickClose();
    // End of the closing animation.
    void CallbackShowOff();

    void SetReviewText();
    // Hands the game's store page to the platform's link opener.
    void OpenStorePage();

    bool Closing() const { return closing_; }

private:
    void PlayClick();
    void Close();
    bool closing_ = false;
    bool closedByMe_ = false;  // the window was hidden by its own close
};

}  // namespace pelora
