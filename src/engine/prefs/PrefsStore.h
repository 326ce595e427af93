// prefs/: the key-value preference store (integer, float and text entries, explicit flush) on SQLite.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// Outcome of an operation that touches the file. `error` is empty on success.
struct PrefsStatus {
    std::string error;
    bool Ok() const { return error.empty(); }
};

class PrefsDatabase;

// One stored value; its alternative is the entry's type ('int', 'float' or 'string' in the file).
using PrefsValue = std::variant<int32_t, float, std::string>;
using PrefsEntries = std::map<std::string, PrefsValue, std::less<>>;
using PrefsKeySet = std::set<std::string, std::less<>>;

// The store keeps every entry in memory; reads never touch the disk. Writes mark their key dirty and reach
// the file at the next `Save`, which writes only the changed keys in one transaction, so a flush costs the
// same with 600 full outfit slots as with an empty store, and a crash never leaves a half-written entry. A
// file that cannot be used (not a database, wrong schema, failed integrity check) is moved aside as
// "prefs.sqlite3.damaged-<yyyyMMddHHmmss>" with its companions and a fresh store is started.
// Main thread only.
class PrefsStore {
public:
    static constexpr const char* kFileName = "prefs.sqlite3";

    // Opens or creates `<directory>/prefs.sqlite3`, loading every entry. When the folder cannot be used the
    // store still works in memory; `OpenStatus` and every `Save` then report the error.
    explicit PrefsStore(const std::filesystem::path& directory);
    // Flushes what is still dirty, as the engine does when the application ends normally.
    ~PrefsStore();
    PrefsStore(const PrefsStore&) = delete;
    PrefsStore& operator=(const PrefsStore&) = delete;

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // A missing key, or one that holds another type, yields the default.
    int32_t GetInt(std::string_view key, int32_t defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;

    // A write replaces the entry whatever type it held before.
    void SetInt(std::string_view key, int32_t value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    // Writes every change since the last successful flush, durably, in one transaction. On failure nothing of
    // this flush reaches the file and the changes stay pending for the next one.
    PrefsStatus Save();

    const std::filesystem::path& FilePath() const { return path_; }
    const PrefsStatus& OpenStatus() const { return openStatus_; }
    size_t Size() const { return entries_.size(); }

private:
    void Set(std::string_view key, PrefsValue value);

    std::filesystem::path path_;
    PrefsStatus openStatus_;
    std::unique_ptr<PrefsDatabase> db_;
    PrefsEntries entries_;
    PrefsKeySet dirty_;      // written since the last flush
    PrefsKeySet deleted_;    // deleted since the last flush
    bool clearAll_ = false;  // DeleteAll since the last flush
};

}  // namespace engine
