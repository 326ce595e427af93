// log/: the engine log (info, warning, error) to standard error, and a capture that tests read.
#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogEntry {
    LogLevel level;
    std::string text;
};

// The log is safe to call from any thread (the GIF worker logs from its own).
class Log {
public:
    static void Info(std::string_view text) { Write(LogLevel::Info, text); }
    static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void Error(std::string_view text) { Write(LogLevel::Error, text); }
    static void Write(LogLevel level, std::string_view text);

    // Lines below this level are not printed (they still reach a capture).
    static void SetPrintLevel(LogLevel level);
    // Silences standard error entirely (tests that expect many errors).
    static void SetQuiet(bool quiet);
};

// While a capture is alive, every log line is also recorded in it. Captures nest; each sees every line.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogEntry> Entries() const;
    // True when some recorded line (of at least the given level) contains the text.
    bool Contains(std::string_view text, LogLevel atLeast = LogLevel::Info) const;
    size_t Count(LogLevel level) const;
    void Clear();

private:
    friend class Log;
    void Record(LogLevel level, std::string_view text);
    mutable std::mutex mutex_;
    std::vector<LogEntry> entries_;
};

}  // namespace engine
