// editor/: the dress-up editor: its controller, the face-part alignment, and the builder of its screen.
#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "capture/recorder/GIFElement.h"
#include "capture/recorder/GIFSettings.h"
#include "capture/screen/ScreenGrab.h"
#include "dialogs/InfoController.h"
#include "editor/EditHistory.h"
#include "editor/Figure.h"
#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "items/ItemCategory.h"
#include "items/PeloraData.h"

namespace engine {
class Image;
class Text;
class ScrollRect;
class EventSystem;
}  // namespace engine

namespace capture {
class Recorder;
}

namespace pelora {

class Singleton;
class SoundsController;
class DragDropController;

template <typename T>
using PerFigure = std::array<T, 2>;

inline int FigureIndex(int figure) {
    return figure == 1 ? 1 : 0;
}

// One part of both figures under the field name the scene and the outfit record use (GO_Shirt[f]): the
// figures own the objects, the field reaches them.
class FigurePartField {
public:
    FigurePartField(PerFigure<Figure>& figures, items::FigurePart part) : figures_(&figures), part_(part) {}
    engine::GameObject*& operator[](int figure) { return (*figures_)[FigureIndex(figure)][part_]; }
    engine::GameObject* operator[](int figure) const { return (*figures_)[FigureIndex(figure)][part_]; }

private:
    PerFigure<Figure>* figures_;
    items::FigurePart part_;
};

// The skin or body image of both figures (Img_Skin[f], Img_Body[f]); set the part object to change it.
class FigureImageField {
public:
    FigureImageField(const PerFigure<Figure>& figures, items::FigurePart part)
        : figures_(&figures), part_(part) {}
    engine::Image* operator[](int figure) const;

private:
    const PerFigure<Figure>* figures_;
    items::FigurePart part_;
};

// The clothes menu (item panel) and the side menu slide in and out; presses while one moves are ignored.
struct ClothesMenu {
    enum State : int { Hidden = 0, Shown = 1, Hiding = 2, Showing = 3 };
};
struct SideMenu {
    enum State : int { Closed = 0, Open = 1, Closing = 2, Opening = 3 };
};

// The one controller of the game scene "04.Game": it builds both figures from the current game mode's
// defaults, dresses slots from the category tables, and runs the editor's menus and buttons. The rules of a
// figure (its parts, tints, mirroring and drawing order) live in Figure, the facts of a category in the
// category table (items/ItemCategory.h); this class holds the editor's state and decides what to do.
// Its operations are split by concern: GameControllerSetup.cpp (start, reset, game modes, rebuild setters),
// GameControllerDressing.cpp (dressing a slot or a free item), GameControllerLooks.cpp (colours, mirror and
// layer choices), GameControllerMenus.cpp (tabs, item buttons, editor buttons, sliding menus, menu panel,
// full screen), GameControllerDrag.cpp (drag layout and drops on the trash), GameControllerHistory.cpp (the
// undo and redo entries), GameControllerCapture.cpp (pictures, movies and the share screenshot).
class GameController : public engine::Component, public EditorActions, public capture::MovieFileNameListener {
public:
    static inline GameController* Instance = nullptr;

