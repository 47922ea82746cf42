/*
 * Turns a remembered event into a short glance. The context test does the choosing: it stores the
 * fact and its kind, which Activate uses to aim the glance and Deactivate to clean up, so Activate
 * relies on the last context test having succeeded. In between nothing is updated; the step simply
 * runs out at EndOfAction or is broken off when the enemy comes into sight.
 */
#include "game/ai/GOAPActionCheckEvent.h"

#include "engine/core/PlatformLog.h"
#include "game/ai/BehaviourSupport.h"
#include "game/ai/Fact.h"
#include "game/ai/GOAPActionFactory.h"
#include "game/characters/AgentHuman.h"

namespace game {
namespace {

const GOAPActionFactory::Registration s_action(E_GOAPAction::CheckEvent, [](AgentHuman* owner) {
    return std::make_unique<GOAPActionCheckEvent>(owner);
});

constexpr float kGlanceMin = 0.2f, kGlanceMax = 0.4f;  // seconds
// Searched front to back, and the first kind with a valid fact wins: a hit is looked into before a
// step, even if the step is newer.
constexpr E_EventTypes kOrder[] = {E_EventTypes::EnemyInjuredMe, E_EventTypes::EnemyFire,
                                   E_EventTypes::EnemyHideInCover, E_EventTypes::EnemyStep};

}  // namespace

void GOAPActionCheckEvent::InitAction() {
    WorldEffects.SetWSProperty(E_PropKey::Event, E_EventTypes::None);
    Cost = 1.f;
    Precedence = 60;
}

bool GOAPActionCheckEvent::ValidateContextPreconditions(const WorldState* /*current*/, bool /*planning*/) {
    AgentHuman* owner = Owner();
    if (owner == nullptr || IsFlagTrue(owner->WorldState(), E_PropKey::SeeEnemy)) return false;
    for (E_EventTypes type : kOrder) {
        if (const Fact* fact = owner->Memory().GetValidFact(type)) {
            CheckingFact = fact;
            CheckingType = type;
            return true;
        }
    }
    return false;
}

void GOAPActionCheckEvent::DebugLogActivate() {
    engine::PlatformLog::Info(std::to_string(LevelTime()) + " " + ToString() + " - Activated " +
                              std::string(NameOf(CheckingType)));
}

void GOAPActionCheckEvent::Activate() {
    GOAPAction::Activate();
    AgentHuman* owner = Owner();
    if (owner == nullptr) return;
    // The fact is the one memory holds now (the context test ran in this very tick).
    const Fact* fact = owner->Memory().GetFact(CheckingType);
    // The null test matters because two null pointers compare equal.
    const AgentHuman* agent = fact == CheckingFact && fact != nullptr ? fact->Agent() : nullptr;
    if (agent != nullptr) {
        const Vector3 dir = (agent->TargetPosition() - owner->EyePosition()).Normalized();
        // A zero direction has no rotation, so the zombie then keeps the one it had.
        if (dir.SqrMagnitude() > 0.f) owner->BlackBoard.Desires.Rotation = Quaternion::LookRotation(dir);
    }
    // Set even when there was no agent to turn to, so such a step still lasts its moment. Started
    // at 10 s with 0.3 drawn, it completes once the clock is past 10.3 s.
    EndOfAction = LevelTime() + Random::Range(kGlanceMin, kGlanceMax);
}

bool GOAPActionCheckEvent::IsActionComplete() {
    return LevelTime() > EndOfAction;
}

bool GOAPActionCheckEvent::ValidateAction() {
    const AgentHuman* owner = Owner();
    return owner != nullptr && !IsFlagTrue(owner->WorldState(), E_PropKey::SeeEnemy);
}

void GOAPActionCheckEvent::Deactivate() {
    if (AgentHuman* owner = Owner()) {
        const WorldStateProp* event = owner->WorldState().GetWSProperty(E_PropKey::Event);
        // An event of another kind may have come in during the glance; it is left standing to be
        // looked into next.
        if (event != nullptr && event->GetEvent() == CheckingType)
            owner->WorldState().SetWSProperty(E_PropKey::Event, E_EventTypes::None);
        // Only the very fact the glance was about: a newer one of the kind stays remembered.
        if (CheckingFact != nullptr && owner->Memory().GetFact(CheckingType) == CheckingFact)
            owner->Memory().RemoveFact(CheckingType);
    }
    // The pooled fact may be reused from now on, so the pointer is not kept beyond the step.
    CheckingFact = nullptr;
    GOAPAction::Deactivate();
}

}  // namespace game
