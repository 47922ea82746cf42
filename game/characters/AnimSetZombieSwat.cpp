/*
 * Replaces the base zombie's bait stare and its ordinary body, arm and leg hits, the latter drawn
 * from pools of its own. Destroying hits and head hits keep the base names, and crawling hits
 * still draw from the base pools.
 */
#include "game/characters/AnimSetZombieSwat.h"

namespace game {
namespace {

const auto s_type = ComponentType<AnimSetZombieSwat>("AnimSetZombieSwat");

}  // namespace

AnimSetZombieSwat::SwatPools& AnimSetZombieSwat::SharedSwat() {
    static SwatPools pools;
    return pools;
}

// Refills only these pools; the base pools have their own ResetShared, so a full reset needs both
// calls.
void AnimSetZombieSwat::ResetSharedSwat() {
    SharedSwat() = SwatPools();
}

std::string AnimSetZombieSwat::GetIdleAnim() {
    return IdleAnim("LookIdle3");
}

const std::string& AnimSetZombieSwat::GetInjuryAnim(E_BodyPart bodyPart, bool bDestroy, E_Direction /*direction*/) {
    if (Crawling()) return InjuryName(Shared().InjuryCrawl.Get());
    SwatPools& pools = SharedSwat();
    switch (bodyPart) {
        case E_BodyPart::Body:
            return bDestroy ? InjuryName("InjuryBodyDestroy") : InjuryName(pools.InjuryBody.Get());
        case E_BodyPart::Head:
            return InjuryName(Numbered("InjuryHeadHit", 1, 2));
        case E_BodyPart::LeftArm:
            return bDestroy ? InjuryName("InjuryLArmDestroy") : InjuryName(pools.InjuryLArm.Get());
        case E_BodyPart::RightArm:
            return bDestroy ? InjuryName("InjuryRArmDestroy") : InjuryName(pools.InjuryRArm.Get());
        case E_BodyPart::LeftLeg:
            // Both legs share one pool, so a hit on the left leg may play the right leg's clip.
            return bDestroy ? InjuryName("InjuryLLegDestroy") : InjuryName(pools.InjuryLegs.Get());
        case E_BodyPart::RightLeg:
            return bDestroy ? InjuryName("InjuryRLegDestroy") : InjuryName(pools.InjuryLegs.Get());
    }
    ThrowOutOfRange("GetInjuryAnim", "bodyPart", static_cast<int>(bodyPart));
}

}  // namespace game
