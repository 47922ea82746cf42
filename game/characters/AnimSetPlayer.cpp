/*
 * Gives the player's clip names by way of Clips(), which picks one record per call: the held
 * weapon's or the component's own. Idle, move and fire lookups also ask IronSight(), which reads
 * the agent's black board, and switch to the aimed clips. Both helpers fetch the agent again while
 * it is null, so a lookup does not depend on Awake having found it. Because the record is chosen
 * afresh each time, a weapon change shows in the next lookup.
 */
#include "game/characters/AnimSetPlayer.h"

#include "game/characters/AgentHuman.h"
#include "game/combat/WeaponBase.h"

namespace game {
namespace {

// These strings are the keys that level data uses inside Anims, so renaming one cuts existing data
// off from its field.
const auto s_anims = RecordType<PlayerAnimsSetup>("PlayerAnimsSetup")
                         .Field("Run", &PlayerAnimsSetup::Run)
                         .Field("Walk", &PlayerAnimsSetup::Walk)
                         .Field("Idle", &PlayerAnimsSetup::Idle)
                         .Field("Fire", &PlayerAnimsSetup::Fire)
                         .Field("Reload", &PlayerAnimsSetup::Reload)
                         .Field("Arm", &PlayerAnimsSetup::Arm)
                         .Field("Disarm", &PlayerAnimsSetup::Disarm)
                         .Field("InjuryL", &PlayerAnimsSetup::InjuryL)
                         .Field("InjuryR", &PlayerAnimsSetup::InjuryR)
                         .Field("InjuryFrontL", &PlayerAnimsSetup::InjuryFrontL)
                         .Field("InjuryFrontR", &PlayerAnimsSetup::InjuryFrontR)
                         .Field("Death", &PlayerAnimsSetup::Death)
                         .Field("StrafeL", &PlayerAnimsSetup::StrafeL)
                         .Field("StrafeR", &PlayerAnimsSetup::StrafeR)
                         .Field("AimIdle", &PlayerAnimsSetup::AimIdle)
                         .Field("AimFire", &PlayerAnimsSetup::AimFire)
                         .Field("AimWalk", &PlayerAnimsSetup::AimWalk);

const auto s_type = ComponentType<AnimSetPlayer>("AnimSetPlayer").Field("Anims", &AnimSetPlayer::Anims);

}  // namespace

void AnimSetPlayer::Awake() {
    m_Agent = Owner().GetComponent<AgentHuman>();
}

// The reference points into the weapon or into this component, so it is good only as long as that
// owner lives.
const PlayerAnimsSetup& AnimSetPlayer::Clips() {
    if (m_Agent.IsNull()) m_Agent = Owner().GetComponent<AgentHuman>();
    const WeaponBase* weapon = m_Agent.IsNull() ? nullptr : m_Agent->CurrentWeapon();
    // Idle stands for the whole record: once it is named, the weapon's record is used in full, and
    // an empty entry in it is not filled from Anims. A record with Idle set and Reload empty
    // therefore gives an empty reload name.
    if (weapon != nullptr && !weapon->PlayerAnimsSetup.Idle.empty()) return weapon->PlayerAnimsSetup;
    return Anims;
}

bool AnimSetPlayer::IronSight() {
    if (m_Agent.IsNull()) m_Agent = Owner().GetComponent<AgentHuman>();
    return m_Agent->BlackBoard.Desires.WeaponIronSight;
}

std::string AnimSetPlayer::GetBlockAnim(E_BlockState) { return {}; }
std::string AnimSetPlayer::GetContestAnim(E_ContestState state) { return ContestAnim(state); }
std::string AnimSetPlayer::GetDeathAnim(E_BodyPart) { return Clips().Death; }
std::string AnimSetPlayer::GetDodgeAnim(E_StrafeDirection) { ThrowNotImplemented("GetDodgeAnim"); }
std::string AnimSetPlayer::GetGadgetAnim(E_ItemID) { return "throwGrenade"; }
// Gives the plain idle even while aiming, unlike GetIdleAnim.
std::string AnimSetPlayer::GetIdleActionAnim() { return Clips().Idle; }
std::string AnimSetPlayer::GetInjuryCritAnim() { ThrowNotImplemented("GetInjuryCritAnim"); }
std::string AnimSetPlayer::GetKnockdowAnim(E_KnockdownState) { ThrowNotImplemented("GetKnockdowAnim"); }
std::string AnimSetPlayer::GetRotateAnim(E_RotationType, float) { return {}; }
std::string AnimSetPlayer::GetStandToCrawlAnim(E_MotionSide) { ThrowNotImplemented("GetStandToCrawlAnim"); }
std::string AnimSetPlayer::GetTeleportAnim(E_TeleportAnim) { ThrowNotImplemented("GetTeleportAnim"); }

std::string AnimSetPlayer::GetIdleAnim() {
    return IronSight() ? Clips().AimIdle : Clips().Idle;
}

// Only the direction picks the clip; the body part and the destroy flag are ignored.
const std::string& AnimSetPlayer::GetInjuryAnim(E_BodyPart /*bodyPart*/, bool /*bDestroy*/, E_Direction direction) {
    switch (direction) {
        case E_Direction::ForwardLeft:
            return InjuryName(Clips().InjuryFrontL);
        case E_Direction::ForwardRight:
            return InjuryName(Clips().InjuryFrontR);
        case E_Direction::Left:
            return InjuryName(Clips().InjuryL);
        case E_Direction::Right:
            return InjuryName(Clips().InjuryR);
        default:
            // Any other direction has no clip of its own. The draw gives 0 or 1, the upper bound
            // being left out, so it ends in the right or the left clip.
            return InjuryName(Random::Range(0, 2) == 1 ? Clips().InjuryR : Clips().InjuryL);
    }
}

std::string AnimSetPlayer::GetMoveAnim(E_MotionSide /*motionSide*/) {
    // Aiming outranks the motion, so even a running player gets AimWalk. The call also fetches
    // m_Agent, if needed, before the next line reads through it.
    if (IronSight()) return Clips().AimWalk;
    const E_MotionType motion = m_Agent->BlackBoard.MotionType;
    if (motion == E_MotionType::Run) return Clips().Run;
    if (motion == E_MotionType::Walk) return Clips().Walk;
    // Reached only without iron sight, so this ends in the plain Idle clip.
    return GetIdleAnim();
}

const std::string& AnimSetPlayer::GetStrafeAnim(E_StrafeDirection dir) {
    if (dir == E_StrafeDirection::Left) return Clips().StrafeL;
    if (dir == E_StrafeDirection::Right) return Clips().StrafeR;
    ThrowOutOfRange("GetStrafeAnim", "dir", static_cast<int>(dir));
}

std::string AnimSetPlayer::GetWeaponAnim(E_WeaponAction action) {
    switch (action) {
        case E_WeaponAction::Disarm:
            return Clips().Disarm;
        case E_WeaponAction::Arm:
            return Clips().Arm;
        case E_WeaponAction::Fire:
            // Of the weapon actions only firing has an aimed variant; the others play the same
            // clip either way.
            return IronSight() ? Clips().AimFire : Clips().Fire;
        case E_WeaponAction::Reload:
            return Clips().Reload;
        default:
            return GetIdleAnim();
    }
}

}  // namespace game
