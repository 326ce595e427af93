// prefs/: the key-value preference store (integer, float and text entries, explicit flush) on SQLite.
#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

// Outcome of an operation that touches the file.
struct PrefsStatus {
    std::string error;  // why it failed; empty otherwise
    // Another program holds the store's write lock: the changes are retried at the following frames
    // (`PrefsStore::Update`) and `flush` names this flush for `PrefsStore::Outcome`.
    bool waiting = false;
    uint64_t flush = 0;
    bool Ok() const { return error.empty() && !waiting; }
    bool Failed() const { return !error.empty(); }
};

class PrefsDatabase;

// One stored value; its alternative is the entry's type ('int', 'float' or 'string' in the file).
using PrefsValue = std::variant<int32_t, float, std::string>;
using PrefsEntries = std::map<std::string, PrefsValue, std::less<>>;
using PrefsKeySet = std::set<std::string, std::less<>>;

// The store keeps every entry in memory; reads never touch the disk. Writes mark their key dirty and reach
// the file at the next `Save`, which writes only the changed keys in one transaction, so a flush costs the
// same with 600 full outfit slots as with an empty store, and a crash never leaves a half-written entry.
//
// What the store does with the file it finds:
// - only a regular file (or nothing, or a link to a regular file) is opened; a pipe, a device, a folder or
//   a link to nothing is refused and the store runs in memory, reporting every flush as failed;
// - tables, indexes and views that are not ours are left alone, and a row that breaks the table's rules is
//   skipped with a warning;
// - a file with damaged pages or a wrong table is read row by row into a fresh store, and only then moved
//   aside as "prefs.sqlite3.damaged-<yyyyMMddHHmmss>" with its companions, so every readable entry stays;
// - a file that can be read but not written (a read-only folder or disk, no room for its lock files) is
//   loaded read-only: every entry is there and every flush reports that it cannot be kept.
// A flush never waits on the main thread: when another program holds the write lock it reports `waiting`
// and is retried by `Update` until the lock goes or `kLockPatienceSeconds` have passed.
// Main thread only.
class PrefsStore {
public:
    static constexpr const char* kFileName = "prefs.sqlite3";
    static constexpr double kLockPatienceSeconds = 10;
    static constexpr double kRetrySeconds = 0.1;

    // Opens or creates `<directory>/prefs.sqlite3`, loading every entry.
    explicit PrefsStore(const std::filesystem::path& directory);
    // Flushes what is still dirty (SaveBeforeExit).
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
    // this flush reaches the file and the changes stay pending for the next one. A failure is logged once:
    // the same reason again is not repeated until a flush has succeeded.
    PrefsStatus Save();
    // Like Save, and when this flush fails (now, or when a wait for the lock gives up) the given keys go back
    // to what the file holds: a change the player is told was not kept never reaches the disk later.
    PrefsStatus SaveOrRevert(const std::vector<std::string>& keys);
    // The last flush when the application ends: it may wait a moment for a held lock, since nothing is drawn
    // any more. What it cannot write is logged and given up.
    PrefsStatus SaveBeforeExit();
    // What became of a flush that was waiting: still waiting, done, or failed.
    PrefsStatus Outcome(uint64_t flush) const;
    // Once a frame, with the real time in seconds: retries a waiting flush, and gives it up as failed once
    // the lock has been held for `kLockPatienceSeconds`.
    void Update(double realSeconds);

    // Puts a key back to what the file holds, dropping its unflushed change (a save that could not be kept
    // must not show, nor reach the disk later).
    void Revert(std::string_view key);
    // The text the file holds under a key: a change still on its way does not show.
    std::string StoredString(std::string_view key, std::string_view defaultValue = {}) const;
    // Runs after every flush that wrote to the file: the browser build copies the folder to the browser's
    // lasting storage there.
    void SetFlushListener(std::function<void()> listener) { flushed_ = std::move(listener); }

    const std::filesystem::path& FilePath() const { return path_; }
    // Empty when the file was opened for reading and writing.
    const PrefsStatus& OpenStatus() const { return openStatus_; }
    bool ReadOnly() const { return readOnly_; }
    // The store could not even be read: it holds only what was written during this run.
    bool Unavailable() const { return !readOnly_ && !db_; }
    // True the first time it is asked while the store could not be read: the player is told once a run.
    bool TakeUnavailableNotice() {
        const bool tell = Unavailable() && !unavailableTold_;
        unavailableTold_ = true;
        return tell;
    }
    // Changes that have not reached the file.
    bool HasUnsavedChanges() const { return clearAll_ || !dirty_.empty() || !deleted_.empty(); }
    size_t Size() const { return entries_.size(); }

private:
    void Open(const std::filesystem::path& directory);
    void OpenDamaged(const std::string& reason);
    void Set(std::string_view key, PrefsValue value);
    void RememberStored(std::string_view key);
    PrefsStatus Attempt(int waitMs);
    void Settle(const PrefsStatus& status);
    void LogFailure(const std::string& error);

    std::filesystem::path path_;
    PrefsStatus openStatus_;
    bool readOnly_ = false;
    std::unique_ptr<PrefsDatabase> db_;
    PrefsEntries entries_;
    PrefsKeySet dirty_;      // written since the last flush
    PrefsKeySet deleted_;    // deleted since the last flush
    bool clearAll_ = false;  // DeleteAll since the last flush
    // For every key changed since the last flush: what the file holds (nothing for an absent key).
    std::map<std::string, std::optional<PrefsValue>, std::less<>> stored_;

    uint64_t waitingFlush_ = 0;  // the flush that waits for the lock, 0 when none
    uint64_t lastFlush_ = 0;     // the last number given to a waiting flush
    double waitingSince_ = -1;   // real time of the first retry of the waiting flush
    double lastRetry_ = -1;
    std::vector<std::string> revertOnFailure_;              // keys to put back if the waiting flush fails
    std::deque<std::pair<uint64_t, PrefsStatus>> settled_;  // recent outcomes of waiting flushes
    std::string lastLoggedFailure_;
    bool unavailableTold_ = false;
    std::function<void()> flushed_;
};

}  // namespace engine
