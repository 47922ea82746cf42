#pragma once
// The player's clips for one hand weapon: each field names a clip of the first-person arms.

#include <string>

namespace game {

struct PlayerAnimsSetup {
    std::string Run, Walk, Idle, Fire, Reload, Arm, Disarm;
    std::string InjuryL, InjuryR, InjuryFrontL, InjuryFrontR, Death;
    std::string StrafeL, StrafeR, AimIdle, AimFire, AimWalk;
};

}  // namespace game