    // --- scene references and state, in declaration order ---
    Singleton* singleton = nullptr;
    SoundsController* SC_Sounds = nullptr;
    engine::EventSystem* eventSystem = nullptr;
    engine::SpriteSheetPtr spritesBody, spritesUI;
    engine::SpriteSheetPtr spritesEtcFront, spritesEtcBack, spritesPet, spritesFont;
    engine::GameObject *GO_ButtonDelete = nullptr, *GO_ButtonLayer = nullptr, *GO_ButtonToggle = nullptr,
                       *GO_ButtonSideToggle = nullptr, *GO_SideMenu = nullptr, *GO_ButtonMirror = nullptr,
                       *GO_ButtonChange = nullptr, *GO_ButtonEditLeft = nullptr,
                       *GO_ButtonEditRight = nullptr, *GO_ButtonLine = nullptr, *GO_ButtonGameMode = nullptr,
                       *GO_ButtonMenu = nullptr, *GO_MenuPanel = nullptr, *GO_SubMenu = nullptr,
                       *GO_ButtonOtherGames = nullptr, *GO_TrashArea = nullptr, *GO_MenuCategory = nullptr,
                       *GO_MenuClothes = nullptr, *GO_ButtonFullScreenCancel = nullptr,
                       *GO_GameObjects = nullptr;
    engine::GameObject *GO_GameObjectLeft = nullptr, *GO_GameObjectRight = nullptr,
                       *GO_GameObjectLeftHairBack = nullptr, *GO_GameObjectRightHairBack = nullptr;
    engine::GameObject *GO_WindowGameMode = nullptr, *GO_WindowSetting = nullptr,
                       *GO_WindowTutorial = nullptr, *GO_WindowInfo = nullptr, *GO_SaveLoad = nullptr;
    engine::Text *Txt_FullScreen = nullptr, *Txt_Share = nullptr, *Txt_Init = nullptr,
                 *Txt_SaveLoad = nullptr, *Txt_Settings = nullptr, *Txt_Tutorial = nullptr,
                 *Txt_OtherGames = nullptr, *Txt_Exit = nullptr;
    engine::GameObject* GO_Background = nullptr;
    engine::Color colorBackground = engine::Color::Clear();
    int iBackgroundIndex = 0;
    PerFigure<int> iColorSkin{0, 0}, iColorHairFront{0, 0}, iColorHairBack{0, 0};
    bool bEditLeft = true;
    int iEditIndex = 0;
    // The two figures (0 left, 1 right) with their objects; the fields below reach them by part.
    PerFigure<Figure> figures;
    FigureImageField Img_Skin{figures, items::FigurePart::Skin}, Img_Body{figures, items::FigurePart::Body};
    // Slot objects per figure, in the figure's drawing order (back hair in its own container).
    FigurePartField GO_HairBackBase{figures, items::FigurePart::HairBackBase},
        GO_HairBackLine{figures, items::FigurePart::HairBackLine},
        GO_HairBackAcc{figures, items::FigurePart::HairBackAcc}, GO_Body{figures, items::FigurePart::Body},
        GO_FaceAdorment{figures, items::FigurePart::FaceAdorment}, GO_Eye{figures, items::FigurePart::Eye},
        GO_Eyebrow{figures, items::FigurePart::Eyebrow}, GO_Mouth{figures, items::FigurePart::Mouth},
        GO_Socks{figures, items::FigurePart::Socks}, GO_Shoes{figures, items::FigurePart::Shoes},
        GO_Pants{figures, items::FigurePart::Pants}, GO_Shirt{figures, items::FigurePart::Shirt},
        GO_PoseBase{figures, items::FigurePart::PoseBase}, GO_PoseLine{figures, items::FigurePart::PoseLine},
        GO_AccNecklace{figures, items::FigurePart::AccNecklace},
        GO_AccBag{figures, items::FigurePart::AccBag},
        GO_HairFrontBase{figures, items::FigurePart::HairFrontBase},
        GO_HairFrontLine{figures, items::FigurePart::HairFrontLine},
        GO_HairFrontAcc{figures, items::FigurePart::HairFrontAcc},
        GO_AccEarring{figures, items::FigurePart::AccEarring},
        GO_AccGlass{figures, items::FigurePart::AccGlass},
        GO_AccHairband{figures, items::FigurePart::AccHairband};
    engine::GameObject *GO_EtcBack = nullptr, *GO_EtcFront = nullptr, *GO_Pet = nullptr,
                       *GO_SpeechBubble = nullptr, *GO_Font = nullptr;
    DragDropController* DD = nullptr;
    std::vector<engine::GameObject*> listEtcFront, listEtcBack, listPet, listSpeechBubble, listFont;
    int iMaxItemCount = 200;
    bool bMirror = false;
    std::array<bool, items::kSingleSlotCount> bMFigure0{}, bMFigure1{};
    std::vector<bool> listMEtcFront, listMEtcBack, listMPet, listMSpeechBubble, listMFont;
    std::array<engine::Image*, items::kCategoryCount> Img_Category{};
    std::array<engine::GameObject*, items::kCategoryCount> GO_Category{};
    engine::ScrollRect* SR_Clothes = nullptr;
    int iCategory = 0;
    int iCategoryCount = items::kCategoryCount;
    std::array<items::PeloraData, items::kCategoryCount> LD_Data;
    int iDragSibling = -1;
    bool bDeleteIcon = false;
    PerFigure<int> iLayerShirt{1, 1}, iLayerShoes{0, 0}, iLayerNecklace{1, 1};
    bool bSaveLoad = false;
    capture::Recorder* R_Movie = nullptr;  // the game camera's capture, enabled only while a movie is made
    engine::GameObject *GO_ButtonPicture = nullptr, *GO_ButtonMovie = nullptr, *GO_Flash = nullptr,
                       *GO_RecordingBackground = nullptr, *GO_Recording = nullptr;
    engine::Text* Txt_Recording = nullptr;
    bool bPicture = false, bMovie = false;
    std::string sMovieFileName;
    bool bMenu = false;
    int iGameMode = 0;
    bool bChanged = false;
    ClothesMenu::State iToggleMenu = ClothesMenu::Shown;
    SideMenu::State iSideToggleMenu = SideMenu::Open;
    bool bFullScreen = false;
    bool bShare = false;
    // The undo and redo entries live in `history`; these fields are their parts by name.
    EditHistory history;
    engine::Image* Img_Undo = nullptr;
    bool& bUndo = history.undo.present;
    int& iUndoIndex = history.undo.index;
    engine::Vec3& vUndoPosition = history.undo.position;
    bool& bUndoMirror = history.undo.mirror;
    engine::Image* Img_Redo = nullptr;
    bool& bRedo = history.redo.present;
    int& iRedoIndex = history.redo.index;
    engine::Vec3& vRedoPosition = history.redo.position;
    bool& bRedoMirror = history.redo.mirror;
    engine::GameObject* GO_Lines = nullptr;
    bool bLines = false;
    int index = -1;  // category for which an advert was last requested
    std::string PermissionString = "android.permission.WRITE_EXTERNAL_STORAGE";

