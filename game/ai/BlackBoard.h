#pragma once
// An agent's hub: its tuning values (set on the agent's component in the scene data), its desires
// (what its controls want its body to do), what it knows of its target, its combat mood (rage,
// fear, dodge) and the flags that hold it still or keep it from harm. The agent creates one,
// resets it whenever it is reset, and updates it in every thinking step.
//
// Data (inside the agent's "BlackBoard" field): "BaseSetup", "CombatSetup", "DamageSetup",
// "AttackSetup" records and the ranges; any value left out keeps its default.

#include <string>
#include <vector>

#include "game/ai/E_EventTypes.h"
#include "game/combat/E_WeaponID.h"
#include "game/foundation/Engine.h"
#include "game/playerdata/E_ItemID.h"

namespace game {

class AgentHuman;
class Fact;
class SpawnPointEnemy;

class BlackBoard {
public:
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
        E_WeaponID Weapon = E_WeaponID::None;
        bool WeaponTriggerOn = false;
        bool WeaponIronSight = false;
        E_ItemID Gadget = E_ItemID::None;
        bool LookAtTarget = true;
        Vector3 TeleportDestination;
        Quaternion TeleportRotation{0.f, 0.f, 0.f, 0.f};
        std::vector<Ref<SceneObject>> PatrolPoints;
    };

    enum class E_BaitPhase : int32_t { Surprise = 0, GoTo = 1, ObjectReached = 2, Stare = 3 };

    // Desires reset; not stopped; health back to BaseSetup.MaxHealth; rage, dodge and fear at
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

    BaseSettings BaseSetup;
    CombatSettings CombatSetup;
    DamageSettings DamageSetup;
    AttackSettings AttackSetup;
    DesiredData Desires;

    bool KeepMotion = false;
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
};

}  // namespace game
