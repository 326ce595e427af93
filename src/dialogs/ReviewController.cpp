/*
 * Runs the review prompt from showing to closing. Either button starts the closing animation,
 * whose end restarts the clock, clears the popup flag and hides the window. Hiding it triggers
 * OnDisable, and only there is the store page opened, if the review button was pressed.
 */
#include "dialogs/ReviewController.h"

#include <string>

#include "app/Singleton.h"
#include "app/SoundsController.h"
#include "app/StoreLinks.h"
#include "app/Wordings.h"
#include "dialogs/ModalWindow.h"
#include "engine/log/Log.h"
#include "engine/platform/CurrentPlatform.h"
#include "engine/platform/Platform.h"
#include "engine/render/Graphic.h"
#include "engine/time/Time.h"

namespace pelora {

namespace {

const Wordings kReviewText{
    "펠로라 스토리를 즐겨 주셔서 감사합니다.\n\n게임 리뷰를 해 주시면 더욱 재미있는 게임을 만들 수 있습니다.",
    "「ペローラストーリー」を楽しんでいただき有難うございました。\n\nレビューを書いていただけると嬉しいです"
    "。",
    "Thank you for enjoying 'Pelora Story'.\n\nWe can make more fun game if you write review the game."};

void Show(engine::GameObject* o, bool shown) {
    if (o) o->SetActive(shown);
}

}  // namespace

void ReviewController::Start() {
    singleton = Singleton::instance;
    SetReviewText();
}

// Falls back to CurrentLanguage when no singleton was taken, for instance when called before
// Start.
void ReviewController::SetReviewText() {
    const int language = singleton ? singleton->GetLanguage() : CurrentLanguage();
    if (Txt_ReviewText) Txt_ReviewText->text = std::string(kReviewText.For(language));
}

void ReviewController::OnEnable() {
    RestoreWindowLook(GO_Window);
    closing_ = false;
    closedByMe_ = false;
    Show(GO_Panel, true);
}

void ReviewController::OnDisable() {
    Show(GO_Panel, false);
    // The store page opens only after the window closed itself; a scene torn down meanwhile opens nothing.
    const bool review = bGoReview && closedByMe_;
    // The flags are used up before the link opens, so a later hide cannot open the page again.
    bGoReview = false;
    closedByMe_ = false;
    closing_ = false;
    if (review) OpenStorePage();
}

void ReviewController::OnDestroy() {
    singleton = nullptr;
    SC_Sounds = nullptr;
    GO_Panel = GO_Window = nullptr;
    Txt_ReviewText = nullptr;
}

void ReviewController::PlayClick() {
    if (SC_Sounds) SC_Sounds->PlayClick();
}

// Once a close has begun further presses are ignored, so pressing review after the close button
// does not turn that close into a review.
void ReviewController::OnClickReview() {
    if (closing_) return;
    PlayClick();
    bGoReview = true;
    Close();
}

void ReviewController::OnClickClose() {
    if (closing_) return;
    PlayClick();
    Close();
}

// The closing flag stays set until the window is hidden or shown again, which blocks both buttons
// during the animation.
void ReviewController::Close() {
    closing_ = true;
    PlayWindowClose(GO_Window, [this] { CallbackShowOff(); });
}

// The closed-by-me mark must be set before the window is hidden, because hiding it runs OnDisable,
// which reads the mark to decide on the store page.
void ReviewController::CallbackShowOff() {
    engine::Time::SetTimeScale(1);
    if (Singleton::instance) Singleton::instance->SetShowReviewPopup(false);
    closedByMe_ = true;
    Show(GO_Window, false);
}

// Does nothing without a platform; a link that fails to open is only logged, and the player sees
// no message from here.
void ReviewController::OpenStorePage() {
    engine::Platform* platform = engine::CurrentPlatform();
    if (!platform) return;
    auto status = platform->OpenLink(StoreLinks{}.gamePage);
    if (!status.Ok()) engine::Log::Error("review: the store page could not be opened: " + status.error);
}

}  // namespace pelora
