#pragma once

#include <string>

namespace KVTOOL {

// A cached front for integer and text entries of the preference store. The first read of a key fills the
// cache (with the stored value, or the default passed when the key is absent) and every later read returns
// the cached value, whatever default it passes, until a write through this class. Integer writes reach the
// disk at once; text writes wait for the store's next flush.
class KvPlayerPrefs {
public:
    static int GetInt(const std::string& key, int defaultValue);
    static void SetInt(const std::string& key, int value);
    static std::string GetStr(const std::string& key, const std::string& defaultValue);
    static void SetStr(const std::string& key, const std::string& value);

    // Forgets the cache, so a new store is never answered from an old one's values. The cache is a piece of
    // the engine's services object, which the game host resets when it opens and closes a store.
    static void ClearCache();
};

}  // namespace KVTOOL
