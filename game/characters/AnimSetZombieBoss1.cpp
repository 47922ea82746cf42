/*
 * Names the boss's own clips for idling, walking, running and striking, and leaves spitting and
 * crawling moves and attacks to the base zombie set.
 */
#include "game/characters/AnimSetZombieBoss1.h"

#include "game/ai/BlackBoard.h"

namespace game {
namespace {

const auto s_type = ComponentType<AnimSetZombieBoss1>("AnimSetZombieBoss1");

}  // namespace

std::string AnimSetZombieBoss1::GetIdleAnim() {
    return "BossIdleLoop";
}

std::string AnimSetZombieBoss1::GetMoveAnim(E_MotionSide motionSide) {
    const E_MotionType motion = BlackBoard().MotionType;
    if (motion == E_MotionType::Run) return "BossRun";
    if (motion == E_MotionType::Walk) return "BossWalk";
    // Motions other than crawling reach the base's default branch, which calls back into the
    // boss's GetIdleAnim.
    return AnimSetZombie::GetMoveAnim(motionSide);
}

std::string AnimSetZombieBoss1::GetWeaponAnim(E_WeaponAction action) {
    if (action == E_WeaponAction::Vomit || Crawling()) return AnimSetZombie::GetWeaponAnim(action);
    // The object's own clips are not consulted: the boss has its own destroy attacks.
    if (AttackedObject() != nullptr) return Numbered("AttackDestroy", 1, 4);
    if (BerserkCharge()) return "BerserkAttack";
    // The action is not read here, so left and right blows draw from the same clips.
    return Numbered("BossAttack", 1, 2);
}

}  // namespace game
