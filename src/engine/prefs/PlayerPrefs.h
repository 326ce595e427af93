#pragma once

#include <string>
#include <string_view>

#include "engine/prefs/PrefsStore.h"

namespace engine {

// The game's view of the preference store: class-wide calls on the store the engine opened at boot.
// Without a store (a unit test of one component) reads give their defaults and writes are dropped.
class PlayerPrefs {
public:
    // The store lives in the engine's services object (set by the host at boot, cleared by its reset).
    static void SetStore(PrefsStore* store);
    static PrefsStore* Store();

    static bool HasKey(std::string_view key) { return Store() && Store()->HasKey(key); }
    static void DeleteKey(std::string_view key) {
        if (Store()) Store()->DeleteKey(key);
    }
    static int GetInt(std::string_view key, int def = 0) { return Store() ? Store()->GetInt(key, def) : def; }
    static float GetFloat(std::string_view key, float def = 0) {
        return Store() ? Store()->GetFloat(key, def) : def;
    }
    static std::string GetString(std::string_view key, std::string_view def = {}) {
        return Store() ? Store()->GetString(key, def) : std::string(def);
    }
    static void SetInt(std::string_view key, int v) {
        if (Store()) Store()->SetInt(key, v);
    }
    static void SetFloat(std::string_view key, float v) {
        if (Store()) Store()->SetFloat(key, v);
    }
    static void SetString(std::string_view key, std::string_view v) {
        if (Store()) Store()->SetString(key, v);
    }
    // Flushes the changed entries; a failure is logged by the store and reported here. A flush that waits for
    // another program's lock reports `waiting`; `Outcome` tells later what became of it.
    static PrefsStatus Save() { return Store() ? Store()->Save() : PrefsStatus{}; }
    // Flushes; when the flush fails, now or after waiting for a lock, the keys hold what the file holds
    // again.
    static PrefsStatus SaveOrRevert(const std::vector<std::string>& keys) {
        return Store() ? Store()->SaveOrRevert(keys) : PrefsStatus{};
    }
    static PrefsStatus Outcome(uint64_t flush) { return Store() ? Store()->Outcome(flush) : PrefsStatus{}; }
    // Drops a key's unflushed change: it holds what the file holds again.
    static void Revert(std::string_view key) {
        if (Store()) Store()->Revert(key);
    }
    static std::string GetStoredString(std::string_view key, std::string_view def = {}) {
        return Store() ? Store()->StoredString(key, def) : std::string(def);
    }
};

}  // namespace engine
