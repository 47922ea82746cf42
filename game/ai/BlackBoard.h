#pragma once
// An agent's hub: its tuning values (set on the agent's component in the scene data), its desires
// (what its controls want its body to do), what it knows of its target, its combat mood (rage,
// fear, dodge), the flags that hold it still or keep it from harm, the object it deals with and
// the agent actions it is carrying out. The agent creates one, resets it whenever it is reset, and
// updates it in every thinking step. New agent actions enter through ActionAdd and are handed to
// every receiver the agent's components registered, in the order they registered.
//
// Data (inside the agent's "BlackBoard" field): "GoapSetup", "BaseSetup", "CombatSetup",
// "DamageSetup", "CoverSetup", "AttackSetup", "StepsSetup" records, the ranges and flags; any
// value left out keeps its default.

#include <functional>
#include <string>
#include <vector>

#include "game/ai/E_EventTypes.h"
#include "game/characters/AgentAction.h"
#include "game/characters/E_MotionType.h"
#include "game/characters/E_TriState.h"
#include "game/combat/E_WeaponID.h"
#include "game/core/InteractionObject.h"
#include "game/foundation/Engine.h"
#include "game/playerdata/E_ItemID.h"

namespace game {

class AgentHuman;
class AiRecon;
class Fact;
class IImportantObject;
class SpawnPointEnemy;

// Which gaits an agent may use (bit flags).
enum class F_MovementSkill : int32_t { Walk = 1, Run = 2, WalkAndRun = 3, Berserk = 4, All = -1 };

class BlackBoard {
public:
    // Ceilings of the goals' relevancies and the rests (seconds) the goals take.
    struct GoapSettings {
        float DodgeRelevancy = 0.9f;
        float MoveRelevancy = 0.5f;
        float GoToRelevancy = 0.5f;
        float AdvanceRelevancy = 0.7f;
        float AdvanceToEnemyCoverRelevancy = 0.7f;
        float FallbackRelevancy = 0.6f;
        float RunAwayRelevancy = 0.6f;
        float KeepCombatRangeRelevancy = 0.6f;
        float KeepCombatRangeTargetCoveredRelevancy = 0.6f;
        float HideInCoverRelevancy = 0.5f;
        float LookAtTargetRelevancy = 0.7f;
        float CheckEventRelevancy = 0.7f;
        float KillTargetRelevancy = 0.85f;
        float SuppressiveFireRelevancy = 0.4f;
        float PlayAnimRelevancy = 0.95f;
        float UseWorlObjectRelevancy = 0.9f;
        float IdleActionRelevancy = 0.4f;
        float SuppressedRelevancy = 0.7f;
        float CoverRelevancy = 0.8f;
        float ReloadRelevancy = 0.8f;
        float TeleportRelevancy = 0.9f;
        float WeaponChangeRelevancy = 0.8f;
        float CriticalInjuryRelevancy = 1.f;
        float CheckBaitRelevancy = 0.9f;
        float DestroyObjectRelevancy = 0.88f;
        float ContestRelevancy = 0.92f;
        float DodgeDelay = 5.f;
        float MoveDelay = 0.1f;
        float GoToDelay = 0.2f;
        float AdvanceDelay = 0.5f;
        float AdvanceToEnemyCoverDelay = 0.7f;
        float FallbackDelay = 0.5f;
        float RunAwayDelay = 0.5f;
        float KeepCombatRangeDelay = 0.5f;
        float KeepCombatRangeTargetCoveredDelay = 0.5f;
        float HideInCoverDelay = 0.5f;
        float HideInCoverRelevancyDelay = 0.5f;
        float LookAtTargetDelay = 0.4f;
        float CheckEventDelay = 0.8f;
        float KillTargetDelay = 0.2f;
        float SuppressiveFireDelay = 2.8f;
        float CriticalInjuryDelay = 0.f;
        float UseWorlObjectDelay = 5.f;
        float IdleActionDelay = 10.f;
        float SuppressedDelay = 1.f;
        float CoverDelay = 1.f;
        float ReloadDelay = 1.f;
        float TeleportDelay = 4.f;
        float WeaponChangeDelay = 0.1f;
        // Nodes one plan search may make before the goal counts as having no plan (> 0). The
        // configured action sets need a few dozen; the bound keeps an action set whose regression
        // never closes from stalling an agent's update.
        int MaxPlanNodes = 300;
    };

    struct BaseSettings {
        float SightRangeInCombat = 60.f;  // metres
        float SightFovInCombat = 120.f;   // degrees
        float MaxRunSpeed = 4.f;          // m/s
        float MaxWalkSpeed = 1.5f;        // m/s
        float MaxCrawlSpeed = 0.5f;       // m/s
        float MaxCoverSpeed = 1.f;        // m/s
        float MaxHealth = 100.f;          // hit points, > 0
        float SpeedSmooth = 2.f;
        float RollDistance = 3.f;   // metres
        float MaxCrawlTime = 20.f;  // seconds
        float ContestDelay = 10.f;  // seconds between two contests
    };

