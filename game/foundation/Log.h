#pragma once
// Diagnostics by log group on top of the platform log. Errors are printed unless error filtering
// is switched on (then only for enabled groups); warnings and information only for enabled groups.
// At start no group is enabled and errors are not filtered.

#include <cstdint>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>

#include "game/foundation/Engine.h"

namespace game {

enum class E_LogGroup : int32_t {
    Quill = 0,       // every caller of the game
    Lintel = 1,      // errors of the flow-support components (flow nodes, objectives, random choices)
    QuillDebug = 2,  // declared for developers; no caller
};

class Log {
public:
    static void Error(E_LogGroup group, std::string_view msg);
    static void Warning(E_LogGroup group, std::string_view msg);
    // Prints "<seconds since the level was loaded> <msg>", the seconds with at most seven
    // significant digits and no trailing zeros ("12.5 text").
    static void Info(E_LogGroup group, std::string_view msg);

    // Any other message is printed as its text form: numbers as numbers, bool as "True"/"False",
    // everything else through its stream output operator. Filtered messages are not formatted.
    template <class T>
    requires(!std::is_convertible_v<const T&, std::string_view>) static void Error(E_LogGroup group,
                                                                                   const T& msg) {
        if (ErrorAllowed(group)) Error(group, Text(msg));
    }
    template <class T>
    requires(!std::is_convertible_v<const T&, std::string_view>) static void Warning(E_LogGroup group,
                                                                                     const T& msg) {
        if (IsAllowed(group)) Warning(group, Text(msg));
    }
    template <class T>
    requires(!std::is_convertible_v<const T&, std::string_view>) static void Info(E_LogGroup group,
                                                                                  const T& msg) {
        if (IsAllowed(group)) Info(group, Text(msg));
    }

    // True when the group is enabled.
    static bool IsAllowed(E_LogGroup group);

    // Nothing in the game changes these; they exist for developers and tests.
    static bool DontFilterErrors() { return m_DontFilterErrors; }
    static void SetDontFilterErrors(bool dontFilter) { m_DontFilterErrors = dontFilter; }
    static void SetGroupEnabled(E_LogGroup group, bool enabled);

    // Text form of a single-precision number: general decimal form, at most seven significant
    // digits, no trailing zeros ("12.5", "0.1", "1E+07" style exponents only for large/tiny values).
    static std::string FormatFloat(float value);

    template <class T>
    static std::string Text(const T& value) {
        if constexpr (std::is_same_v<T, bool>) {
            return value ? "True" : "False";
        } else if constexpr (std::is_floating_point_v<T>) {
            return FormatFloat(static_cast<float>(value));
        } else if constexpr (std::is_arithmetic_v<T>) {
            return std::to_string(value);
        } else {
            std::ostringstream out;
            out << value;
            return out.str();
        }
    }

private:
    static bool ErrorAllowed(E_LogGroup group) { return m_DontFilterErrors || IsAllowed(group); }
    static std::set<E_LogGroup>& Groups();

    static inline bool m_DontFilterErrors = true;
};

}  // namespace game
