#pragma once
// The city's table of mission templates. For now it carries only its enums, which the game core
// reads already; the table itself (templates, look-ups, use counts) joins this class with the
// city map.

#include <cstdint>

namespace game {

class MissionFlowData {
public:
    // The difficulty of a mission: scales the enemies and the money (GameplayData).
    enum class Difficulty : int32_t {
        Easy = 0,
        Normal = 1,
        Hard = 2,
    };
};

}  // namespace game
