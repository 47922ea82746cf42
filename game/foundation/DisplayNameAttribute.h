#pragma once
// A label for a field in the editing tools; the game itself never reads it.

#include <string>
#include <utility>

namespace game {

class DisplayNameAttribute {
public:
    explicit DisplayNameAttribute(std::string DisplayName) : m_DisplayName(std::move(DisplayName)) {}
    DisplayNameAttribute(std::string DisplayName, std::string ToolTip)
        : m_DisplayName(std::move(DisplayName)), m_ToolTip(std::move(ToolTip)) {}

    std::string m_DisplayName;
    std::string m_ToolTip;  // empty when none was given
};

}  // namespace game
