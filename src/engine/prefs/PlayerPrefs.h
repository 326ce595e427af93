#pragma once

#include <string>
#include <string_view>

#include "engine/prefs/PrefsStore.h"

namespace engine {

// The game's view of the preference store: class-wide calls on the store the engine opened at boot.
// Without a store (a unit test of one component) reads give their defaults and writes are dropped.
class PlayerPrefs {
public:
    static void SetStore(PrefsStore* store) { store_ = store; }
    static PrefsStore* Store() { return store_; }

    static bool HasKey(std::string_view key) { return store_ && store_->HasKey(key); }
    static void DeleteKey(std::string_view key) {
        if (store_) store_->DeleteKey(key);
    }
    static int GetInt(std::string_view key, int def = 0) { return store_ ? store_->GetInt(key, def) : def; }
    static float GetFloat(std::string_view key, float def = 0) {
        return store_ ? store_->GetFloat(key, def) : def;
    }
    static std::string GetString(std::string_view key, std::string_view def = {}) {
        return store_ ? store_->GetString(key, def) : std::string(def);
    }
    static void SetInt(std::string_view key, int v) {
        if (store_) store_->SetInt(key, v);
    }
    static void SetFloat(std::string_view key, float v) {
        if (store_) store_->SetFloat(key, v);
    }
    static void SetString(std::string_view key, std::string_view v) {
        if (store_) store_->SetString(key, v);
    }
    // Flushes the changed entries; a failure is logged by the store and reported here.
    static PrefsStatus Save() { return store_ ? store_->Save() : PrefsStatus{}; }

private:
    static inline PrefsStore* store_ = nullptr;
};

}  // namespace engine
