// SaveLoadController: start-up, pages, titles, and the save, load and delete of a slot.
#include "storage/browser/SaveLoadController.h"

#include <charconv>

#include "app/Singleton.h"
#include "app/SoundsController.h"
#include "app/WindowNames.h"
#include "editor/GameController.h"
#include "editor/ItemAssets.h"
#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Graphic.h"
#include "engine/ui/InputField.h"
#include "publisher/tool/TJ.h"
#include "storage/browser/SaveSlots.h"
#include "storage/browser/StoreFeedback.h"
#include "storage/editor/CurrentSlot.h"
#include "storage/editor/RecordEditor.h"
#include "storage/record/SaveDataCodec.h"
#include "storage/record/SlotKeys.h"

namespace pelora {

namespace {

// Falls back to 0 while there is no Singleton instance, and SetTitleHints then picks the English
// hint.
int Language() {
    return Singleton::instance ? Singleton::instance->GetLanguage() : 0;
}

}  // namespace

bool ParsePageNumber(const std::string& text, long long& out) {
    // Read as .NET reads an integer: white space around the number (tab to carriage return, space) is
    // allowed, then an optional sign directly before the digits.
    auto white = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    const char* begin = text.data();
    const char* end = begin + text.size();
    while (begin != end && white(*begin)) ++begin;
    while (end != begin && white(end[-1])) --end;
    // from_chars accepts a minus sign but no plus, so a leading plus is stepped over here: " +12 "
    // is trimmed to "+12" and read as 12.
    if (begin != end && *begin == '+') ++begin;
    if (begin == end || (*begin == '-' && begin + 1 == end)) return false;
    // A number too long for long long comes back as an error in ec. Trailing text shows in ptr:
    // "12a" yields 12 but stops at the a, so ptr falls short of end and the text is refused.
    const auto [ptr, ec] = std::from_chars(begin, end, out);
    return ec == std::errc() && ptr == end;
}

// --- lifecycle ---

void SaveLoadController::Start() {
    if (!startedUp_) StartUp();
}

void SaveLoadController::EnsureStarted() {
    // A press that reaches the panel in the frame it was first shown comes before its start step.
    if (!startedUp_) StartUp();
}

// Runs once, from Start or from the first handler that calls EnsureStarted. The slot texts and the
// body sheet have to be in place before ShowPage, which draws the miniatures from them.
void SaveLoadController::StartUp() {
    startedUp_ = true;
    iMaxData = iMaxPage * iSlotsPerPage;
    sDatas = storage::ReadAllSlotTexts();
    // Gives the list exactly iMaxData entries, 200 x 3 = 600, with missing ones reading as empty.
    // The handlers index sDatas by slot number without a further check and rely on this.
    sDatas.resize(static_cast<size_t>(iMaxData), std::string(storage::kEmptySlotText));
    SD_Data = storage::SaveData();
    SD_Data.CreateMultiItemArrays(GC_Controller ? GC_Controller->GetMaxItemCount() : storage::kMaxItemCount);
    SP_Body = assets::Sheet("UI/Body");
    const int current = storage::GetCurrentSlot();
    // Opens on the page holding the current slot: slot 7 gives 7 / 3 = page index 2, which shows
    // slots 6 to 8. A current slot outside the range opens the first page.
    SetPageIndices(current >= 0 && current < iMaxData ? current / iSlotsPerPage : 0);
    ShowPage();
    SetTitleHints();
}

void SaveLoadController::OnEnable() {
    IsShowAd = true;
    gameWin_.Opened(*this, IsShowAd);
    // A language changed since the last opening shows up in the name and the hints.
    if (Txt_Title) Txt_Title->text = window_names::kSaveLoad.For(Language());
    // The flag is still false at an opening that comes before start-up; StartUp then sets the
    // hints itself.
    if (bTitleHintSet) SetTitleHints();
}

void SaveLoadController::OnDisable() {
    IsShowAd = false;
}

void SaveLoadController::PlayClick() {
    if (SC_Sounds) SC_Sounds->PlayClick();
}

// A position other than 0 or 1 yields the third slot, so handlers that take a position check its
// range before they come here.
int SaveLoadController::SlotAt(int position) const {
    return position == 0 ? iFirstIndex : position == 1 ? iSecondIndex : iThirdIndex;
}

// Changes the numbers only; ShowPage has to follow for the panel to match them. Page index 4 gives
// slots 12, 13 and 14.
void SaveLoadController::SetPageIndices(int page) {
    iPage = page;
    iFirstIndex = iSlotsPerPage * page;
    iSecondIndex = iFirstIndex + 1;
    iThirdIndex = iFirstIndex + 2;
}

// --- page ---

void SaveLoadController::ShowPage() {
    // Page and slot indices count from 0 inside the class and from 1 on the screen, so slot 0 is
    // shown as 1.
    if (IF_Page) IF_Page->SetTextWithoutNotify(std::to_string(iPage + 1));
    for (int i = 0; i < 3; ++i) {
        const int slot = SlotAt(i);
        if (Txt_Data[i]) Txt_Data[i]->text = std::to_string(slot + 1);
        if (IF_Title[i]) IF_Title[i]->SetTextWithoutNotify(storage::ReadTitle(slot));
        ShowSlotPreview(i, slot);
    }
}

void SaveLoadController::SetTitleHints() {
    const int language = Language();
    const char* hint = language == 2   ? "터치하여 제목을 입력하세요..."
                       : language == 1 ? "タッチしてタイトルを入力してください。。。"
                                       : "Touch to enter a title...";
    for (engine::Text* t : Txt_Touch)
        if (t) t->text = hint;
    bTitleHintSet = true;
}

void SaveLoadController::OnClickNext() {
    PlayClick();
    EnsureStarted();
    // Paging stops at the last page and does not wrap round to the first.
    if (iPage + 1 >= iMaxPage) return;
    SetPageIndices(iPage + 1);
    ShowPage();
}

void SaveLoadController::OnClickBefore() {
    PlayClick();
    EnsureStarted();
    if (iPage - 1 < 0) return;
    SetPageIndices(iPage - 1);
    ShowPage();
}

void SaveLoadController::CallbackSearchPage(const std::string& text) {
    EnsureStarted();
    long long page = 0;
    // Text that is no number leaves the page as it is, like a number out of range.
    if (!ParsePageNumber(text, page) || page < 1 || page > iMaxPage) {
        // Puts the number of the page still shown back in place of the refused text.
        if (IF_Page) IF_Page->SetTextWithoutNotify(std::to_string(iPage + 1));
        if (IC_Controller) IC_Controller->FailedSearch();
        return;
    }
    // The player's page 12 becomes page index 11, with slots 33 to 35.
    SetPageIndices(static_cast<int>(page) - 1);
    ShowPage();
}

void SaveLoadController::CallbackEnterTitle(int position) {
    if (position < 0 || position > 2) return;
    EnsureStarted();
    iCurrentIndex = SlotAt(position);
    const int slot = iCurrentIndex;
    const std::string title = IF_Title[position] ? IF_Title[position]->GetText() : std::string();
    // Ending the editing without a change writes nothing (and cannot fail).
    if (title == storage::ReadTitle(slot)) return;
    WhenSettled(storage::WriteTitle(slot, title),
                [this, slot](const engine::PrefsStatus& status) { TitleSettled(slot, status); });
}

// The redraw runs on both outcomes. After a failure it replaces the typed text with the title that
// ReadTitle returns.
void SaveLoadController::TitleSettled(int slot, const engine::PrefsStatus& status) {
    if (status.Failed()) {
        engine::Log::Error("SaveLoadController: the title of slot " + std::to_string(slot + 1) +
                           " was not saved: " + status.error);
        if (IC_Controller) IC_Controller->SaveFailed();
    }
    RedrawSlot(slot);
}

// --- outcomes of the writes ---

void SaveLoadController::WhenSettled(const engine::PrefsStatus& status,
                                     std::function<void(const engine::PrefsStatus&)> then) {
    // A write that is already decided is reported at once, before WhenSettled returns, so callers
    // must have finished with their own state by then. The other two branches report later, when
    // the page may have changed, which is why the callbacks carry the slot number.
    if (!status.waiting) {
        then(status);
    } else if (SF_Feedback) {
        // Its object stays active when the panel closes, so the outcome is still told then.
        SF_Feedback->WhenSettled(status, std::move(then));
    } else {
        StartCoroutine(AwaitFlush(status.flush, std::move(then)));
    }
}

// Finds the slot by its number on the page shown now: slot 7 is position 1 on page index 2, and on
// another page nothing is redrawn. The preview is drawn from sDatas, so that entry must be updated
// first.
void SaveLoadController::RedrawSlot(int slot) {
    for (int i = 0; i < 3; ++i) {
        if (SlotAt(i) != slot) continue;
        ShowSlotPreview(i, slot);
        if (IF_Title[i]) IF_Title[i]->SetTextWithoutNotify(storage::ReadTitle(slot));
    }
}

// --- save, load, delete ---

void SaveLoadController::OnClickSave(int position) {
    PlayClick();
    KVTOOL::TJ::Self_Game_Works(0);
    if (position < 0 || position > 2) return;
    EnsureStarted();
    iCurrentIndex = SlotAt(position);
    // Compares the raw text, so a damaged slot counts as taken too. iCurrentIndex is already set
    // at this point, because SaveData reads it once the question is confirmed.
    if (sDatas[static_cast<size_t>(iCurrentIndex)] != storage::kEmptySlotText) {
        if (IC_Controller) IC_Controller->SaveOverwrite(position);
        return;
    }
    SaveData(position);
}

// The target is iCurrentIndex, as left by OnClickSave, and not the position passed in. SD_Data is
// only a work record here: whatever a preview left in it is overwritten from the editor.
void SaveLoadController::SaveData(int /*position*/) {
    EnsureStarted();
    if (!GC_Controller || iCurrentIndex < 0 || iCurrentIndex >= iMaxData) return;
    storage::FillFromEditor(SD_Data, *GC_Controller);
    // Copied because a later press can move iCurrentIndex before the write settles.
    const int slot = iCurrentIndex;
    WhenSettled(storage::WriteSlot(slot, SD_Data),
                [this, slot](const engine::PrefsStatus& status) { SaveSettled(slot, status); });
}

void SaveLoadController::SaveSettled(int slot, const engine::PrefsStatus& status) {
    // Takes the text back from the store on success and failure alike, so the list follows the
    // store and not the record that was meant to be written.
    sDatas[static_cast<size_t>(slot)] = storage::StoredSlotText(slot);
    if (status.Failed()) {
        engine::Log::Error("SaveLoadController: slot " + std::to_string(slot + 1) +
                           " was not saved: " + status.error);
        if (IC_Controller) IC_Controller->SaveFailed();
    } else {
        // Set only after a successful save, since StartUp chooses its first page from the current
        // slot.
        storage::SetCurrentSlot(slot);
        engine::Log::Info("SaveLoadController: saved slot " + std::to_string(slot + 1));
    }
    // The slot is redrawn where it is shown (the page stays while a question is open).
    RedrawSlot(slot);
}

void SaveLoadController::OnClickLoad(int position) {
    PlayClick();
    KVTOOL::TJ::Self_Game_Works(1);
    if (position < 0 || position > 2) return;
    EnsureStarted();
    iCurrentIndex = SlotAt(position);
    const std::string& text = sDatas[static_cast<size_t>(iCurrentIndex)];
    if (text == storage::kEmptySlotText) {
        if (IC_Controller) IC_Controller->LoadEmpty();
        return;
    }
    if (!GC_Controller) return;
    // Decodes into a separate result, so damaged text leaves both SD_Data and the editor's outfit
    // as they were.
    auto decoded = storage::DecodeForEditor(text, *GC_Controller, iCurrentIndex);
    if (!decoded) {
        engine::Log::Error("SaveLoadController: slot " + std::to_string(iCurrentIndex + 1) + " (" +
                           storage::SlotKey(iCurrentIndex) +
                           ") cannot be loaded: " + decoded.Error().Describe());
        if (IC_Controller) IC_Controller->LoadDamaged();
        return;
    }
    SD_Data = std::move(decoded).Value();
    storage::ApplyToEditor(SD_Data, *GC_Controller, iCurrentIndex);
    engine::Log::Info("SaveLoadController: loaded slot " + std::to_string(iCurrentIndex + 1));
    // The panel closes only after a successful load; an empty or damaged slot leaves it open under
    // the message.
    GC_Controller->ExitSaveLoad();
}

// Asks for an empty slot as well. Nothing is removed here: DeleteData does that after the
// confirmation and works out the slot from the position again.
void SaveLoadController::OnClickDelete(int position) {
    PlayClick();
    if (position < 0 || position > 2) return;
    if (IC_Controller) IC_Controller->DeleteSave(position);
}

void SaveLoadController::DeleteData(int position) {
    if (position < 0 || position > 2) return;
    EnsureStarted();
    iCurrentIndex = SlotAt(position);
    const int slot = iCurrentIndex;
    WhenSettled(storage::DeleteSlot(slot),
                [this, slot](const engine::PrefsStatus& status) { DeleteSettled(slot, status); });
}

// Works like SaveSettled but leaves the current slot setting alone, even when the deleted slot is
// the current one.
void SaveLoadController::DeleteSettled(int slot, const engine::PrefsStatus& status) {
    sDatas[static_cast<size_t>(slot)] = storage::StoredSlotText(slot);
    if (status.Failed()) {
        engine::Log::Error("SaveLoadController: slot " + std::to_string(slot + 1) +
                           " was not deleted: " + status.error);
        if (IC_Controller) IC_Controller->DeleteFailed();
    } else {
        engine::Log::Info("SaveLoadController: deleted slot " + std::to_string(slot + 1));
    }
    RedrawSlot(slot);
}

void SaveLoadController::OnClickSaveLoadExit() {
    PlayClick();
    if (GC_Controller) GC_Controller->ExitSaveLoad();
}

}  // namespace pelora
