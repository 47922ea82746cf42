/*
 * Counts down health and, when it is used up, runs a routine that carries the target to its
 * opposite state. TakeDamage picks the new state and starts SwitchRoutine, which posts flags,
 * hides the target, waits, and only then writes State and refills Health. m_Switching covers that
 * whole span. Reset may end the routine during its wait, so it sets the same fields itself.
 */
#include "game/core/DamageSwitch.h"

#include "engine/physics/Collider.h"

#include "game/combat/Projectile.h"
#include "game/core/EventSender.h"
#include "game/core/GameZone.h"

namespace game {
namespace {

const EnumType<DamageSwitch::E_State> s_state("DamageSwitch.E_State",
                                              {{"On", DamageSwitch::E_State::On}, {"Off", DamageSwitch::E_State::Off}});
const auto s_type = ComponentType<DamageSwitch>("DamageSwitch")
                        .Field("SetGameEventsOn", &DamageSwitch::SetGameEventsOn)
                        .Field("SetGameEventsOff", &DamageSwitch::SetGameEventsOff)
                        .Field("OnGameEvents", &DamageSwitch::OnGameEvents)
                        .Field("MaxHealth", &DamageSwitch::MaxHealth)
                        .Field("SwitchDelay", &DamageSwitch::SwitchDelay)
                        .Field("DefaultState", &DamageSwitch::DefaultState)
                        .Field("Icon", &DamageSwitch::Icon)
                        .Method("OnProjectileHit", &DamageSwitch::OnProjectileHit)
                        .Method("Enable", &DamageSwitch::Enable)
                        .Method("Disable", &DamageSwitch::Disable)
                        .Method("Reset", &DamageSwitch::Reset);

}  // namespace

void DamageSwitch::Awake() {
    if (GameZone* zone = Owner().GetComponentInParent<GameZone>(true))
        zone->RegisterControlledProp(static_cast<IGameZoneControledObject&>(*this));
    Health = MaxHealth;
    State = DefaultState;
    StopAllRoutines();
}

void DamageSwitch::OnProjectileHit(Projectile* projectile) {
    if (projectile != nullptr) TakeDamage(projectile->Damage());
}

void DamageSwitch::TakeDamage(float damage) {
    // A switch under way takes no hits: the other pellets of the shot that started it would
    // start it again and post its flags twice.
    if (m_Switching) return;
    // With MaxHealth 10 and pellets of 6, the first leaves 4, the second brings -2 and starts the
    // switch, and a third returns at the guard above with Health still at -2.
    Health -= damage;
    if (Health > 0.f) return;
    // Set before the routine starts, so a hit caused by the flags it posts is already refused.
    m_Switching = true;
    StartRoutine(SwitchRoutine(State == E_State::Off ? E_State::On : E_State::Off), "SwitchRoutine");
}

Routine DamageSwitch::SwitchRoutine(E_State target) {
    // Chosen by the target state, because State keeps its old value until the wait is over.
    EventSender{target == E_State::Off ? SetGameEventsOff : SetGameEventsOn}.Send();
    Disable();
    co_await WaitSeconds(SwitchDelay);
    State = target;
    Health = MaxHealth;
    m_Switching = false;
    Enable();
}

void DamageSwitch::Enable() {
    if (SceneObject* icon = Icon.Get()) icon->SetActive(true);
    if (auto* collider = Owner().GetComponent<engine::Collider>()) collider->SetEnabled(true);
}

void DamageSwitch::Disable() {
    if (SceneObject* icon = Icon.Get()) icon->SetActive(false);
    if (auto* collider = Owner().GetComponent<engine::Collider>()) collider->SetEnabled(false);
}

// A routine stopped during its wait never reaches the line that clears m_Switching, so it is
// cleared here; otherwise later hits would all be ignored. The icon and collider are left to
// Enable.
void DamageSwitch::Reset() {
    Health = MaxHealth;
    State = DefaultState;
    StopAllRoutines();
    m_Switching = false;
}

}  // namespace game
