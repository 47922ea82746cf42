#pragma once
// The boss: its own idle loop, walk and run, and its two attacks for every blow.

#include "game/characters/AnimSetZombie.h"

namespace game {

class AnimSetZombieBoss1 : public AnimSetZombie {
public:
    std::string GetIdleAnim() override;
    std::string GetMoveAnim(E_MotionSide motionSide) override;
    std::string GetWeaponAnim(E_WeaponAction action) override;
};

}  // namespace game