    // Timings of the sliding menus and the swap, seconds of game time.
    static constexpr float kToggleMove = 0.3f, kSideMove = 0.2f, kMenuSettle = 0.2f, kSwapMove = 0.3f;
    // Timings of the capture: the flash, the wait before the picture-saved message, the recording.
    static constexpr float kFlash = 0.05f, kPictureSettle = 1.0f, kMovieRecording = 5.0f;

    // --- lifecycle ---
    ~GameController() override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // --- set-up (GameControllerSetup.cpp) ---
    void Init() override;
    void ApplyGameMode();
    void ChangeGameMode();
    void LoadGameMode(int mode, bool swapped);
    void Exit() override;

    // --- dressing (GameControllerDressing.cpp) ---
    void SetItemObject(engine::GameObject* object, int row);
    void LoadClothes(int figure, engine::GameObject* object, int category, int row, float x, float y);
    void LoadMultiItems(int category, int row, float x, float y, const std::string& text);
    void InitMultiItems();
    void LoadChangeItemsName(int category);
    void ApplyBackground(int row);
    void DeleteAllItems() override;
    void OnClickMultiItems(int row);

    // --- drag and drop (GameControllerDrag.cpp) ---
    void DragBegin(engine::GameObject* object);
    void DragEnd(engine::GameObject* object, bool openText);
    void DeleteIcon(bool flag);

    // --- looks (GameControllerLooks.cpp) ---
    // Re-tints the figure with its skin colour.
    void ApplyColorSkin(int figure);
    // Re-tints the current figure's front (which 0) or back (1) hair after a colour change.
    void ApplyColorHair(int which);
    // Re-orders shirt, pants, shoes, pose and necklace of both figures by their layer choices.
    void AdjustLayer();
    void OnClickColorSkin(int k);
    void OnClickColorFrontHair(int k);
    void OnClickColorBackHair(int k);
    void OnClickMirror();
    void OnClickLayer();

    // --- menus and buttons (GameControllerMenus.cpp) ---
    void OnClickCategory(int c);
    void OnClickItem(int row);
    void OnClickBackground(int row);
    void OnClickDelete();
    void OnClickEdit(int left);
    void OnClickChange();
    void OnClickLines();
    void OnClickToggleMenu();
    void OnClickSideToggleMenu();
    void OnClickMenu();
    // Fills the menu panel's captions in the player's language (each opening of the menu, and at once when
    // the settings window changes the language).
    void SetMenuCaptions();
    void OnClickFullScreen();
    void OnClickFullScreenCancel();
    void OnClickShare();
    void OnClickInit();
    void OnClickExit();
    void OnClickSaveLoad();
    void OnClickSetting();
    void OnClickTutorial();
    void OnClickOtherGames();
    void OnClickGameMode();
    void ExitSaveLoad();
    bool GetMenu() const { return bMenu; }
    bool GetSaveLoad() const { return bSaveLoad; }

