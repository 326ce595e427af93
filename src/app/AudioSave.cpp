/*
 * Keeps one switch per sound type in the preferences, using the type's name as the key.
 */
#include "app/AudioSave.h"

#include <string>

#include "app/AudioManager.h"
#include "engine/prefs/PlayerPrefs.h"

namespace pelora {

namespace {
// Indexed by the enum's value, so the order must match AudioType. The spellings are preference
// keys as well: changing one would orphan the switch stored under it.
constexpr std::string_view kNames[kAudioTypeCount] = {
    "BGM",         "CLICK_BTN",   "SOTRE_BUY",  "STORE_SWITCH", "GAME_RANDOM", "GAME_MOVE",
    "GAME_HIT",    "GAME_SKINS",  "GAME_PHOTO", "GAME_WIN",     "GAME_LOSE",   "MONEY_COLLECT",
    "PROGRESS_UP", "GAME_SWITCH", "GAME_SCORE", "LEVEL_WIN",    "LEVEL_LOSE",  "GAME_DANCE",
};
}  // namespace

std::string_view AudioTypeName(AudioType type) {
    const int i = static_cast<int>(type);
    return i >= 0 && i < kAudioTypeCount ? kNames[i] : std::string_view();
}

bool AudioSave::GetAudio(AudioType type) {
    return engine::PlayerPrefs::GetInt(AudioTypeName(type), 0) == 0;
}

void AudioSave::SetAudio(AudioType type) {
    const bool on = GetAudio(type);
    // The value of on predates the flip: a sound that was on now stores 1, which reads back as
    // off.
    engine::PlayerPrefs::SetInt(AudioTypeName(type), on ? 1 : 0);
    AudioManager::ApplyMuteSwitch();
}

}  // namespace pelora
