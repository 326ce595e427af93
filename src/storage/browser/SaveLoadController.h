// storage/browser/: the save/load panel of the editor: 200 pages of 3 outfit slots with titles and
// miniatures, saving, loading and deleting through the message window's questions.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "dialogs/InfoController.h"
#include "editor/Figure.h"
#include "engine/core/Component.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/render/Sprite.h"
#include "publisher/tool/AdManager.h"
#include "storage/record/SaveData.h"

namespace engine {
class Image;
class Text;
class InputField;
}  // namespace engine

namespace pelora {

class GameController;
class SoundsController;
class StoreFeedback;

// What a page position shows.
enum class SlotLook { Empty, Outfit, Damaged };

// The panel sits on its window object (GO_SaveLoad), which the editor shows and hides. Start-up runs at the
// first opening: it reads every slot, makes the record, loads the body outlines and shows the page of the
// current slot. A slot whose stored text cannot be read is shown as damaged, asks before it is overwritten
// and answers a load with the damaged-data message; nothing else about it changes.
// A slot shows what the disk holds: a save, a delete or a title is shown once its flush has reached the
// disk, and one that cannot be kept leaves the slot as the disk has it and tells the player.
class SaveLoadController : public engine::Component, public SaveSlotActions {
public:
    // --- state, in declaration order ---
    int iMaxPage = 200;
    int iSlotsPerPage = 3;
    int iMaxData = 600;
    std::vector<std::string> sDatas;
    int iCurrentIndex = 0;
    int iPage = 0;
    int iFirstIndex = 0, iSecondIndex = 1, iThirdIndex = 2;
    storage::SaveData SD_Data;
    engine::SpriteSheetPtr SP_Body;
    bool bTitleHintSet = false;
    bool IsShowAd = false;

    // --- scene references ---
    SoundsController* SC_Sounds = nullptr;
    GameController* GC_Controller = nullptr;
    InfoController* IC_Controller = nullptr;
    StoreFeedback* SF_Feedback = nullptr;
    engine::InputField* IF_Page = nullptr;
    engine::Text* Txt_Title = nullptr;  // the panel's name, in the player's language
    std::array<engine::Text*, 3> Txt_Data{};
    std::array<engine::InputField*, 3> IF_Title{};
    std::array<engine::Text*, 3> Txt_Touch{};
    std::array<engine::GameObject*, 3> GO_Miniature{}, GO_Empty{}, GO_Damaged{};
    std::array<engine::GameObject*, 3> GO_DataLeft{}, GO_DataRight{};
    // The miniature figures, 2 x position + figure; their part objects are named like the editor's with
    // "GO_Data" (GO_DataShirt0, ...), the skin "GO_DataBodyBase" and the outline "Img_DataBodyLine".
    std::array<Figure, 6> previews;

    static constexpr float kHolderY = -18, kPairX = 105;

    // --- lifecycle ---
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    // The first-opening steps (also run by Start); public so that the panel's opening cost can be measured.
    void StartUp();

    // --- buttons and fields ---
    void OnClickSave(int position);
    void OnClickLoad(int position);
    void OnClickDelete(int position);
    void OnClickNext();
    void OnClickBefore();
    void CallbackSearchPage(const std::string& text);
    void CallbackEnterTitle(int position);
    void OnClickSaveLoadExit();

    // --- called by the message window after a confirmed question ---
    void SaveData(int position) override;
    void DeleteData(int position) override;

    // --- page and miniatures ---
    void ShowPage();
    void SetTitleHints();
    void ShowSlotPreview(int position, int slot);
    SlotLook LookAt(int position) const { return looks_[static_cast<size_t>(position)]; }
    // The slot index shown at a page position.
    int SlotAt(int position) const;

private:
    void PlayClick();
    void EnsureStarted();
    void SetPageIndices(int page);
    void ShowPreviewFigure(int b, int figure);
    void SetPreviewPart(int b, engine::GameObject* image, items::ItemCategory category,
                        const std::string& code, const FigureColours& colours);
    void PlaceHolders(int position);
    void WhenSettled(const engine::PrefsStatus& status, std::function<void(const engine::PrefsStatus&)> then);
    void SaveSettled(int slot, const engine::PrefsStatus& status);
    void DeleteSettled(int slot, const engine::PrefsStatus& status);
    void TitleSettled(int slot, const engine::PrefsStatus& status);
    // Shows a slot again, miniature and title, wherever the page shows it.
    void RedrawSlot(int slot);

    std::array<SlotLook, 3> looks_{};
    bool startedUp_ = false;
    KVTOOL::GameWinRule gameWin_;
};

// Parses a page number typed into the page field: an optional sign and decimal digits, nothing else.
// Returns false for any other text (empty, spaces, letters, a number too long to hold).
bool ParsePageNumber(const std::string& text, long long& out);

}  // namespace pelora
