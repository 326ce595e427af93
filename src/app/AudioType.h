#pragma once

#include <cstdint>
#include <string_view>

namespace pelora {

// The sounds of the publisher tool layer's audio registry, values in declaration order from 0.
enum class AudioType : int32_t {
    BGM = 0,
    CLICK_BTN,
    SOTRE_BUY,
    STORE_SWITCH,
    GAME_RANDOM,
    GAME_MOVE,
    GAME_HIT,
    GAME_SKINS,
    GAME_PHOTO,
    GAME_WIN,
    GAME_LOSE,
    MONEY_COLLECT,
    PROGRESS_UP,
    GAME_SWITCH,
    GAME_SCORE,
    LEVEL_WIN,
    LEVEL_LOSE,
    GAME_DANCE,
};

inline constexpr int kAudioTypeCount = 18;

// The value's name ("BGM", "CLICK_BTN", ...): the preference key of its on/off switch. Empty when out of
// range.
std::string_view AudioTypeName(AudioType type);

}  // namespace pelora
