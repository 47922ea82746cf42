/*
 * Sends each message to standard error, if that is enabled, and then to each capture installed at
 * that moment. A capture puts its own address in the shared list when constructed and takes it out
 * when destroyed; in between, Write appends a copy of the text to its entries. Neither the list
 * nor the flag is locked, so logging and captures belong on one thread.
 */
#include "engine/core/PlatformLog.h"

#include <algorithm>
#include <cstdio>

namespace engine {

namespace {
bool g_stderrEnabled = true;
std::vector<LogCapture*>& Captures() {
    static std::vector<LogCapture*> captures;
    return captures;
}
}  // namespace

const char* LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}

void PlatformLog::Write(LogLevel level, std::string_view text) {
    if (g_stderrEnabled) {
        // A string_view need not end in a null character, so its length is passed as the
        // precision, which printf takes as an int.
        std::fprintf(stderr, "[%s] %.*s\n", LogLevelName(level), static_cast<int>(text.size()), text.data());
    }
    for (LogCapture* capture : Captures()) capture->m_entries.push_back({level, std::string(text)});
}

void PlatformLog::SetStderrEnabled(bool enabled) { g_stderrEnabled = enabled; }
bool PlatformLog::StderrEnabled() { return g_stderrEnabled; }

LogCapture::LogCapture() { Captures().push_back(this); }
LogCapture::~LogCapture() {
    auto& captures = Captures();
    // Erasing by address lets captures end in any order.
    captures.erase(std::remove(captures.begin(), captures.end(), this), captures.end());
}

int LogCapture::Count(LogLevel level, std::string_view fragment) const {
    return static_cast<int>(std::count_if(m_entries.begin(), m_entries.end(), [&](const LogEntry& e) {
        return e.level == level && (fragment.empty() || e.text.find(fragment) != std::string::npos);
    }));
}

bool LogCapture::Contains(std::string_view fragment) const {
    return std::any_of(m_entries.begin(), m_entries.end(),
                       [&](const LogEntry& e) { return e.text.find(fragment) != std::string::npos; });
}

std::string LogCapture::Text() const {
    std::string out;
    for (const LogEntry& e : m_entries) {
        out += LogLevelName(e.level);
        out += ": ";
        out += e.text;
        out += '\n';
    }
    return out;
}

}  // namespace engine
