#include "publisher/tool/KvPlayerPrefs.h"

#include <unordered_map>

#include "engine/Services.h"
#include "engine/prefs/PlayerPrefs.h"

namespace KVTOOL {

using engine::PlayerPrefs;

namespace {
// The tool layer's two caches, integers and texts: a piece of the engine's services object.
struct Cache {
    std::unordered_map<std::string, int> prefsInt;
    std::unordered_map<std::string, std::string> prefsStr;
};
Cache& C() {
    return engine::Services::Get().Game<Cache>();
}
}  // namespace

int KvPlayerPrefs::GetInt(const std::string& key, int defaultValue) {
    auto it = C().prefsInt.find(key);
    if (it == C().prefsInt.end())
        it = C().prefsInt.emplace(key, PlayerPrefs::GetInt(key, defaultValue)).first;
    return it->second;
}

void KvPlayerPrefs::SetInt(const std::string& key, int value) {
    C().prefsInt[key] = value;
    PlayerPrefs::SetInt(key, value);
    // A failed flush is logged by the store; the value stays cached and pending for the next flush.
    PlayerPrefs::Save();
}

std::string KvPlayerPrefs::GetStr(const std::string& key, const std::string& defaultValue) {
    auto it = C().prefsStr.find(key);
    if (it == C().prefsStr.end())
        it = C().prefsStr.emplace(key, PlayerPrefs::GetString(key, defaultValue)).first;
    return it->second;
}

void KvPlayerPrefs::SetStr(const std::string& key, const std::string& value) {
    C().prefsStr[key] = value;
    PlayerPrefs::SetString(key, value);
}

void KvPlayerPrefs::ClearCache() {
    C() = Cache{};
}

}  // namespace KVTOOL