    // Steps of the combat mood; all 0 unless the data give them.
    struct CombatSettings {
        static constexpr float MaxValue = 100.f;
        bool DontFireWhenRunning = false;
        float RageMin = 0.f, RageMax = 0.f, RageModificator = 0.f;
        float DodgeMin = 0.f, DodgeMax = 0.f, DodgeModificator = 0.f;
        float FearMin = 0.f, FearMax = 0.f, FearModificator = 0.f;
        float RageInjuryModificator = 0.f, DodgeInjuryModificator = 0.f, FearInjuryModificator = 0.f;
        float RageAttackModificator = 0.f, DodgeAttackModificator = 0.f, FearAttackModificator = 0.f;
        float FearFriendDeathModificator = 0.f, RageFriendDeathModificator = 0.f;
        float FearFriendInjuryModificator = 0.f, RageFriendInjuryModificator = 0.f;
    };

    struct DamageSettings {
        bool Invulnerable = false;    // keeps the health whatever hits (hits still register)
        float DontAttackTimer = 2.f;  // seconds
    };

    // Degrees the aim may turn from cover, per side of the cover.
    struct CoverSettings {
        float RightMaxUp = 40.f, RightMaxDown = 40.f, RightMaxRight = 70.f, RightMaxLeft = 20.f;
        float LeftMaxUp = 40.f, LeftMaxDown = 40.f, LeftMaxRight = 20.f, LeftMaxLeft = 70.f;
        float CenterMaxUp = 40.f, CenterMaxDown = 20.f, CenterMaxRight = 70.f, CenterMaxLeft = 70.f;
    };

    // Seconds between two step sounds: running, walking, animation-driven motion.
    struct StepsSettings {
        float RunMinDelay = 0.35f, RunMaxDelay = 0.38f;
        float WalkMinDelay = 0.64f, WalkMaxDelay = 0.73f;
        float AnimMinDelay = 0.64f, AnimMaxDelay = 0.73f;
    };

    struct AttackSettings {
        int MinShortBurst = 3;
        int MaxShortBurst = 5;
        float MeleeAttackDamage = 12.5f;  // hit points
        float VomitAttackDamage = 25.f;
        float ObjectAttackDamage = 5.f;
    };

    // What the body is asked to do.
    struct DesiredData {
        // Move and fire directions zero, speed modifier 1, no weapon, gadget, animation or patrol,
        // trigger and iron sight off, looking at the target; rotation and teleport values stay.
        void Reset();

        Quaternion Rotation{0.f, 0.f, 0.f, 0.f};
        Vector3 MoveDirection;  // world, unit or zero
        Vector3 FireDirection;  // world, unit or zero
        bool WalkOnly = false;
        float MoveSpeedModifier = 0.f;  // 0..1
        std::string Animation;          // a clip to play; empty for none
        E_TriState Invulnerable = E_TriState::False;
        E_WeaponID Weapon = E_WeaponID::None;
        bool WeaponTriggerOn = false;
        bool WeaponIronSight = false;
        E_ItemID Gadget = E_ItemID::None;
        bool LookAtTarget = true;
        Vector3 TeleportDestination;
        Quaternion TeleportRotation{0.f, 0.f, 0.f, 0.f};
        std::vector<Ref<SceneObject>> PatrolPoints;
        Ref<game::InteractionObject> InteractionObject;  // the level object the controls ask to use, or null
    };

    enum class E_BaitPhase : int32_t { Surprise = 0, GoTo = 1, ObjectReached = 2, Stare = 3 };

    using ActionReceiver = std::function<void(AgentAction*)>;

    BlackBoard();
    ~BlackBoard();

    // Desires reset; the actions in progress go back to the pool (and the recon ring, when set,
    // is reset); not stopped; health back to BaseSetup.MaxHealth; rage, dodge and fear at
    // their minima; idle timer and move direction zero; fire direction and desired rotation from
    // the owner's transform; not busy, not invulnerable, no dangerous enemy or spawn point;
    // updating again, reacting to hits, not alarmed. Ranges, settings, the visible target and the
    // timers stay.
    void Reset();
    // Forgets a visible target no longer alive, puts the world-state TargetNode at the owner, and
    // takes as DangerousEnemy the visible target or else the agent of the first valid fact among
    // EnemyHideInCover, EnemyInjuredMe, EnemyFire, FriendDeath, FriendInjured.
    void Update();
    // The first fact alarms the agent (combat sight values, an Alert about it to the current
    // zone's enemies within 100 m); EnemyFire, FriendDeath and FriendInjured then raise fear and
    // rage by the combat settings.
    void UpdateCombatSetting(const Fact& fact);

    // Fear, rage and dodge follow an injury (up) or an attack the agent makes (rage and fear
    // down, dodge up); other kinds change nothing.
    void UpdateCombatSetting(const AgentAction* action);

