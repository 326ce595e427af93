/*
 * Keeps the preferences in memory and carries changes to the SQLite file in batches. Getters and
 * setters work on entries_; each change is noted in dirty_, deleted_ or clearAll_, and stored_
 * remembers what the file held so that a change can be taken back. Save hands the pending changes
 * to the database, and on success the notes are dropped. When another program holds the lock, the
 * flush gets a number, Update retries it, and Settle records how it ended for Outcome to answer.
 * Update therefore has to be called regularly while a flush waits.
 */
#include "engine/prefs/PrefsStore.h"

#include <system_error>

#include "engine/log/Log.h"
#include "engine/prefs/PrefsDatabase.h"
#include "engine/prefs/PrefsFile.h"
#include "engine/prefs/PrefsSalvage.h"

namespace engine {

namespace fs = std::filesystem;
using namespace prefs_file;

namespace {

// When the application ends nothing is drawn any more, so the last flush may wait this long for a lock.
constexpr int kExitWaitMs = 2000;
// Number of ended flushes Outcome can still answer for; the 65th pushes out the oldest.
constexpr size_t kSettledKept = 64;

}  // namespace

PrefsStore::PrefsStore(const fs::path& directory) : path_(directory / kFileName) {
    Open(directory);
}

// Each early return leaves db_ null. Getters and setters then still work in memory, while Save
// answers with the error in openStatus_.
void PrefsStore::Open(const fs::path& directory) {
    std::error_code error;
    fs::create_directories(directory, error);
    if (error) {
        openStatus_ = {"preference store " + path_.string() +
                       ": cannot create the folder: " + error.message()};
        Log::Error(openStatus_.error);
        return;
    }
    const Inspection found = Inspect(path_);
    if (found.kind == Inspection::Kind::Refused) {
        openStatus_ = {"preference store " + path_.string() + " is " + found.why + "; it is not opened"};
        Log::Error(openStatus_.error);
        return;
    }
    // For a symbolic link this is now the file it leads to, so later renames replace that file and
    // leave the link alone.
    path_ = found.file;

    if (found.kind == Inspection::Kind::Nothing) {
        // Companions without their database would be replayed into the fresh store that is about to be made.
        for (const char* companion : kCompanions) {
            if (!Exists(WithSuffix(path_, companion))) continue;
            std::string moveError;
            fs::path moved = MoveAside(path_, false, moveError);
            if (moved.empty()) {
                openStatus_ = {"preference store " + path_.string() + ": " + moveError};
                Log::Error(openStatus_.error);
                return;
            }
            Log::Warning("preference store " + path_.string() + ": moved leftover files aside as " +
                         moved.string());
            // One MoveAside takes all companions along, so the first one found is enough.
            break;
        }
        const fs::path fresh = WithSuffix(path_, ".new");
        std::string created = PrefsDatabase::WriteFreshFile(fresh, {});
        if (created.empty()) {
            // The store is built under the ".new" name and gets its real name only when complete,
            // so an interrupted start leaves no half-written store to open.
            fs::rename(fresh, path_, error);
            if (error) created = "moving " + fresh.string() + " into place: " + error.message();
            SyncFolder(path_.parent_path());
        }
        if (!created.empty()) {
            openStatus_ = {"preference store " + path_.string() + " is unavailable: " + created};
            Log::Error(openStatus_.error);
            return;
        }
    }

    PrefsDatabase::OpenResult opened = PrefsDatabase::Open(path_);
    switch (opened.outcome) {
        case PrefsDatabase::OpenOutcome::Opened:
            db_ = std::move(opened.db);
            entries_ = std::move(opened.entries);
            return;
        case PrefsDatabase::OpenOutcome::ReadOnly:
            readOnly_ = true;
            entries_ = std::move(opened.entries);
            openStatus_ = {"preference store " + path_.string() + " can only be read (" + opened.error +
                           "); changes cannot be kept"};
            Log::Error(openStatus_.error);
            return;
        case PrefsDatabase::OpenOutcome::Damaged:
            OpenDamaged(opened.error);
            return;
        case PrefsDatabase::OpenOutcome::Unavailable:
            openStatus_ = {"preference store " + path_.string() + " is unavailable: " + opened.error};
            Log::Error(openStatus_.error);
            return;
    }
}

// Tries to replace the damaged file with a fresh store holding the salvaged rows. If any step
// fails, the salvaged rows are still served from memory, read-only, and openStatus_ says why.
void PrefsStore::OpenDamaged(const std::string& reason) {
    Salvage salvage = SalvageRows(path_);
    const std::string lost = salvage.lost ? " (" + std::to_string(salvage.lost) + " could not be read)" : "";
    const std::string kept = "kept " + std::to_string(salvage.entries.size()) + " entries" + lost;
    // The readable rows are on disk in the fresh store before the damaged file leaves its name.
    const fs::path fresh = WithSuffix(path_, ".new");
    std::string failure = PrefsDatabase::WriteFreshFile(fresh, salvage.entries);
    fs::path moved;
    if (failure.empty()) {
        // `keepFile` is set so that the name stays taken where hard links work; the rename then
        // swaps the fresh store in over it in one step.
        moved = MoveAside(path_, true, failure);
        std::error_code error;
        if (!moved.empty()) fs::rename(fresh, path_, error);
        if (error) failure = "moving " + fresh.string() + " into place: " + error.message();
        SyncFolder(path_.parent_path());
    }
    if (failure.empty()) {
        PrefsDatabase::OpenResult opened = PrefsDatabase::Open(path_);
        // Only a writable store counts as success; a read-only result goes down the failure path
        // as well.
        if (opened.outcome == PrefsDatabase::OpenOutcome::Opened) {
            db_ = std::move(opened.db);
            entries_ = std::move(opened.entries);
            Log::Error("preference store " + path_.string() + " is damaged (" + reason +
                       "); moved it aside as " + moved.filename().string() + " and " + kept +
                       " in a fresh store");
            return;
        }
        failure = "the fresh store does not open: " + opened.error;
    }
    std::error_code ignored;
    // Does nothing when the fresh file was already renamed into place.
    fs::remove(fresh, ignored);
    // The damaged file stays where it is, untouched; what could be read from it is shown but not kept.
    readOnly_ = true;
    entries_ = std::move(salvage.entries);
    openStatus_ = {"preference store " + path_.string() + " is damaged (" + reason +
                   ") and cannot be replaced (" + failure + "); " + kept + " for reading only"};
    Log::Error(openStatus_.error);
}

PrefsStore::~PrefsStore() {
    SaveBeforeExit();
}

PrefsStatus PrefsStore::SaveBeforeExit() {
    if (!HasUnsavedChanges()) return {};
    // With a writable database this waits for the lock, since no Update will follow to retry.
    // Otherwise Save only reports why nothing can be written.
    PrefsStatus status = db_ && !readOnly_ ? Attempt(kExitWaitMs) : Save();
    if (!HasUnsavedChanges()) return status;
    // Nothing will retry this flush any more, so a wait is turned into a failure.
    status.waiting = false;
    if (status.error.empty()) status.error = "another program holds the store's write lock";
    Log::Error("preference store " + path_.string() + ": " + std::to_string(dirty_.size() + deleted_.size()) +
               " changes were not written to disk");
    // The changes are given up here, so the destructor, which calls this again, does not try or
    // report them a second time.
    dirty_.clear();
    deleted_.clear();
    clearAll_ = false;
    return status;
}

bool PrefsStore::HasKey(std::string_view key) const {
    return entries_.find(key) != entries_.end();
}

// Must run before entries_ changes. The first call since a flush wins: with 1 in the file, setting
// 2 and then 3 leaves 1 remembered. An empty optional means the file has no such key.
void PrefsStore::RememberStored(std::string_view key) {
    if (stored_.find(key) != stored_.end()) return;
    // A key not changed since the last flush holds what the file holds.
    auto it = entries_.find(key);
    stored_.emplace(std::string(key),
                    it == entries_.end() ? std::nullopt : std::optional<PrefsValue>(it->second));
}

void PrefsStore::DeleteKey(std::string_view key) {
    auto it = entries_.find(key);
    if (it == entries_.end()) return;
    RememberStored(key);
    entries_.erase(it);
    if (auto d = dirty_.find(key); d != dirty_.end()) dirty_.erase(d);
    // A pending clear already removes the key from the file, so it needs no deletion of its own.
    if (!clearAll_) deleted_.emplace(key);
}

void PrefsStore::DeleteAll() {
    // Runs before the clear, while the old values are still there to remember. Keys set afterwards
    // go to dirty_ and are written after the file is emptied.
    for (const auto& [key, value] : entries_) RememberStored(key);
    entries_.clear();
    dirty_.clear();
    deleted_.clear();
    clearAll_ = true;
}

// The getters do not convert: a key holding the float 1.0 makes GetInt return the default, just
// like a missing key.
int32_t PrefsStore::GetInt(std::string_view key, int32_t defaultValue) const {
    auto it = entries_.find(key);
    if (it == entries_.end()) return defaultValue;
    const auto* value = std::get_if<int32_t>(&it->second);
    return value ? *value : defaultValue;
}

float PrefsStore::GetFloat(std::string_view key, float defaultValue) const {
    auto it = entries_.find(key);
    if (it == entries_.end()) return defaultValue;
    const auto* value = std::get_if<float>(&it->second);
    return value ? *value : defaultValue;
}

std::string PrefsStore::GetString(std::string_view key, std::string_view defaultValue) const {
    auto it = entries_.find(key);
    if (it == entries_.end()) return std::string(defaultValue);
    const auto* value = std::get_if<std::string>(&it->second);
    return value ? *value : std::string(defaultValue);
}

void PrefsStore::SetInt(std::string_view key, int32_t value) {
    Set(key, value);
}
void PrefsStore::SetFloat(std::string_view key, float value) {
    Set(key, value);
}
void PrefsStore::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

void PrefsStore::Set(std::string_view key, PrefsValue value) {
    RememberStored(key);
    auto it = entries_.find(key);
    if (it == entries_.end()) {
        entries_.emplace(std::string(key), std::move(value));
    } else {
        it->second = std::move(value);
    }
    // A key is never in both deleted_ and dirty_; DeleteKey keeps the same rule from its side.
    if (auto d = deleted_.find(key); d != deleted_.end()) deleted_.erase(d);
    // Setting an equal value marks the key too; no comparison is made.
    dirty_.emplace(key);
}

void PrefsStore::Revert(std::string_view key) {
    auto s = stored_.find(key);
    if (s == stored_.end()) return;  // unchanged since the last flush
    // Copied because erasing `s` below would destroy the original.
    const std::optional<PrefsValue> stored = s->second;
    dirty_.erase(std::string(key));
    deleted_.erase(std::string(key));
    // The file has no such key, so dropping it from memory is enough, even with a clear pending.
    if (!stored) {
        entries_.erase(std::string(key));
        stored_.erase(s);
        return;
    }
    // Example: the file holds 5, then come DeleteAll, a set to 7 and this revert. Memory shows 5
    // again and the key is dirty, so the next flush empties the table and writes 5 back. stored_
    // keeps its record, as the key is still part of a pending change.
    entries_.insert_or_assign(std::string(key), *stored);
    // After a DeleteAll the file's value must be written back, or the pending clear would remove it.
    if (clearAll_)
        dirty_.emplace(key);
    else
        stored_.erase(s);
}

// Answers from the file's side: with "a" on disk and "b" set but not flushed, GetString gives "b"
// and this gives "a". A key that is absent or not a string in the file gives the default.
std::string PrefsStore::StoredString(std::string_view key, std::string_view defaultValue) const {
    auto s = stored_.find(key);
    if (s == stored_.end()) return GetString(key, defaultValue);
    const auto* value = s->second ? std::get_if<std::string>(&*s->second) : nullptr;
    return value ? *value : std::string(defaultValue);
}

// Logs a failure once while it repeats unchanged; a successful flush clears the memory, so the
// same error is logged again later.
void PrefsStore::LogFailure(const std::string& error) {
    if (error == lastLoggedFailure_) return;
    lastLoggedFailure_ = error;
    Log::Error(error);
}

PrefsStatus PrefsStore::Save() {
    if (!HasUnsavedChanges()) {
        // Reverts can leave nothing to write while a flush waits; that flush then ends as a
        // success.
        if (waitingFlush_) Settle({});
        return {};
    }
    if (readOnly_ || !db_) {
        PrefsStatus status{"not flushed: " + openStatus_.error};
        LogFailure(status.error);
        if (waitingFlush_) Settle(status);
        return status;
    }
    return Attempt(0);
}

// On failure the keys go back to their stored values at once. On a wait they are only noted, and
// Settle reverts them if the flush fails in the end.
PrefsStatus PrefsStore::SaveOrRevert(const std::vector<std::string>& keys) {
    PrefsStatus status = Save();
    if (status.Failed()) {
        for (const std::string& key : keys) Revert(key);
    } else if (status.waiting) {
        revertOnFailure_.insert(revertOnFailure_.end(), keys.begin(), keys.end());
    }
    return status;
}

// The change notes are cleared only on Done. Since a write is all or nothing, after Busy or Failed
// the same notes describe the whole difference to the file and can be sent again.
PrefsStatus PrefsStore::Attempt(int waitMs) {
    PrefsDatabase::WriteResult result = db_->Write(clearAll_, deleted_, dirty_, entries_, waitMs);
    if (result.outcome == PrefsDatabase::WriteOutcome::Done) {
        clearAll_ = false;
        dirty_.clear();
        deleted_.clear();
        stored_.clear();
        lastLoggedFailure_.clear();
        if (waitingFlush_) Settle({});
        // Called last, when the change notes are empty and a waiting flush is settled, so the
        // callback sees the finished state.
        if (flushed_) flushed_();
        return {};
    }
    if (result.outcome == PrefsDatabase::WriteOutcome::Busy) {
        // Saves made while a flush waits join it and get the same number, so its outcome covers
        // their changes as well.
        if (!waitingFlush_) {
            waitingFlush_ = ++lastFlush_;
            Log::Info("preference store " + path_.string() +
                      ": another program holds the write lock; the flush is retried");
        }
        return {{}, true, waitingFlush_};
    }
    PrefsStatus status{result.error};
    LogFailure(status.error);
    if (waitingFlush_) Settle(status);
    return status;
}

// `realSeconds` must not be negative, as negative values mark both timers as unset. Patience is
// counted from the first Update after the flush began to wait, because Save has no clock.
void PrefsStore::Update(double realSeconds) {
    if (!waitingFlush_) return;
    if (waitingSince_ < 0) waitingSince_ = realSeconds;
    if (lastRetry_ >= 0 && realSeconds - lastRetry_ < kRetrySeconds) return;
    lastRetry_ = realSeconds;
    // Save settles the flush itself when it succeeds or fails, so only one still waiting goes on
    // to the patience check.
    if (!Save().waiting) return;
    if (realSeconds - waitingSince_ < kLockPatienceSeconds) return;
    PrefsStatus status{"preference store " + path_.string() +
                       " not flushed: another program held its write lock for " +
                       std::to_string(static_cast<int>(kLockPatienceSeconds)) + " seconds"};
    LogFailure(status.error);
    // The waiting ends but the changes stay pending, except for keys reverted here. A later Save
    // sends them again, under a new number if it has to wait.
    Settle(status);
}

// Ends the waiting flush, so waitingFlush_ must not be 0; the callers check that. Keys are
// reverted before the outcome is recorded, and the timers are reset for the next wait.
void PrefsStore::Settle(const PrefsStatus& status) {
    std::vector<std::string> revert = std::move(revertOnFailure_);
    revertOnFailure_.clear();
    if (status.Failed())
        for (const std::string& key : revert) Revert(key);
    settled_.emplace_back(waitingFlush_, status);
    if (settled_.size() > kSettledKept) settled_.pop_front();
    waitingFlush_ = 0;
    waitingSince_ = -1;
    lastRetry_ = -1;
}

PrefsStatus PrefsStore::Outcome(uint64_t flush) const {
    // 0 is the number of a flush that never had to wait, so there is nothing to look up.
    if (flush == 0) return {};
    if (flush == waitingFlush_) return {{}, true, flush};
    for (const auto& [number, status] : settled_)
        if (number == flush) return status;
    // Reached for a number already pushed out of settled_ or never given out.
    return {"preference store: the outcome of flush " + std::to_string(flush) + " is no longer known"};
}

}  // namespace engine
