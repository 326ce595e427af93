// Indices of the "UI/UI" sprite sheet (sprite names are the index in three digits) and of "UI/Body".
#pragma once

#include <string>

namespace items::ui {

// Category tab c: TabOff(c) not selected, TabOn(c) selected.
constexpr int TabOff(int category) {
    return 2 * category;
}
constexpr int TabOn(int category) {
    return 2 * category + 1;
}

inline constexpr int kMirrorOff = 52, kMirrorOn = 53;
inline constexpr int kLayerUsable = 54, kLayerNotUsable = 55;
inline constexpr int kSwapTwoFigures = 56, kSwapOneFigure = 57;
inline constexpr int kEditNotSelected = 59, kEditSelected = 60;
inline constexpr int kSideMenuClosed = 65, kSideMenuOpen = 66;
inline constexpr int kClothesMenuShown = 67, kClothesMenuHidden = 68;
inline constexpr int kModeBoyOff = 85, kModeBoyOn = 86;
inline constexpr int kModeGirlOff = 87, kModeGirlOn = 88;
inline constexpr int kModeBoyBoyOff = 89, kModeBoyBoyOn = 90;
inline constexpr int kModeGirlGirlOff = 91, kModeGirlGirlOn = 92;
inline constexpr int kModeGirlBoyOff = 93, kModeGirlBoyOn = 94;
inline constexpr int kUndoEnabled = 124, kUndoDisabled = 125;
inline constexpr int kRedoEnabled = 126, kRedoDisabled = 127;
inline constexpr int kRadioSelected = 129, kRadioNotSelected = 130;

// Further buttons of the default pack, for the scene builders (free indices of the sheet).
inline constexpr int kDelete = 58;
inline constexpr int kMenu = 61;
inline constexpr int kFullScreenCancel = 62;
inline constexpr int kTrashArea = 63;
inline constexpr int kGuideLines = 64;
inline constexpr int kGameMode = 69;
inline constexpr int kItemFrame = 70, kItemFrameSelected = 71;
inline constexpr int kAnimatedMark = 72;
inline constexpr int kClose = 73, kPrev = 74, kNext = 75;
inline constexpr int kSave = 76, kLoad = 77, kDeleteSlot = 78;
inline constexpr int kPicture = 79, kMovie = 80;
inline constexpr int kSettings = 81, kTutorial = 82, kShare = 83, kExit = 84;
inline constexpr int kReset = 95, kSaveLoad = 96, kMoreGames = 97, kFullScreen = 98;
inline constexpr int kWindowPanel = 99, kButtonPlate = 100, kButtonPlatePressed = 101;
inline constexpr int kToggleOn = 102, kToggleOff = 103, kSliderTrack = 104, kSliderKnob = 105;
inline constexpr int kRecording = 106, kPlay = 107, kTitleField = 108, kSlotFrame = 109;
inline constexpr int kOk = 110, kCancel = 111, kWarning = 112, kInfo = 113;
inline constexpr int kDropDown = 114, kPageField = 115, kFolder = 116, kHome = 117;
inline constexpr int kTabBar = 118, kItemPanel = 119, kSideMenuPanel = 120, kLineGuide = 121;
inline constexpr int kHeart = 122, kStar = 123, kSound = 128;
// The settings window's vibration switch, privacy policy and user agreement.
inline constexpr int kVibration = 131, kPrivacy = 132, kAgreement = 133;
// The guide-lines button while the lines are shown (kGuideLines while they are hidden).
inline constexpr int kGuideLinesOn = 134;

inline constexpr int kUiSpriteCount = 135;  // indices 0 .. 134

// "060" for 60.
std::string SpriteName(int index);

// "UI/Body": 0 the skin silhouette (tinted with the skin colour), 1 girl outline, 2 boy outline, 3 plain
// white.
inline constexpr int kBodySkin = 0, kBodyGirl = 1, kBodyBoy = 2, kBodyPlain = 3;
inline constexpr int kBodySpriteCount = 4;

}  // namespace items::ui
