#pragma once

#include "app/Wordings.h"

namespace pelora::window_names {

// What the player reads as a window's name: its title, and the menu entry that opens it.
inline constexpr Wordings kSaveLoad{"저장 / 불러오기", "セーブ / ロード", "保存/载入"};
// The game-mode window takes the tutorial's name for the same thing.
inline constexpr Wordings kGameMode{"게임모드", "ゲームモード", "人物模式"};

}  // namespace pelora::window_names