    // --- pictures, movies and sharing (GameControllerCapture.cpp) ---
    void OnClickPicture();
    void ProcessPicture();
    void OnClickMovie();
    void ProcessMovie();
    void SetMovieFileName(const std::string& name) override { sMovieFileName = name; }
    void OnSavedGIF(capture::GIFSaveState state);
    void ProcessShare();
    void OnShareScreenshotTaken(const capture::ScreenImagePtr& image);
    // A picture or a movie is being made: the full-screen view cannot be left meanwhile (the cancel button,
    // the menu and the device's back key all ask this).
    bool CaptureInProgress() const { return bPicture || bMovie; }

    // --- history (GameControllerHistory.cpp) ---
    void ClearHistory();
    void RecordUndo(engine::GameObject* object);
    void RecordRedo(engine::GameObject* object);
    void ClearRedo();
    void OnClickUndo();
    void OnClickRedo();

    // --- getters and rebuild setters ---
    int GetEditCount() const { return 2; }
    int GetMaxItemCount() const { return iMaxItemCount; }
    int GetColorIndex(int kind, int figure) const;
    void SetColorCode(int figure, int kind, int value);
    std::string GetColorSkinCode(int i) const;
    std::string GetColorHairCode(int row) const;
    bool GetMirror(int figure, int category) const;
    void SetMirror(int figure, int category, bool flag);
    const std::vector<engine::GameObject*>& GetListEtcFront() const { return listEtcFront; }
    const std::vector<engine::GameObject*>& GetListEtcBack() const { return listEtcBack; }
    const std::vector<engine::GameObject*>& GetListPet() const { return listPet; }
    const std::vector<engine::GameObject*>& GetListSpeechBubble() const { return listSpeechBubble; }
    const std::vector<engine::GameObject*>& GetListFont() const { return listFont; }
    bool GetListMEtcFront(int i) const { return At(listMEtcFront, i); }
    bool GetListMEtcBack(int i) const { return At(listMEtcBack, i); }
    bool GetListMPet(int i) const { return At(listMPet, i); }
    bool GetListMSpeechBubble(int i) const { return At(listMSpeechBubble, i); }
    bool GetListMFont(int i) const { return At(listMFont, i); }
    void AddListMEtcFront(bool f) { listMEtcFront.push_back(f); }
    void AddListMEtcBack(bool f) { listMEtcBack.push_back(f); }
    void AddListMPet(bool f) { listMPet.push_back(f); }
    void AddListMSpeechBubble(bool f) { listMSpeechBubble.push_back(f); }
    void AddListMFont(bool f) { listMFont.push_back(f); }
    int GetLayerShirt(int figure) const { return iLayerShirt[Fig(figure)]; }
    int GetLayerShoes(int figure) const { return iLayerShoes[Fig(figure)]; }
    int GetLayerNecklace(int figure) const { return iLayerNecklace[Fig(figure)]; }
    void SetLayerShirt(int figure, int v) { iLayerShirt[Fig(figure)] = v; }
    void SetLayerShoes(int figure, int v) { iLayerShoes[Fig(figure)] = v; }
    void SetLayerNecklace(int figure, int v) { iLayerNecklace[Fig(figure)] = v; }
    int GetBackgroundIndex() const { return iBackgroundIndex; }
    int GetGameMode() const { return iGameMode; }
    bool GetChanged() const { return bChanged; }

