// dialogs/: the message and question window, the settings window and the review prompt.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "publisher/tool/AdManager.h"

namespace engine {
class Text;
}

namespace pelora {

class SoundsController;
struct Wordings;

// What the message window asks of the editor once a confirmed question has closed.
class EditorActions {
public:
    virtual ~EditorActions() = default;
    virtual void Init() = 0;
    virtual void Exit() = 0;
    virtual void DeleteAllItems() = 0;
};

// What it asks of the save/load panel once a confirmed slot question has closed.
class SaveSlotActions {
public:
    virtual ~SaveSlotActions() = default;
    virtual void DeleteData(int position) = 0;
    virtual void SaveData(int position) = 0;
};

// The game scene's single modal message window: a text with an OK button or a confirm/cancel pair. It sits
// on the window object, so hiding the window disables it. While it is open the info popup flag is set.
// Questions remember what was confirmed and carry it out only after the window has finished closing.
class InfoController : public engine::Component {
public:
    SoundsController* SC_Sounds = nullptr;
    engine::GameObject* GO_Panel = nullptr;
    engine::GameObject* GO_Window = nullptr;
    engine::GameObject* GO_ButtonOkay = nullptr;
    engine::GameObject* GO_ButtonAccept = nullptr;
    engine::GameObject* GO_ButtonCancel = nullptr;
    engine::GameObject* GO_ButtonDeleteAllItems = nullptr;
    engine::GameObject* GO_ButtonDeleteSave = nullptr;
    engine::GameObject* GO_ButtonOverwrite = nullptr;
    engine::Text* Txt_Info = nullptr;
    EditorActions* GC_Controller = nullptr;
    SaveSlotActions* SL_Controller = nullptr;

    // The question the window asks before a confirmed reset or exit.
    struct WarningKind {
        enum State : int { None = -1, Reset = 0, Leave = 1 };
    };
    WarningKind::State iWarningKind = WarningKind::None;
    bool bDeleteAllItems = false;
    int iPosition = 0;
    bool bDeleteSave = false;
    bool bOverwrite = false;
    bool IsShowAd = false;
    bool isYuans = false;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Messages.
    void SaveOverwrite(int position);
    void DeleteSave(int position);
    void LoadEmpty();
    // A slot whose stored text cannot be read back into an outfit.
    void LoadDamaged();
    void FailedSearch();
    // An outfit, or a slot's title, that could not be kept on disk; a slot that could not be emptied; the
    // saved outfits that could not be read at start.
    void SaveFailed();
    void DeleteFailed();
    void StoreUnavailable();
    void Warning(int kind);
    void DeleteAllItems(int kind);
    void FailDelete();
    void LimitItemMaxcount(int maximum);
    void CompletePicture();
    void CompleteMovie();
    void MovieFail();

    // Buttons.
    void OnClickClose();
    void OnClickWarning();
    void OnClickOverwrite();
    void OnClickDeleteAllItems();
    void OnClickDeleteSaveData();

    // End of the closing animation.
    void CallbackShowOff();
    bool Closing() const { return closing_; }

private:
    enum class Sound { None, Click, Warning };
    struct Buttons {
        bool okay = false, accept = false, cancel = false, deleteAll = false, deleteSave = false,
             overwrite = false;
    };
    void Open(const std::string& text, Sound sound, bool stopClock, Buttons buttons);
    void Open(const Wordings& words, Sound sound, bool stopClock, Buttons buttons);
    void HideButtons();
    void PlayClick();
    void RunClosingAnimation();
    // Ends a closing animation at once, as if it had run to its end.
    void FinishClosing();

    bool closing_ = false;     // the closing animation runs
    bool closedByMe_ = false;  // the window was hidden by its own close callback
    KVTOOL::GameWinRule gameWin_;
};

}  // namespace pelora
