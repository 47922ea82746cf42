#pragma once
// The kinds of mission: chosen by the city map, stored on Game for the level, played by the
// level's flow support and shown by the HUD.

#include <cstdint>
#include <string_view>

namespace game {

enum class E_MissionType : int32_t {
    KillZombies = 0,
    TimeDefense = 1,
    ProtectObjects = 2,
    CarryResources = 3,
    None = 4,  // no mission type
    Last = 4,  // the number of real types (the same value as None)
};

// The member's name ("KillZombies"); "None" for 4; "" for a number that names no member.
constexpr std::string_view E_MissionTypeName(E_MissionType type) {
    constexpr std::string_view kNames[] = {"KillZombies", "TimeDefense", "ProtectObjects", "CarryResources",
                                           "None"};
    const auto index = static_cast<int32_t>(type);
    return index >= 0 && index <= 4 ? kNames[index] : std::string_view();
}

// The four real types as the designers name them, for log messages.
struct MissionTypeNames {
    static constexpr std::string_view name[] = {"Kill Zombies", "Survive Defined Time", "Protect Objects",
                                                "Carry Resources"};
    // The name of a real type; "" for None and for a number that names no type.
    static constexpr std::string_view Of(E_MissionType type) {
        const auto index = static_cast<int32_t>(type);
        return index >= 0 && index < 4 ? name[index] : std::string_view();
    }
};

}  // namespace game
