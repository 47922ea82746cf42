#include "game/ai/BlackBoard.h"

#include <algorithm>

#include "game/ai/Fact.h"
#include "game/ai/SpawnPointEnemy.h"
#include "game/characters/AgentHuman.h"
#include "game/core/GameZoneBase.h"
#include "game/core/Mission.h"

namespace game {
namespace {

const auto s_base = RecordType<BlackBoard::BaseSettings>("BlackBoard.BaseSettings")
                        .Field("SightRangeInCombat", &BlackBoard::BaseSettings::SightRangeInCombat)
                        .Field("SightFovInCombat", &BlackBoard::BaseSettings::SightFovInCombat)
                        .Field("MaxRunSpeed", &BlackBoard::BaseSettings::MaxRunSpeed)
                        .Field("MaxWalkSpeed", &BlackBoard::BaseSettings::MaxWalkSpeed)
                        .Field("MaxCrawlSpeed", &BlackBoard::BaseSettings::MaxCrawlSpeed)
                        .Field("MaxCoverSpeed", &BlackBoard::BaseSettings::MaxCoverSpeed)
                        .Field("MaxHealth", &BlackBoard::BaseSettings::MaxHealth)
                        .Field("SpeedSmooth", &BlackBoard::BaseSettings::SpeedSmooth)
                        .Field("RollDistance", &BlackBoard::BaseSettings::RollDistance)
                        .Field("MaxCrawlTime", &BlackBoard::BaseSettings::MaxCrawlTime)
                        .Field("ContestDelay", &BlackBoard::BaseSettings::ContestDelay);

using CS = BlackBoard::CombatSettings;
const auto s_combat = RecordType<CS>("BlackBoard.CombatSettings")
                          .Field("DontFireWhenRunning", &CS::DontFireWhenRunning)
                          .Field("RageMin", &CS::RageMin)
                          .Field("RageMax", &CS::RageMax)
                          .Field("RageModificator", &CS::RageModificator)
                          .Field("DodgeMin", &CS::DodgeMin)
                          .Field("DodgeMax", &CS::DodgeMax)
                          .Field("DodgeModificator", &CS::DodgeModificator)
                          .Field("FearMin", &CS::FearMin)
                          .Field("FearMax", &CS::FearMax)
                          .Field("FearModificator", &CS::FearModificator)
                          .Field("RageInjuryModificator", &CS::RageInjuryModificator)
                          .Field("DodgeInjuryModificator", &CS::DodgeInjuryModificator)
                          .Field("FearInjuryModificator", &CS::FearInjuryModificator)
                          .Field("RageAttackModificator", &CS::RageAttackModificator)
                          .Field("DodgeAttackModificator", &CS::DodgeAttackModificator)
                          .Field("FearAttackModificator", &CS::FearAttackModificator)
                          .Field("FearFriendDeathModificator", &CS::FearFriendDeathModificator)
                          .Field("RageFriendDeathModificator", &CS::RageFriendDeathModificator)
                          .Field("FearFriendInjuryModificator", &CS::FearFriendInjuryModificator)
                          .Field("RageFriendInjuryModificator", &CS::RageFriendInjuryModificator);

const auto s_damage = RecordType<BlackBoard::DamageSettings>("BlackBoard.DamageSettings")
                          .Field("Invulnerable", &BlackBoard::DamageSettings::Invulnerable)
                          .Field("DontAttackTimer", &BlackBoard::DamageSettings::DontAttackTimer);

const auto s_attack = RecordType<BlackBoard::AttackSettings>("BlackBoard.AttackSettings")
                          .Field("MinShortBurst", &BlackBoard::AttackSettings::MinShortBurst)
                          .Field("MaxShortBurst", &BlackBoard::AttackSettings::MaxShortBurst)
                          .Field("MeleeAttackDamage", &BlackBoard::AttackSettings::MeleeAttackDamage)
                          .Field("VomitAttackDamage", &BlackBoard::AttackSettings::VomitAttackDamage)
                          .Field("ObjectAttackDamage", &BlackBoard::AttackSettings::ObjectAttackDamage);

const auto s_blackBoard = RecordType<BlackBoard>("BlackBoard")
                              .Field("WeaponRange", &BlackBoard::WeaponRange)
                              .Field("ContestRange", &BlackBoard::ContestRange)
                              .Field("VomitRangeMin", &BlackBoard::VomitRangeMin)
                              .Field("VomitRangeMax", &BlackBoard::VomitRangeMax)
                              .Field("CombatRange", &BlackBoard::CombatRange)
                              .Field("CrawlTimePlayerRange", &BlackBoard::CrawlTimePlayerRange)
                              .Field("BaitRange", &BlackBoard::BaitRange)
                              .Field("DestructibleObjectRange", &BlackBoard::DestructibleObjectRange)
                              .Field("BaseSetup", &BlackBoard::BaseSetup)
                              .Field("CombatSetup", &BlackBoard::CombatSetup)
                              .Field("DamageSetup", &BlackBoard::DamageSetup)
                              .Field("AttackSetup", &BlackBoard::AttackSetup)
                              .Field("ReactOnHits", &BlackBoard::ReactOnHits)
                              .Field("GrenadesExplodeOnHit", &BlackBoard::GrenadesExplodeOnHit)
                              .Field("DontDeathAnimMove", &BlackBoard::DontDeathAnimMove);

// Stored first, then held within the limits; with crossed limits the minimum wins.
float Clamped(float value, float min, float max) {
    if (value > max) value = max;
    if (value < min) value = min;
    return value;
}

constexpr E_EventTypes kDangerFacts[] = {E_EventTypes::EnemyHideInCover, E_EventTypes::EnemyInjuredMe,
                                         E_EventTypes::EnemyFire, E_EventTypes::FriendDeath,
                                         E_EventTypes::FriendInjured};

}  // namespace

void BlackBoard::DesiredData::Reset() {
    MoveDirection = Vector3::Zero();
    FireDirection = Vector3::Zero();
    MoveSpeedModifier = 1.f;
    WalkOnly = false;
    Weapon = E_WeaponID::None;
    Gadget = E_ItemID::None;
    LookAtTarget = true;
    WeaponTriggerOn = false;
    WeaponIronSight = false;
    Animation.clear();
    PatrolPoints.clear();
}

void BlackBoard::Reset() {
    Desires.Reset();
    Stop = false;
    Speed = 0.f;
    Health = BaseSetup.MaxHealth;
    Rage = CombatSetup.RageMin;
    Dodge = CombatSetup.DodgeMin;
    Fear = CombatSetup.FearMin;
    IdleTimer = 0.f;
    MoveDir = Vector3::Zero();
    if (const AgentHuman* owner = Owner.Get()) {
        const Transform& transform = owner->GetTransform();
        FireDir = transform.Forward();
        Desires.Rotation = transform.Rotation();
        Desires.FireDirection = transform.Forward();
    }
    BusyAction = false;
    Invulnerable = false;
    DangerousEnemy = nullptr;
    SpawnPointEnemy = nullptr;
    DontUpdate = false;
    ReactOnHits = true;
    Alarmed = false;
}

void BlackBoard::Update() {
    AgentHuman* owner = Owner.Get();
    if (AgentHuman* target = VisibleTarget.Get(); target != nullptr && !target->IsAlive())
        VisibleTarget = nullptr;
    if (owner == nullptr) return;
    owner->WorldState().SetWSProperty(E_PropKey::TargetNode, owner->Position());
    DangerousEnemy = VisibleTarget;
    if (!DangerousEnemy.IsNull()) return;
    for (E_EventTypes type : kDangerFacts) {
        const Fact* fact = owner->Memory().GetValidFact(type);
        if (fact == nullptr || fact->Agent() == nullptr) continue;
        DangerousEnemy = fact->Agent();
        return;
    }
}

void BlackBoard::UpdateCombatSetting(const Fact& fact) {
    AgentHuman* owner = Owner.Get();
    if (!Alarmed) {
        SightRange = BaseSetup.SightRangeInCombat;
        SightFov = BaseSetup.SightFovInCombat;
        Alarmed = true;
        Mission* mission = Mission::Instance();
        GameZoneBase* zone = mission != nullptr ? mission->CurrentGameZone() : nullptr;
        if (zone != nullptr && owner != nullptr)
            zone->SendFactToEnemies(owner, nullptr, E_EventTypes::Alert, 100.f, 0.2f, true);
    }
    switch (fact.Type()) {
        case E_EventTypes::EnemyFire: {
            const WorldStateProp* looking =
                owner != nullptr ? owner->WorldState().GetWSProperty(E_PropKey::EnemyLookingAtMe) : nullptr;
            if (looking != nullptr && looking->GetBool()) {
                SetFear(Fear + 0.5f * CombatSetup.FearInjuryModificator);
                SetRage(Rage + 0.25f * CombatSetup.RageInjuryModificator);
            } else {
                SetFear(Fear + 0.25f * CombatSetup.FearInjuryModificator);
                SetRage(Rage + 0.5f * CombatSetup.RageInjuryModificator);
            }
            break;
        }
        case E_EventTypes::FriendDeath:
            SetFear(Fear + CombatSetup.FearFriendDeathModificator);
            SetRage(Rage + CombatSetup.RageFriendDeathModificator);
            break;
        case E_EventTypes::FriendInjured:
            SetFear(Fear + CombatSetup.FearFriendInjuryModificator);
            SetRage(Rage + CombatSetup.RageFriendInjuryModificator);
            break;
        default:
            break;
    }
}

void BlackBoard::SetRage(float value) {
    Rage = Clamped(value, CombatSetup.RageMin, CombatSetup.RageMax);
}

void BlackBoard::SetFear(float value) {
    Fear = Clamped(value, CombatSetup.FearMin, CombatSetup.FearMax);
}

void BlackBoard::SetDodge(float value) {
    Dodge = Clamped(value, CombatSetup.DodgeMin, CombatSetup.DodgeMax);
}

}  // namespace game
