#pragma once

#include <cstdint>
#include <string_view>

namespace game {

// How an agent stands at a cover.
enum class E_CoverState : int32_t { None = 0, Middle = 1, Edge = 2, Aim = 3 };

constexpr std::string_view NameOf(E_CoverState state) {
    constexpr std::string_view kNames[] = {"None", "Middle", "Edge", "Aim"};
    const auto index = static_cast<int32_t>(state);
    return index >= 0 && index <= 3 ? kNames[index] : "Unknown";
}

}  // namespace game
