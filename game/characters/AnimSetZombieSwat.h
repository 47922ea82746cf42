#pragma once
// The armoured zombie: its own bait stare and small hits that do not break the armour.

#include "game/characters/AnimSetZombie.h"

namespace game {

class AnimSetZombieSwat : public AnimSetZombie {
public:
    std::string GetIdleAnim() override;
    const std::string& GetInjuryAnim(E_BodyPart bodyPart, bool bDestroy, E_Direction direction) override;

    // Pools of the small hits, shared by every armoured zombie.
    struct SwatPools {
        Randomizer InjuryBody{"InjuryBodySmall", "InjuryLArmSmall", "InjuryRArmSmall"};
        Randomizer InjuryLArm{"InjuryLArmSmall", "InjuryBodySmall"};
        Randomizer InjuryRArm{"InjuryRArmSmall", "InjuryBodySmall"};
        Randomizer InjuryLegs{"InjuryLLegSmall", "InjuryRLegSmall"};
    };
    static SwatPools& SharedSwat();
    // Refills the pools as on first use (tests, a new run in the same process).
    static void ResetSharedSwat();
};

}  // namespace game
