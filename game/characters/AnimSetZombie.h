#pragma once
// The clips of a zombie: fixed names, some drawn from pools shared by every zombie of every kind,
// the walk and run chosen by the zombie's own top speeds. The kinds (AnimSetZombieAthlete and the
// others) override single lookups.
//
// Level data: {"type": "AnimSetZombie"} on the zombie's object, beside its AgentHuman.

#include "game/characters/AnimSet.h"

namespace game {

class AgentHuman;
class DestructibleObject;
class BlackBoard;
class WorldState;

class AnimSetZombie : public AnimSet {
public:
    enum class E_BaitAnim : int32_t { LookForward = 0, LookLeft = 1, LookRight = 2 };

    // Pools shared by all zombies; built on first use, kept for the whole run.
    struct Pools {
        Randomizer InjuryCrawl{"CrawlInjury1", "CrawlInjury2"};
        Randomizer DeathBody{"DeathBody1", "DeathBody2", "DeathBody3"};
        Randomizer DeathHead{"DeathHead1", "DeathHead2", "DeathHead3", "DeathHead4"};
        Randomizer DeathLArm{"DeathLArm1", "DeathLArm2"};
        Randomizer DeathRArm{"DeathRArm1", "DeathRArm2"};
        Randomizer DeathLLeg{"DeathLLeg1"};
        Randomizer DeathRLeg{"DeathRLeg1", "DeathRLeg2"};
        Randomizer DeathCrawl{"CrawlDeath1", "CrawlDeath2", "CrawlDeath3"};
        KeyedAnimList Walk, Run;
        Pools();
    };
    static Pools& Shared();
    // Refills the pools as on first use (tests, a new run in the same process): the draws of an
    // earlier run do not carry over.
    static void ResetShared();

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

    virtual std::string GetBaitAnim(E_BaitAnim baitAnim);
    // A name of the walk (run) group whose speed key lies within 15 % of the zombie's top walking
    // (running) speed; "Walk1" ("Run1") when no group is that close.
    virtual std::string GetRunAnim();
    virtual std::string GetWalkAnim();

    // A share of the agent's own speed within which a group's key is reached.
    static constexpr float kSpeedReach = 0.15f;

protected:
    AgentHuman* Agent();
    game::BlackBoard& BlackBoard();
    game::WorldState& WorldState();
    bool Crawling();
    bool Standing();
    // The idle rule with `baitStare` as the clip of staring at a bait.
    std::string IdleAnim(const char* baitStare);
    // The destructible object the zombie deals with, or null.
    DestructibleObject* AttackedObject();
    // Berserk and coming from a run: the charging attack.
    bool BerserkCharge();

private:
    Ref<AgentHuman> m_Agent;
};

}  // namespace game
