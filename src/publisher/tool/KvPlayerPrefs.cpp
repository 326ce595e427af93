#include "publisher/tool/KvPlayerPrefs.h"

#include "engine/prefs/PlayerPrefs.h"

namespace KVTOOL {

using engine::PlayerPrefs;

int KvPlayerPrefs::GetInt(const std::string& key, int defaultValue) {
    auto it = prefsInt.find(key);
    if (it == prefsInt.end()) it = prefsInt.emplace(key, PlayerPrefs::GetInt(key, defaultValue)).first;
    return it->second;
}

void KvPlayerPrefs::SetInt(const std::string& key, int value) {
    prefsInt[key] = value;
    PlayerPrefs::SetInt(key, value);
    // A failed flush is logged by the store; the value stays cached and pending for the next flush.
    PlayerPrefs::Save();
}

std::string KvPlayerPrefs::GetStr(const std::string& key, const std::string& defaultValue) {
    auto it = prefsStr.find(key);
    if (it == prefsStr.end()) it = prefsStr.emplace(key, PlayerPrefs::GetString(key, defaultValue)).first;
    return it->second;
}

void KvPlayerPrefs::SetStr(const std::string& key, const std::string& value) {
    prefsStr[key] = value;
    PlayerPrefs::SetString(key, value);
}

void KvPlayerPrefs::ClearCache() {
    prefsInt.clear();
    prefsStr.clear();
}

}  // namespace KVTOOL
