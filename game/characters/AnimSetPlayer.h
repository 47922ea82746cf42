#pragma once
// The player's clips: those of the weapon in hand (its PlayerAnimsSetup record), and the contest
// and gadget clips. Until the weapons holder hands out weapons with their records, the set uses
// the record set on it (the template names the clips of the starting pistol).
//
// Level data: {"type": "AnimSetPlayer", "fields": {"Anims": {"Idle": "Colt1911_Idle", ...}}}.

#include "game/characters/AnimSet.h"
#include "game/characters/PlayerAnimsSetup.h"

namespace game {

class AgentHuman;

class AnimSetPlayer : public AnimSet {
public:
    void Awake() override;

    std::string GetBlockAnim(E_BlockState block) override;
    std::string GetContestAnim(E_ContestState state) override;
    std::string GetDeathAnim(E_BodyPart bodyPart) override;
    std::string GetDodgeAnim(E_StrafeDirection dir) override;
    std::string GetGadgetAnim(E_ItemID item) override;
    std::string GetIdleActionAnim() override;
    std::string GetIdleAnim() override;
    const std::string& GetInjuryAnim(E_BodyPart bodyPart, bool bDestroy, E_Direction direction) override;
    std::string GetInjuryCritAnim() override;
    std::string GetKnockdowAnim(E_KnockdownState knockdownState) override;
    std::string GetMoveAnim(E_MotionSide motionSide) override;
    std::string GetRotateAnim(E_RotationType rotationType, float angle) override;
    std::string GetStandToCrawlAnim(E_MotionSide side) override;
    const std::string& GetStrafeAnim(E_StrafeDirection dir) override;
    std::string GetTeleportAnim(E_TeleportAnim type) override;
    std::string GetWeaponAnim(E_WeaponAction action) override;

    PlayerAnimsSetup Anims;  // set on the component

private:
    // The record of the weapon in hand when it names its clips; else the one set on the component.
    const PlayerAnimsSetup& Clips();
    bool IronSight();

    Ref<AgentHuman> m_Agent;
};

}  // namespace game