    // --- helpers other parts of the editor share ---
    // The object a single-slot category dresses for a figure (the base object of hair and pose); nullptr
    // for categories that are not single slots.
    engine::GameObject* SlotObject(int category, int figure) const;
    // Row `row` of the category's table, or nullptr when out of range.
    const items::Contents* Row(int category, int row) const;
    const items::Contents* Row(items::ItemCategory category, int row) const;
    // The current category (iCategory).
    items::ItemCategory Category() const;
    // The figure's colour indices with the palettes they point into.
    FigureColours ColoursOf(int figure) const;
    // Points colour indices from elsewhere (a stored outfit) into the editor's palettes.
    void SetPalettes(FigureColours& colours) const;
    LayerChoices LayersOf(int figure) const;
    // Sprite `index` of "UI/UI" (found by its three-digit name).
    engine::SpritePtr UISprite(int index) const;
    void SetUISprite(engine::Image* image, int index) const;
    void SetUISprite(engine::GameObject* object, int index) const;
    // The free-item list, mirror list and container of a free-item kind (nullptr for other categories).
    struct FreeItemKind {
        std::vector<engine::GameObject*>* items = nullptr;
        std::vector<bool>* mirrors = nullptr;
        engine::GameObject* container = nullptr;
    };
    FreeItemKind KindOf(int category);
    std::vector<engine::GameObject*>* ItemList(int category);
    std::vector<bool>* MirrorList(int category);
    engine::GameObject* ItemContainer(int category);
    // The sprite sheet of a kind whose still items come from one (nullptr otherwise).
    engine::SpriteSheetPtr SheetOf(items::ItemCategory category) const;
    InfoController* Info() const;
    // The edited figure shows two figures (game modes 2 to 4).
    bool TwoFigures() const { return iGameMode > 1; }

private:
    static int Fig(int figure) { return FigureIndex(figure); }
    static bool At(const std::vector<bool>& v, int i) {
        return i >= 0 && i < static_cast<int>(v.size()) && v[i];
    }
    using MirrorFlagArray = std::array<bool, items::kSingleSlotCount>;
    MirrorFlagArray& MirrorFlags(int figure) { return figure == 1 ? bMFigure1 : bMFigure0; }
    const MirrorFlagArray& MirrorFlags(int figure) const { return figure == 1 ? bMFigure1 : bMFigure0; }

    // The shared body of SetItemObject (from a menu) and LoadClothes (from stored values).
    struct DressFrom {
        bool fromMenu = true;
        int figure = 0;
        items::ItemCategory category = items::ItemCategory::Eyebrow;
        float x = 0, y = 0;
    };
    void Dress(engine::GameObject* object, int row, const DressFrom& from);
    void DressSpeechBubbleText(engine::GameObject* bubble, const items::Contents& textRow, float z);
    void ResetMenusToFirstCategory();
    void SelectTab(int c, bool selected);
    // The layer button looks usable only on a tab with a layer choice.
    void ShowLayerButtonFor(items::ItemCategory c);
    void SetClothesContent(int c);
    void PlayClick();
    void RequestShareScreenshot();
    void StopWaitingForShareScreenshot();
    engine::Task TakePicture(std::filesystem::path folder);
    void EndPicture();
    engine::Task RecordMovie();
    void EndMovie(bool saved);
    // Hands the link to the platform's opener (the system browser or store application).
    void OpenLink(std::string_view url);
    void CloseMenu();
    void SetBody(int figure, bool girl);
    void DressDefaults(int figure, std::initializer_list<std::pair<items::ItemCategory, int>> rows);
    void PlaceFigures(bool swapped);
    void ShowFigures(bool two);
    void RestoreFromFullScreen(bool showClothes);
    void HideWindows();
    void LoadAssets();
    // The history's steps: `from` (undo or redo) is applied and used up, what it replaces goes into `to`.
    void HistoryStep(HistoryEntry& from, HistoryEntry& to);
    void RecordSlot(HistoryEntry& entry, engine::GameObject* object);
    void ShowHistoryButtons();
    void ChooseColour(items::ColourKind kind, int k);
    int& ColourIndex(items::ColourKind kind, int figure);
    void ApplyColour(items::ColourKind kind, int figure);
    engine::Task ToggleSettle(bool nowShown);
    engine::Task SideSettle(bool nowOpen);
    engine::Task FullScreenWithoutMove();

    int savedGifSubscription_ = 0;
    // The figures are sliding back from the full-screen view: a second press of its cancel button (still
    // shown until they are back) is ignored.
    bool leavingFullScreen_ = false;
    int screenshotTakenSubscription_ = 0, screenshotFailedSubscription_ = 0;
};

}  // namespace pelora