    // With at least one receiver: the idle timer restarts, the action joins those in progress
    // and every receiver gets it. Without receivers nothing happens.
    void ActionAdd(AgentAction* action);
    // Back to the pool.
    void ActionDone(AgentAction* action);
    // The first action in progress that is no longer active is given back; at most one per call.
    void PostUpdate();
    EventToken AddActionReceiver(ActionReceiver receiver) { return ActionHandler.Add(std::move(receiver)); }
    void RemoveActionReceiver(EventToken token) { ActionHandler.Remove(token); }
    const std::vector<AgentAction*>& ActiveActions() const { return m_ActiveActions; }

    // The object the agent deals with (bait, grenade, vomit, barricade), or null. The setter
    // puts the bait phase back at Surprise, unregisters the agent from an old barricade and
    // registers it with a new one.
    IImportantObject* ImportantObject() const;
    void SetImportantObject(IImportantObject* newObject);

    // Store the value clamped to the settings' limits (min wins when the limits cross).
    void SetRage(float value);
    void SetFear(float value);
    void SetDodge(float value);

    float RealMaxHealth() const { return BaseSetup.MaxHealth; }
    float sqrWeaponRange() const { return WeaponRange * WeaponRange; }
    float sqrContestRange() const { return ContestRange * ContestRange; }
    float sqrVomitRangeMin() const { return VomitRangeMin * VomitRangeMin; }
    float sqrVomitRangeMax() const { return VomitRangeMax * VomitRangeMax; }
    float sqrCombatRange() const { return CombatRange * CombatRange; }

    Ref<AgentHuman> Owner;
    Ref<SceneObject> Object;  // the owner's scene object
    bool IsPlayer = false;

    // Metres.
    float WeaponRange = 2.f;
    float ContestRange = 2.5f;
    float VomitRangeMin = 4.f;
    float VomitRangeMax = 10.f;
    float CombatRange = 4.f;
    float CrawlTimePlayerRange = 5.f;
    float BaitRange = 2.5f;
    float DestructibleObjectRange = 0.4f;

    GoapSettings GoapSetup;
    BaseSettings BaseSetup;
    CombatSettings CombatSetup;
    DamageSettings DamageSetup;
    CoverSettings CoverSetup;
    AttackSettings AttackSetup;
    StepsSettings StepsSetup;
    DesiredData Desires;

    game::AiRecon* AiRecon = nullptr;  // not owned; none unless set
    bool KeepMotion = false;  // the movement animation keeps its motion while set
    E_MotionType MotionType = E_MotionType::None;
    E_MotionType PrevMotionType = E_MotionType::None;
    F_MovementSkill MovementSkill = F_MovementSkill::WalkAndRun;
    E_MoveType MoveType = E_MoveType::None;
    Vector3 MoveDir;
    float AngleForward = 0.f, AngleRight = 0.f;  // degrees
    Vector3 FireDir, Velocity, VelocityPrevious;
    bool Alarmed = false;
    float SightRange = 0.f;  // metres
    float SightFov = 0.f;    // degrees
    float Speed = 0.f;       // m/s
    float Health = 30.f;     // hit points; the maximum after Reset
    float Rage = 0.f, Fear = 0.f, Dodge = 0.f;
    Ref<AgentHuman> DangerousEnemy;
    Ref<AgentHuman> VisibleTarget;
    float DistanceToTarget = 0.f;  // metres
    Vector3 DirToTarget;
    bool DontUpdate = true;  // the agent does not think while set
    bool ReactOnHits = true;
    bool BusyAction = false;
    bool Invulnerable = false;  // while set, hits do nothing at all
    float IdleTimer = 0.f;      // seconds
    bool DontDeathAnimMove = false;
    bool GrenadesExplodeOnHit = true;
    bool AutoHeal = false;
    bool ActionPointOn = false;
    E_BaitPhase BaitPhase = E_BaitPhase::Surprise;
    float ContestBalance = 0.f;
    float ContestAllowNextTime = 0.f;                                           // level time, seconds
    float CrawlTime = 0.f;                                                      // seconds
    float PlayInjuryTime = 0.f, NextPlayInjuryTime = 0.f, NextVomitTime = 0.f;  // level time
    bool AimAnimationsEnabled = false;
    Ref<game::SpawnPointEnemy> SpawnPointEnemy;
    bool Stop = false;  // the agent is held still
    Ref<game::InteractionObject> InteractionObject;  // the level object being used, or null
    // Receivers of new agent actions.
    Event<AgentAction*> ActionHandler;

private:
    std::vector<AgentAction*> m_ActiveActions;  // handed out, not yet collected; pool-owned
    Ref<Component> m_ImportantObject;           // the component that is the important object
};

// Whether the skill set holds every bit of `flag`.
inline bool HasSkill(F_MovementSkill skills, F_MovementSkill flag) {
    return (static_cast<int32_t>(skills) & static_cast<int32_t>(flag)) == static_cast<int32_t>(flag);
}

}  // namespace game
