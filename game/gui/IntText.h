#pragma once
// Strict reading of a decimal integer from text data (font descriptions, text files).

#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

namespace game {

// The whole field must be one decimal integer with an optional sign ('+' allowed once) within 32
// bits; anything else gives nullopt.
inline std::optional<int> ParseInt32(std::string_view field) {
    if (!field.empty() && field.front() == '+') {
        field.remove_prefix(1);
        if (!field.empty() && (field.front() == '+' || field.front() == '-')) return std::nullopt;
    }
    if (field.empty()) return std::nullopt;
    long long value = 0;
    const char* end = field.data() + field.size();
    const auto [ptr, ec] = std::from_chars(field.data(), end, value);
    if (ec != std::errc() || ptr != end) return std::nullopt;
    if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max()) return std::nullopt;
    return static_cast<int>(value);
}

}  // namespace game
