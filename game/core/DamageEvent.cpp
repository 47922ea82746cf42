/*
 * Turns the shooting of a target into level flags, but only while its own conditions hold. Start
 * registers it with the game zone above it and subscribes the same handler for each condition; a
 * change then tests the conditions again and caches the result in AllEventsAreOn, which TakeDamage
 * reads. Health is filled by Enable and Reset, not by Start, so MaxHealth counts only after one of
 * them has run.
 */
#include "game/core/DamageEvent.h"

#include "game/combat/Projectile.h"
#include "game/core/EventSender.h"
#include "game/core/GameBlackboard.h"
#include "game/core/GameZone.h"

namespace game {
namespace {

const auto s_type = ComponentType<DamageEvent>("DamageEvent")
                        .Field("GameEvents", &DamageEvent::GameEvents)
                        .Field("OnGameEvents", &DamageEvent::OnGameEvents)
                        .Field("MaxHealth", &DamageEvent::MaxHealth)
                        .Field("Icon", &DamageEvent::Icon)
                        .Method("OnProjectileHit", &DamageEvent::OnProjectileHit)
                        .Method("Enable", &DamageEvent::Enable)
                        .Method("Disable", &DamageEvent::Disable)
                        .Method("Reset", &DamageEvent::Reset);

}  // namespace

void DamageEvent::Start() {
    if (GameZone* zone = Owner().GetComponentInParent<GameZone>(true))
        zone->RegisterControlledProp(static_cast<IGameZoneControledObject&>(*this));
    if (GameBlackboard* blackboard = GameBlackboard::Instance())
        for (const OnGameEvent& condition : OnGameEvents)
            blackboard->GameEvents().AddEventChangeHandler(
                condition.Name, GameEvents::EventHandler(*this, &DamageEvent::EventHandler));
}

bool DamageEvent::ConditionsHold() const {
    return AllConditionsHold(OnGameEvents, OnGameEvents.empty());
}

// The name and state passed in are ignored because the answer depends on the whole list: one flag
// reaching its wanted state is not enough while another condition is unmet.
void DamageEvent::EventHandler(const std::string& /*name*/, GameEvents::E_State /*state*/) {
    AllEventsAreOn = ConditionsHold();
    Owner().SetActive(AllEventsAreOn);
}

void DamageEvent::OnProjectileHit(Projectile* projectile) {
    if (projectile != nullptr) TakeDamage(projectile->Damage());
}

void DamageEvent::TakeDamage(float damage) {
    if (!AllEventsAreOn) return;
    // With MaxHealth 10, two hits of 4 leave 2 and a third brings it to -2, which posts the flags.
    Health -= damage;
    if (Health > 0.f) return;
    EventSender{GameEvents}.Send();
    Disable();
}

void DamageEvent::Enable() {
    Health = MaxHealth;
    AllEventsAreOn = ConditionsHold();
    Owner().SetActive(AllEventsAreOn);
    if (SceneObject* icon = Icon.Get()) icon->SetActive(AllEventsAreOn);
}

void DamageEvent::Disable() {
    Owner().SetActive(false);
    if (SceneObject* icon = Icon.Get()) icon->SetActive(false);
}

// Restores health only; visibility and the cached condition result stay as they are until Enable
// or a flag change.
void DamageEvent::Reset() {
    Health = MaxHealth;
}

}  // namespace game
