/*
 * Runs the tutorial window from opening to close. The first page fill waits for Start, which
 * fetches the singleton that tells the language; later openings refill in OnEnable. Prev and next
 * move iTutorialPage and pass it to ShowPage. Closing plays an animation whose callback resets the
 * game state and hides the window, and the resulting OnDisable hides the backdrop.
 */
#include "tutorial/TutorialController.h"

#include <string>

#include "app/Singleton.h"
#include "app/SoundsController.h"
#include "dialogs/ModalWindow.h"
#include "engine/render/Graphic.h"
#include "engine/resources/Resources.h"
#include "engine/time/Time.h"
#include "tutorial/TutorialTexts.h"

namespace pelora {

namespace {

void Show(engine::GameObject* o, bool shown) {
    if (o) o->SetActive(shown);
}

void SetText(engine::Text* t, std::string_view text) {
    if (t) t->text = std::string(text);
}

}  // namespace

void TutorialController::OnEnable() {
    // A close leaves the window scaled to zero and transparent.
    RestoreWindowLook(GO_Window);
    // If the window was disabled in the middle of a close, a flag left set would make OnClickClose
    // ignore every press.
    closing_ = false;
    // Every later opening fills the page again, so a language changed meanwhile shows.
    if (!bBeforeStart) ShowPage(iTutorialPage);
    Show(GO_Panel, true);
    IsShowAd = true;
    gameWin_.Opened(*this, IsShowAd);
}

void TutorialController::Start() {
    singleton = Singleton::instance;
    bBeforeStart = false;
    ShowPage(iTutorialPage);
}

void TutorialController::OnDisable() {
    IsShowAd = false;
    // The backdrop is an object of its own, so hiding the window does not hide it.
    Show(GO_Panel, false);
}

void TutorialController::OnDestroy() {
    singleton = nullptr;
    SC_Sounds = nullptr;
    GO_Panel = GO_Window = GO_2 = nullptr;
    Img_Capture = nullptr;
    Txt_Title = Txt_Page = Txt_Tutorial1 = Txt_Tutorial2 = nullptr;
}

void TutorialController::ShowPage(int page) {
    const TutorialPageTexts* texts = TutorialPage(page);
    // A page outside 1 to 11 leaves the window as it was.
    if (!texts) return;
    if (Img_Capture)
        Img_Capture->SetSprite(engine::Resources::LoadSprite("Tutorial/T" + std::to_string(page)));
    SetText(Txt_Page, std::to_string(page) + " / " + std::to_string(kTutorialPageCount));
    // Pages 5 to 9 leave the decoration as the page before left it.
    if (page == 1 || page == 4 || page == 10) Show(GO_2, true);
    // Paging goes one step at a time, so pages 5 to 9 are entered from 4 or 10 with the decoration
    // shown.
    if (page == 2 || page == 3 || page == 11) Show(GO_2, false);

    const int language = singleton ? singleton->GetLanguage() : CurrentLanguage();
    SetText(Txt_Title, texts->title.For(language));
    SetText(Txt_Tutorial1, texts->first.For(language));
    SetText(Txt_Tutorial2, texts->second.For(language));
    // Every code but 1 and 2 counts as Chinese. The second piece must come after SetText, which
    // replaces the whole text.
    const bool chinese = language != 1 && language != 2;
    if (chinese && Txt_Tutorial2 && !texts->secondAppended.empty())
        Txt_Tutorial2->text += std::string(texts->secondAppended);
}

void TutorialController::PlayClick() {
    if (SC_Sounds) SC_Sounds->PlayClick();
}

void TutorialController::OnClickPrev() {
    PlayClick();
    if (iTutorialPage <= 1) return;
    ShowPage(--iTutorialPage);
}

void TutorialController::OnClickNext() {
    PlayClick();
    if (iTutorialPage >= kTutorialPageCount) return;
    ShowPage(++iTutorialPage);
}

void TutorialController::OnClickClose() {
    // A second press while the window shrinks changes nothing.
    if (closing_) return;
    PlayClick();
    // Set before the animation starts, so that it cannot overwrite the reset done by the callback.
    closing_ = true;
    PlayWindowClose(GO_Window, [this] { CallbackShowOff(); });
}

void TutorialController::CallbackShowOff() {
    engine::Time::SetTimeScale(1);
    if (Singleton::instance) Singleton::instance->SetShowTutorialPopup(false);
    closing_ = false;
    // Comes last because it disables this component, and OnDisable then runs with the flags
    // already reset.
    Show(GO_Window, false);
}

}  // namespace pelora
