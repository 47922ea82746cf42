#pragma once
// The platform log: every message of the engine and the game ends here. Messages go to standard
// error (unless switched off) and to every installed capture sink, which tests read.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

const char* LogLevelName(LogLevel level);

struct LogEntry {
    LogLevel level;
    std::string text;
};

class PlatformLog {
public:
    static void Info(std::string_view text) { Write(LogLevel::Info, text); }
    static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void Error(std::string_view text) { Write(LogLevel::Error, text); }
    static void Write(LogLevel level, std::string_view text);

    // Standard error output; on by default. Tests switch it off to keep their output readable.
    static void SetStderrEnabled(bool enabled);
    static bool StderrEnabled();
};

// Collects every message written while it lives (nested captures each see every message).
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogEntry>& Entries() const { return m_entries; }
    // Number of entries of the level whose text contains `fragment` (empty: all of that level).
    int Count(LogLevel level, std::string_view fragment = {}) const;
    bool Contains(std::string_view fragment) const;
    int ErrorCount() const { return Count(LogLevel::Error); }
    void Clear() { m_entries.clear(); }
    // All entries, one per line, for assertion messages.
    std::string Text() const;

private:
    friend class PlatformLog;
    std::vector<LogEntry> m_entries;
};

}  // namespace engine
