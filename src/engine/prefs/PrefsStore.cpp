#include "engine/prefs/PrefsStore.h"

#include <ctime>
#include <system_error>

#include "engine/log/Log.h"
#include "engine/prefs/PrefsDatabase.h"

namespace engine {
namespace {

// SQLite's companions of a database file; they belong to it and travel with it.
constexpr const char* kCompanions[] = {"-wal", "-shm", "-journal"};

std::string TimeStamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d%H%M%S", &local);
    return text;
}

std::filesystem::path WithSuffix(const std::filesystem::path& path, std::string_view suffix) {
    std::filesystem::path result = path;
    result += std::string(suffix);
    return result;
}

bool Exists(const std::filesystem::path& path) {
    std::error_code ignored;
    return std::filesystem::symlink_status(path, ignored).type() != std::filesystem::file_type::not_found;
}

// Moves `file` and its companions to "<file>.damaged-<time stamp>" (with "-2", "-3", ... when that name is
// taken). The companions go first: a write-ahead log left next to a fresh store would be replayed into it.
// Returns the new name of the file, or an empty path with `error` set.
std::filesystem::path MoveAside(const std::filesystem::path& file, std::string& error) {
    std::filesystem::path target = WithSuffix(file, ".damaged-" + TimeStamp());
    for (int n = 2; Exists(target) || Exists(WithSuffix(target, "-wal")); ++n) {
        target = WithSuffix(file, ".damaged-" + TimeStamp() + "-" + std::to_string(n));
    }
    std::error_code failure;
    for (const char* companion : kCompanions) {
        std::filesystem::path from = WithSuffix(file, companion);
        if (!Exists(from)) continue;
        std::filesystem::rename(from, WithSuffix(target, companion), failure);
        if (failure) {
            error = "cannot move " + from.string() + " aside: " + failure.message();
            return {};
        }
    }
    if (Exists(file)) {
        std::filesystem::rename(file, target, failure);
        if (failure) {
            error = "cannot move " + file.string() + " aside: " + failure.message();
            return {};
        }
    }
    return target;
}

}  // namespace

PrefsStore::PrefsStore(const std::filesystem::path& directory) : path_(directory / kFileName) {
    std::error_code error;
    std::filesystem::create_directories(directory, error);
    if (error) {
        openStatus_ = {"preference store " + path_.string() +
                       ": cannot create the folder: " + error.message()};
        Log::Error(openStatus_.error);
        return;
    }
    // Companions without their database would be replayed into the fresh store that is about to be made.
    if (!Exists(path_)) {
        for (const char* companion : kCompanions) {
            if (!Exists(WithSuffix(path_, companion))) continue;
            std::string moveError;
            std::filesystem::path moved = MoveAside(path_, moveError);
            if (moved.empty()) {
                openStatus_ = {"preference store " + path_.string() + ": " + moveError};
                Log::Error(openStatus_.error);
                return;
            }
            Log::Warning("preference store " + path_.string() + ": moved leftover files aside as " +
                         moved.string());
            break;
        }
    }

    PrefsDatabase::OpenResult opened = PrefsDatabase::Open(path_);
    if (opened.outcome == PrefsDatabase::OpenOutcome::Damaged) {
        opened.db.reset();
        std::string moveError;
        std::filesystem::path moved = MoveAside(path_, moveError);
        if (moved.empty()) {
            // Never overwrite what could not be moved: keep working in memory only.
            openStatus_ = {"preference store " + path_.string() + " is damaged (" + opened.error + ") and " +
                           moveError};
            Log::Error(openStatus_.error);
            return;
        }
        Log::Error("preference store " + path_.string() + " is damaged (" + opened.error +
                   "); moved it aside as " + moved.filename().string() + " and started a fresh store");
        opened = PrefsDatabase::Open(path_);
    }
    if (opened.outcome != PrefsDatabase::OpenOutcome::Opened) {
        openStatus_ = {"preference store " + path_.string() + " is unavailable: " + opened.error};
        Log::Error(openStatus_.error);
        return;
    }
    db_ = std::move(opened.db);
    entries_ = std::move(opened.entries);
}

PrefsStore::~PrefsStore() {
    Save();
}

bool PrefsStore::HasKey(std::string_view key) const {
    return entries_.find(key) != entries_.end();
}

void PrefsStore::DeleteKey(std::string_view key) {
    auto it = entries_.find(key);
    if (it == entries_.end()) return;
    entries_.erase(it);
    if (auto d = dirty_.find(key); d != dirty_.end()) dirty_.erase(d);
    if (!clearAll_) deleted_.emplace(key);
}

void PrefsStore::DeleteAll() {
    entries_.clear();
    dirty_.clear();
    deleted_.clear();
    clearAll_ = true;
}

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
    auto it = entries_.find(key);
    if (it == entries_.end()) {
        entries_.emplace(std::string(key), std::move(value));
    } else {
        it->second = std::move(value);
    }
    if (auto d = deleted_.find(key); d != deleted_.end()) deleted_.erase(d);
    dirty_.emplace(key);
}

PrefsStatus PrefsStore::Save() {
    if (!clearAll_ && dirty_.empty() && deleted_.empty()) return {};
    if (!db_) {
        PrefsStatus status{"preference store not flushed: " + openStatus_.error};
        Log::Error(status.error);
        return status;
    }
    PrefsStatus status = db_->Write(clearAll_, deleted_, dirty_, entries_);
    if (!status.Ok()) {
        Log::Error(status.error);
        return status;
    }
    clearAll_ = false;
    dirty_.clear();
    deleted_.clear();
    return status;
}

}  // namespace engine
