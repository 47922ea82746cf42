/*
 * Ties the blackboard's tuning values to data keys and runs its working state. Reset seeds health
 * and mood from the settings, so these and Owner have to be in place before it is called. Update
 * then picks the enemy to worry about, while facts and agent actions shift rage, fear and dodge
 * through the clamping setters. An action enters the active list in ActionAdd, stays there while
 * receivers work on it, and goes back to the factory through PostUpdate, Reset or the destructor.
 */
#include "game/ai/BlackBoard.h"

#include <algorithm>

#include "game/ai/AiRecon.h"
#include "game/ai/Fact.h"
#include "game/ai/IImportantObject.h"
#include "game/ai/SpawnPointEnemy.h"
#include "game/characters/AgentActionFactory.h"
#include "game/characters/AgentHuman.h"
#include "game/core/DestructibleObject.h"
#include "game/core/GameZoneBase.h"
#include "game/core/Mission.h"

namespace game {
namespace {

constexpr size_t kActiveActionsReserve = 16;  // actions out at once that fit without growing

// The strings are the keys looked up in the data, so a member can be renamed freely but changing
// its string cuts off data already written.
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
// The death or injury of a friend has a fear and a rage step but no dodge step. MaxValue is a
// constant of the type, not a setting, and has no key.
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

// This Invulnerable is a setting and survives Reset; the blackboard's own flag of the same name is
// run-time state that Reset clears.
const auto s_damage = RecordType<BlackBoard::DamageSettings>("BlackBoard.DamageSettings")
                          .Field("Invulnerable", &BlackBoard::DamageSettings::Invulnerable)
                          .Field("DontAttackTimer", &BlackBoard::DamageSettings::DontAttackTimer);

const auto s_attack = RecordType<BlackBoard::AttackSettings>("BlackBoard.AttackSettings")
                          .Field("MinShortBurst", &BlackBoard::AttackSettings::MinShortBurst)
                          .Field("MaxShortBurst", &BlackBoard::AttackSettings::MaxShortBurst)
                          .Field("MeleeAttackDamage", &BlackBoard::AttackSettings::MeleeAttackDamage)
                          .Field("VomitAttackDamage", &BlackBoard::AttackSettings::VomitAttackDamage)
                          .Field("ObjectAttackDamage", &BlackBoard::AttackSettings::ObjectAttackDamage);

using GS = BlackBoard::GoapSettings;
// Not each relevancy has a matching delay: PlayAnim, CheckBait, DestroyObject and Contest have
// none here. The rest between contests is ContestDelay in BaseSettings.
const auto s_goap = RecordType<GS>("BlackBoard.GoapSettings")
    .Field("DodgeRelevancy", &GS::DodgeRelevancy)
    .Field("MoveRelevancy", &GS::MoveRelevancy)
    .Field("GoToRelevancy", &GS::GoToRelevancy)
    .Field("AdvanceRelevancy", &GS::AdvanceRelevancy)
    .Field("AdvanceToEnemyCoverRelevancy", &GS::AdvanceToEnemyCoverRelevancy)
    .Field("FallbackRelevancy", &GS::FallbackRelevancy)
    .Field("RunAwayRelevancy", &GS::RunAwayRelevancy)
    .Field("KeepCombatRangeRelevancy", &GS::KeepCombatRangeRelevancy)
    .Field("KeepCombatRangeTargetCoveredRelevancy", &GS::KeepCombatRangeTargetCoveredRelevancy)
    .Field("HideInCoverRelevancy", &GS::HideInCoverRelevancy)
    .Field("LookAtTargetRelevancy", &GS::LookAtTargetRelevancy)
    .Field("CheckEventRelevancy", &GS::CheckEventRelevancy)
    .Field("KillTargetRelevancy", &GS::KillTargetRelevancy)
    .Field("SuppressiveFireRelevancy", &GS::SuppressiveFireRelevancy)
    .Field("PlayAnimRelevancy", &GS::PlayAnimRelevancy)
    .Field("UseWorlObjectRelevancy", &GS::UseWorlObjectRelevancy)
    .Field("IdleActionRelevancy", &GS::IdleActionRelevancy)
    .Field("SuppressedRelevancy", &GS::SuppressedRelevancy)
    .Field("CoverRelevancy", &GS::CoverRelevancy)
    .Field("ReloadRelevancy", &GS::ReloadRelevancy)
    .Field("TeleportRelevancy", &GS::TeleportRelevancy)
    .Field("WeaponChangeRelevancy", &GS::WeaponChangeRelevancy)
    .Field("CriticalInjuryRelevancy", &GS::CriticalInjuryRelevancy)
    .Field("CheckBaitRelevancy", &GS::CheckBaitRelevancy)
    .Field("DestroyObjectRelevancy", &GS::DestroyObjectRelevancy)
    .Field("ContestRelevancy", &GS::ContestRelevancy)
    .Field("DodgeDelay", &GS::DodgeDelay)
    .Field("MoveDelay", &GS::MoveDelay)
    .Field("GoToDelay", &GS::GoToDelay)
    .Field("AdvanceDelay", &GS::AdvanceDelay)
    .Field("AdvanceToEnemyCoverDelay", &GS::AdvanceToEnemyCoverDelay)
    .Field("FallbackDelay", &GS::FallbackDelay)
    .Field("RunAwayDelay", &GS::RunAwayDelay)
    .Field("KeepCombatRangeDelay", &GS::KeepCombatRangeDelay)
    .Field("KeepCombatRangeTargetCoveredDelay", &GS::KeepCombatRangeTargetCoveredDelay)
    .Field("HideInCoverDelay", &GS::HideInCoverDelay)
    .Field("HideInCoverRelevancyDelay", &GS::HideInCoverRelevancyDelay)
    .Field("LookAtTargetDelay", &GS::LookAtTargetDelay)
    .Field("CheckEventDelay", &GS::CheckEventDelay)
    .Field("KillTargetDelay", &GS::KillTargetDelay)
    .Field("SuppressiveFireDelay", &GS::SuppressiveFireDelay)
    .Field("CriticalInjuryDelay", &GS::CriticalInjuryDelay)
    .Field("UseWorlObjectDelay", &GS::UseWorlObjectDelay)
    .Field("IdleActionDelay", &GS::IdleActionDelay)
    .Field("SuppressedDelay", &GS::SuppressedDelay)
    .Field("CoverDelay", &GS::CoverDelay)
    .Field("ReloadDelay", &GS::ReloadDelay)
    .Field("TeleportDelay", &GS::TeleportDelay)
    .Field("WeaponChangeDelay", &GS::WeaponChangeDelay)
    .Field("MaxPlanNodes", &GS::MaxPlanNodes);

using CoS = BlackBoard::CoverSettings;
// The defaults for the right and left side mirror each other: 70 degrees to the right and 20 to
// the left from right cover, 20 and 70 from left cover.
const auto s_cover = RecordType<CoS>("BlackBoard.CoverSettings")
    .Field("RightMaxUp", &CoS::RightMaxUp)
    .Field("RightMaxDown", &CoS::RightMaxDown)
    .Field("RightMaxRight", &CoS::RightMaxRight)
    .Field("RightMaxLeft", &CoS::RightMaxLeft)
    .Field("LeftMaxUp", &CoS::LeftMaxUp)
    .Field("LeftMaxDown", &CoS::LeftMaxDown)
    .Field("LeftMaxRight", &CoS::LeftMaxRight)
    .Field("LeftMaxLeft", &CoS::LeftMaxLeft)
    .Field("CenterMaxUp", &CoS::CenterMaxUp)
    .Field("CenterMaxDown", &CoS::CenterMaxDown)
    .Field("CenterMaxRight", &CoS::CenterMaxRight)
    .Field("CenterMaxLeft", &CoS::CenterMaxLeft);

using SS = BlackBoard::StepsSettings;
// Each pair is the lower and upper bound of one delay. The defaults for animation-driven motion
// equal those for walking, 0.64 to 0.73 seconds.
const auto s_steps = RecordType<SS>("BlackBoard.StepsSettings")
    .Field("RunMinDelay", &SS::RunMinDelay)
    .Field("RunMaxDelay", &SS::RunMaxDelay)
    .Field("WalkMinDelay", &SS::WalkMinDelay)
    .Field("WalkMaxDelay", &SS::WalkMaxDelay)
    .Field("AnimMinDelay", &SS::AnimMinDelay)
    .Field("AnimMaxDelay", &SS::AnimMaxDelay);

// The values are bits: WalkAndRun is 1 + 2 = 3, and All is -1, which has each bit set and so
// passes HasSkill for whatever flag is asked. A skill set of Walk fails HasSkill for WalkAndRun,
// since 1 & 3 gives 1, not 3.
const EnumType<F_MovementSkill> s_movementSkill("F_MovementSkill", {{"Walk", F_MovementSkill::Walk},
                                                                {"Run", F_MovementSkill::Run},
                                                                {"WalkAndRun", F_MovementSkill::WalkAndRun},
                                                                {"Berserk", F_MovementSkill::Berserk},
                                                                {"All", F_MovementSkill::All}});

// Statics in one file are built from top to bottom, so the nested records and the skill names
// above are registered before this record uses them as fields. Run-time state such as Health, Rage
// or Alarmed has no key and cannot be set from data.
const auto s_blackBoard = RecordType<BlackBoard>("BlackBoard")
                              .Field("WeaponRange", &BlackBoard::WeaponRange)
                              .Field("ContestRange", &BlackBoard::ContestRange)
                              .Field("VomitRangeMin", &BlackBoard::VomitRangeMin)
                              .Field("VomitRangeMax", &BlackBoard::VomitRangeMax)
                              .Field("CombatRange", &BlackBoard::CombatRange)
                              .Field("CrawlTimePlayerRange", &BlackBoard::CrawlTimePlayerRange)
                              .Field("BaitRange", &BlackBoard::BaitRange)
                              .Field("DestructibleObjectRange", &BlackBoard::DestructibleObjectRange)
                              .Field("GoapSetup", &BlackBoard::GoapSetup)
                              .Field("BaseSetup", &BlackBoard::BaseSetup)
                              .Field("CombatSetup", &BlackBoard::CombatSetup)
                              .Field("DamageSetup", &BlackBoard::DamageSetup)
                              .Field("CoverSetup", &BlackBoard::CoverSetup)
                              .Field("AttackSetup", &BlackBoard::AttackSetup)
                              .Field("StepsSetup", &BlackBoard::StepsSetup)
                              .Field("MovementSkill", &BlackBoard::MovementSkill)
                              .Field("ReactOnHits", &BlackBoard::ReactOnHits)
                              .Field("GrenadesExplodeOnHit", &BlackBoard::GrenadesExplodeOnHit)
                              .Field("DontDeathAnimMove", &BlackBoard::DontDeathAnimMove);

// Stored first, then held within the limits; with crossed limits the minimum wins.
float Clamped(float value, float min, float max) {
    // The upper limit is applied before the lower one, which decides the crossed case: 30 with min
    // 50 and max 20 becomes 20, then 50. With normal limits 0 and 100, a value of 120 becomes 100.
    if (value > max) value = max;
    if (value < min) value = min;
    return value;
}

// The order is the priority Update uses: with a valid EnemyFire and a valid FriendDeath fact, the
// agent of EnemyFire is taken.
constexpr E_EventTypes kDangerFacts[] = {E_EventTypes::EnemyHideInCover, E_EventTypes::EnemyInjuredMe,
                                         E_EventTypes::EnemyFire, E_EventTypes::FriendDeath,
                                         E_EventTypes::FriendInjured};

}  // namespace

void BlackBoard::DesiredData::Reset() {
    MoveDirection = Vector3::Zero();
    FireDirection = Vector3::Zero();
    // A newly built DesiredData holds 0 here, so full speed is asked for only after the first
    // Reset.
    MoveSpeedModifier = 1.f;
    WalkOnly = false;
    Weapon = E_WeaponID::None;
    Gadget = E_ItemID::None;
    LookAtTarget = true;
    WeaponTriggerOn = false;
    WeaponIronSight = false;
    Animation.clear();
    PatrolPoints.clear();
    InteractionObject = nullptr;
}

BlackBoard::BlackBoard() {
    // Room for the actions an agent usually has out at once (a few; one is collected per update),
    // so that a fight does not grow the list.
    m_ActiveActions.reserve(kActiveActionsReserve);
}

BlackBoard::~BlackBoard() {
    // ActionDone does not touch the list, so looping over it here is valid, and the list itself
    // dies with the blackboard.
    for (AgentAction* action : m_ActiveActions) ActionDone(action);
}

void BlackBoard::Reset() {
    // Comes before the owner block below, which writes the fire direction again; in the other
    // order that direction would end up zero.
    Desires.Reset();
    for (AgentAction* action : m_ActiveActions) ActionDone(action);
    if (AiRecon != nullptr) AiRecon->Reset();
    // The pointers were given back just above; left in the list, they would be returned a second
    // time by a later PostUpdate or Reset.
    m_ActiveActions.clear();
    Stop = false;
    MotionType = PrevMotionType = E_MotionType::None;
    MoveType = E_MoveType::None;
    Speed = 0.f;
    Health = BaseSetup.MaxHealth;
    // Mood starts at the bottom of its range, not at zero: with RageMin 10 and RageMax 80, rage
    // begins at 10.
    Rage = CombatSetup.RageMin;
    Dodge = CombatSetup.DodgeMin;
    Fear = CombatSetup.FearMin;
    IdleTimer = 0.f;
    MoveDir = Vector3::Zero();
    // Without an owner, FireDir and the desired rotation keep their old values and the desired
    // fire direction stays zero.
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
    // Done before DangerousEnemy is copied from the visible target, so a target that has died is
    // not carried over as the danger.
    if (AgentHuman* target = VisibleTarget.Get(); target != nullptr && !target->IsAlive())
        VisibleTarget = nullptr;
    // Without an owner there is no world state or memory to use, and DangerousEnemy keeps its last
    // value.
    if (owner == nullptr) return;
    owner->WorldState().SetWSProperty(E_PropKey::TargetNode, owner->Position());
    // This also wipes the previous choice: when there is no visible target and no fact below names
    // an agent, DangerousEnemy ends up null.
    DangerousEnemy = VisibleTarget;
    if (!DangerousEnemy.IsNull()) return;
    for (E_EventTypes type : kDangerFacts) {
        const Fact* fact = owner->Memory().GetValidFact(type);
        // A fact without an agent does not end the search; the next kind in the list gets its
        // turn.
        if (fact == nullptr || fact->Agent() == nullptr) continue;
        DangerousEnemy = fact->Agent();
        return;
    }
}

void BlackBoard::UpdateCombatSetting(const Fact& fact) {
    AgentHuman* owner = Owner.Get();
    // Runs once per Reset, while the mood steps in the switch below run for each fact passed in.
    // Later facts therefore neither restore the sight values nor send another Alert.
    if (!Alarmed) {
        SightRange = BaseSetup.SightRangeInCombat;
        SightFov = BaseSetup.SightFovInCombat;
        // Set before the Alert goes out, so a call that came back into this blackboard while it is
        // being sent would not send another. It is also set when there is no mission, zone or
        // owner, and the Alert is then not made up for later.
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
            // Being watched by the shooter weighs towards fear, otherwise towards rage. With both
            // injury modificators at 20, a watched agent gets fear +10 and rage +5, an unwatched
            // one fear +5 and rage +10. A key never written counts as not watched.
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
        // Other kinds, EnemyInjuredMe among them, only alarm the agent here; its own injuries
        // change the mood through the overload that takes an action.
        default:
            break;
    }
}

void BlackBoard::UpdateCombatSetting(const AgentAction* action) {
    if (action == nullptr) return;
    // Kinds and their subkinds: each data class is made for exactly one kind.
    if (action->Type == E_AgentActionType::Injury) {
        // The setters clamp each sum: fear 95 with a modificator of 20 and FearMax 100 ends at
        // 100, and the surplus 15 is lost.
        SetFear(Fear + CombatSetup.FearInjuryModificator);
        SetRage(Rage + CombatSetup.RageInjuryModificator);
        SetDodge(Dodge + CombatSetup.DodgeInjuryModificator);
    } else if (action->Type == E_AgentActionType::Attack) {
        // The minus sign is here, so the data give a positive step to lower rage and fear. Rage 30
        // with a step of 50 and RageMin 10 gives -20, which is held at 10.
        SetRage(Rage - CombatSetup.RageAttackModificator);
        SetDodge(Dodge + CombatSetup.DodgeAttackModificator);
        SetFear(Fear - CombatSetup.FearAttackModificator);
    }
}

void BlackBoard::ActionAdd(AgentAction* action) {
    // The checks come before any change, so an action that is not accepted leaves the idle timer
    // running.
    if (action == nullptr || ActionHandler.Empty()) return;
    IdleTimer = 0.f;
    // Listed before the receivers run, so they already find it in ActiveActions, and an action
    // that a receiver adds in turn stands after it.
    m_ActiveActions.push_back(action);
    ActionHandler.Invoke(action);
}

// Leaves m_ActiveActions alone, so the caller must see to it that the pointer leaves the list.
// PostUpdate erases it first and Reset clears the list afterwards; an action returned while still
// listed would be returned again later.
void BlackBoard::ActionDone(AgentAction* action) {
    AgentActionFactory::Return(action);
}

void BlackBoard::PostUpdate() {
    for (auto it = m_ActiveActions.begin(); it != m_ActiveActions.end(); ++it) {
        if ((*it)->IsActive()) continue;
        // The pointer is copied out because erase makes the iterator invalid; for the same reason
        // the loop must end after it. Of three actions with the second and third finished, this
        // call collects the second and the next call the third.
        AgentAction* done = *it;
        m_ActiveActions.erase(it);
        ActionDone(done);
        return;
    }
}

IImportantObject* BlackBoard::ImportantObject() const {
    // The object is held as a Component, so its interface is recovered by a run-time cast across
    // the two bases; with nothing stored the cast gives null.
    return dynamic_cast<IImportantObject*>(m_ImportantObject.Get());
}

void BlackBoard::SetImportantObject(IImportantObject* newObject) {
    // Happens on each call, even when the same object is set again, so setting it repeatedly holds
    // the agent in the Surprise phase.
    BaitPhase = E_BaitPhase::Surprise;
    AgentHuman* owner = Owner.Get();
    // The old object must be read before m_ImportantObject is overwritten, or the barricade would
    // keep an agent that has left it. Unregistering also comes before registering, so setting the
    // same barricade again leaves the agent registered.
    if (auto* old = dynamic_cast<DestructibleObject*>(ImportantObject())) old->UnregisterAgent(owner);
    // Null clears the object, since casting a null pointer gives null. An object that is not a
    // Component would be stored as null too, so ImportantObject would not return it.
    m_ImportantObject = dynamic_cast<Component*>(newObject);
    if (auto* barricade = dynamic_cast<DestructibleObject*>(newObject)) barricade->RegisterAgent(owner);
}

// With the default limits, both 0, the value always ends at 0, so an agent whose data give no mood
// limits has no rage, whatever steps are added. The same holds for fear and dodge below.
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
