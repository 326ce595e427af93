#include "dialogs/InfoController.h"

#include "app/Singleton.h"
#include "app/SoundsController.h"
#include "dialogs/InfoTexts.h"
#include "dialogs/ModalWindow.h"
#include "engine/render/Graphic.h"
#include "engine/time/Time.h"
#include "publisher/tool/YuansHTPanel.h"

namespace pelora {

namespace {

void Show(engine::GameObject* o, bool shown) {
    if (o) o->SetActive(shown);
}

}  // namespace

void InfoController::Awake() {
    HideButtons();
}

void InfoController::HideButtons() {
    for (engine::GameObject* b : {GO_ButtonOkay, GO_ButtonAccept, GO_ButtonCancel, GO_ButtonDeleteAllItems,
                                  GO_ButtonDeleteSave, GO_ButtonOverwrite})
        Show(b, false);
}

void InfoController::OnEnable() {
    Show(GO_Panel, true);
    // The first opening after creation asks for no native advert.
    if (isYuans) KVTOOL::YuansHTPanel::SetYuans(true, KVTOOL::YUANSTYPE::DOWN);
    isYuans = true;
    IsShowAd = true;
    gameWin_.Opened(*this, IsShowAd);
}

void InfoController::OnDisable() {
    IsShowAd = false;
    if (isYuans) KVTOOL::YuansHTPanel::SetYuans(false, KVTOOL::YUANSTYPE::DOWN);
    Show(GO_Panel, false);
    HideButtons();
    // Confirmed actions run only when the window closed itself; a scene torn down with the window open
    // carries nothing out.
    const bool closed = closedByMe_;
    closedByMe_ = false;
    closing_ = false;
    if (!closed) {
        iWarningKind = WarningKind::None;
        bDeleteAllItems = bDeleteSave = bOverwrite = false;
        return;
    }
    const WarningKind::State warning = iWarningKind;
    iWarningKind = WarningKind::None;
    if (GC_Controller) {
        if (warning == WarningKind::Leave)
            GC_Controller->Exit();
        else if (warning == WarningKind::Reset)
            GC_Controller->Init();
    }
    if (bDeleteAllItems) {
        bDeleteAllItems = false;
        if (GC_Controller) GC_Controller->DeleteAllItems();
    }
    const bool deleteSave = bDeleteSave, overwrite = bOverwrite;
    bDeleteSave = bOverwrite = false;
    if (SL_Controller) {
        if (deleteSave) SL_Controller->DeleteData(iPosition);
        if (overwrite) SL_Controller->SaveData(iPosition);
    }
}

void InfoController::Open(const Wordings& words, Sound sound, bool stopClock, Buttons buttons) {
    Open(std::string(words.For(CurrentLanguage())), sound, stopClock, buttons);
}

void InfoController::Open(const std::string& text, Sound sound, bool stopClock, Buttons buttons) {
    // A message that opens while the previous one is still closing lets that one finish first: what the
    // player confirmed there is carried out now, and the new message starts with nothing pending.
    if (closing_) FinishClosing();
    iWarningKind = WarningKind::None;  // a question still open unanswered is dropped with its message
    if (Singleton::instance) Singleton::instance->SetShowInfoPopup(true);
    if (sound == Sound::Click) PlayClick();
    if (sound == Sound::Warning && SC_Sounds) SC_Sounds->PlayWarning();
    if (stopClock) engine::Time::SetTimeScale(0);
    if (GO_Window) {
        // The closing animation leaves the window scaled to zero and transparent, so the opening look is
        // restored every time.
        RestoreWindowLook(GO_Window);
        closing_ = false;
        closedByMe_ = false;
        GO_Window->SetActive(true);
    }
    HideButtons();
    Show(GO_ButtonOkay, buttons.okay);
    Show(GO_ButtonAccept, buttons.accept);
    Show(GO_ButtonCancel, buttons.cancel);
    Show(GO_ButtonDeleteAllItems, buttons.deleteAll);
    Show(GO_ButtonDeleteSave, buttons.deleteSave);
    Show(GO_ButtonOverwrite, buttons.overwrite);
    if (Txt_Info) Txt_Info->text = text;
}

void InfoController::SaveOverwrite(int position) {
    Open(info_texts::kSaveOverwrite, Sound::None, true, {.cancel = true, .overwrite = true});
    iPosition = position;  // after Open: an earlier question still closing acts on its own position
}

void InfoController::DeleteSave(int position) {
    Open(info_texts::kDeleteSave, Sound::None, true, {.cancel = true, .deleteSave = true});
    iPosition = position;
}

void InfoController::LoadEmpty() {
    Open(info_texts::kLoadEmpty, Sound::None, true, {.okay = true});
}

void InfoController::LoadDamaged() {
    Open(info_texts::kLoadDamaged, Sound::Warning, true, {.okay = true});
}

void InfoController::FailedSearch() {
    Open(info_texts::kFailedSearch, Sound::Warning, true, {.okay = true});
}

void InfoController::SaveFailed() {
    Open(info_texts::kSaveFailed, Sound::Warning, true, {.okay = true});
}

void InfoController::DeleteFailed() {
    Open(info_texts::kDeleteFailed, Sound::Warning, true, {.okay = true});
}

void InfoController::StoreUnavailable() {
    Open(info_texts::kStoreUnavailable, Sound::Warning, true, {.okay = true});
}

void InfoController::Warning(int kind) {
    Open(kind == WarningKind::Leave ? info_texts::kWarningExit : info_texts::kWarningReset, Sound::Click,
         true, {.accept = true, .cancel = true});
    // After Open: an earlier question still closing acts on its own kind. Another number asks the reset
    // question but carries nothing out.
    iWarningKind = kind == WarningKind::Leave   ? WarningKind::Leave
                   : kind == WarningKind::Reset ? WarningKind::Reset
                                                : WarningKind::None;
}

void InfoController::DeleteAllItems(int kind) {
    const Wordings* words = info_texts::DeleteAllItems(kind);
    Open(words ? std::string(words->For(CurrentLanguage())) : std::string(), Sound::None, true,
         {.cancel = true, .deleteAll = true});
}

void InfoController::FailDelete() {
    Open(info_texts::kFailDelete, Sound::Warning, true, {.okay = true});
}

void InfoController::LimitItemMaxcount(int maximum) {
    Open(std::string(info_texts::kLimitItemMaxcount.For(CurrentLanguage())) + std::to_string(maximum),
         Sound::Warning, true, {.okay = true});
}

void InfoController::CompletePicture() {
    Open(info_texts::kCompletePicture, Sound::Click, false, {.okay = true});
}

void InfoController::CompleteMovie() {
    Open(info_texts::kCompleteMovie, Sound::Click, false, {.okay = true});
}

void InfoController::MovieFail() {
    Open(info_texts::kMovieFail, Sound::Warning, false, {.okay = true});
}

void InfoController::PlayClick() {
    if (SC_Sounds) SC_Sounds->PlayClick();
}

void InfoController::OnClickClose() {
    if (closing_) return;
    PlayClick();
    iWarningKind = WarningKind::None;
    RunClosingAnimation();
}

void InfoController::OnClickWarning() {
    if (closing_) return;
    PlayClick();
    RunClosingAnimation();
}

void InfoController::OnClickOverwrite() {
    if (closing_) return;
    bOverwrite = true;
    OnClickClose();
}

void InfoController::OnClickDeleteAllItems() {
    if (closing_) return;
    bDeleteAllItems = true;
    OnClickClose();
}

void InfoController::OnClickDeleteSaveData() {
    if (closing_) return;
    bDeleteSave = true;
    OnClickClose();
}

void InfoController::RunClosingAnimation() {
    if (!GO_Window) {
        CallbackShowOff();
        return;
    }
    closing_ = true;
    // On real time: most messages have stopped the game clock.
    PlayWindowClose(GO_Window, [this] { CallbackShowOff(); });
}

void InfoController::FinishClosing() {
    RestoreWindowLook(GO_Window);  // stops the closing animation
    CallbackShowOff();
}

void InfoController::CallbackShowOff() {
    engine::Time::SetTimeScale(1);
    if (Singleton::instance) Singleton::instance->SetShowInfoPopup(false);
    closedByMe_ = true;
    if (GO_Window) GO_Window->SetActive(false);
    // Without a window object the component's own disable step carries the actions out.
    if (!GO_Window || !GO_Window->ActiveInHierarchy()) closing_ = false;
}

}  // namespace pelora
