/*
 * Prints each log line to standard error if the quiet switch and print level let it through, then
 * hands it to the captures alive at that moment. Captures join a shared list when constructed and
 * leave it when destroyed. One mutex guards that list and another, inside each capture, guards its
 * entries.
 */
#include "engine/log/Log.h"

#include <algorithm>
#include <atomic>
#include <cstdio>

namespace engine {
namespace {

std::mutex gCapturesMutex;
std::vector<LogCapture*> gCaptures;
std::atomic<int> gPrintLevel{static_cast<int>(LogLevel::Info)};
std::atomic<bool> gQuiet{false};

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "?";
}

}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
    if (!gQuiet.load() && static_cast<int>(level) >= gPrintLevel.load()) {
        // A view need not end in a null byte, so its length is passed as the precision.
        std::fprintf(stderr, "[%s] %.*s\n", Prefix(level), static_cast<int>(text.size()), text.data());
    }
    // Held over the whole loop: a capture's destructor needs this lock too, so none can vanish
    // while it records. The order is list lock first, then the capture's own.
    std::lock_guard lock(gCapturesMutex);
    for (LogCapture* capture : gCaptures) capture->Record(level, text);
}

void Log::SetPrintLevel(LogLevel level) {
    gPrintLevel = static_cast<int>(level);
}
void Log::SetQuiet(bool quiet) {
    gQuiet = quiet;
}

LogCapture::LogCapture() {
    std::lock_guard lock(gCapturesMutex);
    gCaptures.push_back(this);
}

LogCapture::~LogCapture() {
    std::lock_guard lock(gCapturesMutex);
    gCaptures.erase(std::remove(gCaptures.begin(), gCaptures.end(), this), gCaptures.end());
}

void LogCapture::Record(LogLevel level, std::string_view text) {
    std::lock_guard lock(mutex_);
    entries_.push_back({level, std::string(text)});
}

std::vector<LogEntry> LogCapture::Entries() const {
    // The copy is made under the lock, so the caller can walk it while other threads log.
    std::lock_guard lock(mutex_);
    return entries_;
}

bool LogCapture::Contains(std::string_view text, LogLevel atLeast) const {
    std::lock_guard lock(mutex_);
    return std::any_of(entries_.begin(), entries_.end(), [&](const LogEntry& e) {
        return static_cast<int>(e.level) >= static_cast<int>(atLeast) &&
               e.text.find(text) != std::string::npos;
    });
}

size_t LogCapture::Count(LogLevel level) const {
    std::lock_guard lock(mutex_);
    // Matches the exact level, unlike Contains: an Error is not counted under Warning.
    return static_cast<size_t>(
        std::count_if(entries_.begin(), entries_.end(), [&](const LogEntry& e) { return e.level == level; }));
}

void LogCapture::Clear() {
    std::lock_guard lock(mutex_);
    entries_.clear();
}

}  // namespace engine
