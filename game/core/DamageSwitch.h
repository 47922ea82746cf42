#pragma once
// A target (a lamp, a fuse box) that toggles between on and off each time it is shot down (health
// at 0 or below): it posts the flags of the new state, hides its icon and collider for SwitchDelay
// seconds, then takes the new state with full health and shows them again. Hits while it switches
// are ignored, so the pellets of one shot switch it once. Its game zone enables and resets it.
//
// Level data: {"type": "DamageSwitch", "fields": {"MaxHealth": 10, "SwitchDelay": 1,
// "DefaultState": "On", "SetGameEventsOn": [...], "SetGameEventsOff": [...], "Icon": {"ref": ...}}}
// beside a collider.

#include <vector>

#include "game/core/GameEvent.h"
#include "game/core/IGameZoneChild.h"
#include "game/core/OnGameEvent.h"
#include "game/foundation/Engine.h"

namespace game {

class Projectile;

class DamageSwitch : public Component, public IGameZoneControledObject {
public:
    enum class E_State : int { On = 0, Off = 1 };

    void Awake() override;

    void OnProjectileHit(Projectile* projectile);
    void TakeDamage(float damage);

    // Show (hide) the icon and enable (disable) the collider.
    void Enable() override;
    void Disable() override;
    // Full health, the default state, the switch stopped.
    void Reset() override;

    bool Switching() const { return m_Switching; }

    // ----- Level data -----
    std::vector<GameEvent> SetGameEventsOn;
    std::vector<GameEvent> SetGameEventsOff;
    std::vector<OnGameEvent> OnGameEvents;  // kept with the data; the switch does not read them
    float MaxHealth = 0.f;
    float SwitchDelay = 0.f;  // seconds
    E_State DefaultState = E_State::On;
    Ref<SceneObject> Icon;

    float Health = 0.f;
    E_State State = E_State::On;

private:
    Routine SwitchRoutine(E_State target);
    bool m_Switching = false;
};

}  // namespace game
