#pragma once

#include <cstdint>
#include <string_view>

namespace game {

// Standing or crawling (a zombie that lost its legs crawls).
enum class E_BodyPose : int32_t { Stand = 0, StandToCrawl = 1, Crawl = 2 };

constexpr std::string_view NameOf(E_BodyPose pose) {
    constexpr std::string_view kNames[] = {"Stand", "StandToCrawl", "Crawl"};
    const auto index = static_cast<int32_t>(pose);
    return index >= 0 && index <= 2 ? kNames[index] : "Unknown";
}

}  // namespace game
