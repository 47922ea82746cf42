/*
 * Filters messages by group and hands those that pass to the platform log. The set of enabled
 * groups is shared by all calls; errors also pass while filtering of them is off.
 */
#include "game/foundation/Log.h"

#include <cstdio>

namespace game {

std::set<E_LogGroup>& Log::Groups() {
    // Function-local so that logging from other static initialisers finds it constructed.
    static std::set<E_LogGroup> m_Hash;
    return m_Hash;
}

bool Log::IsAllowed(E_LogGroup group) {
    return Groups().count(group) != 0;
}

void Log::SetGroupEnabled(E_LogGroup group, bool enabled) {
    if (enabled)
        Groups().insert(group);
    else
        Groups().erase(group);
}

void Log::Error(E_LogGroup group, std::string_view msg) {
    if (ErrorAllowed(group)) PlatformLog::Error(msg);
}

void Log::Warning(E_LogGroup group, std::string_view msg) {
    if (IsAllowed(group)) PlatformLog::Warning(msg);
}

void Log::Info(E_LogGroup group, std::string_view msg) {
    // Tested before the line is built, so a disabled group costs no formatting.
    if (!IsAllowed(group)) return;
    std::string line = FormatFloat(Time::TimeSinceLevelLoad());
    line += ' ';
    line += msg;
    PlatformLog::Info(line);
}

std::string Log::FormatFloat(float value) {
    char buffer[32];
    // The longest finite results, such as -1.234567E-05, take 13 characters and fit the buffer.
    std::snprintf(buffer, sizeof buffer, "%.7G", static_cast<double>(value));
    return buffer;
}

}  // namespace game
