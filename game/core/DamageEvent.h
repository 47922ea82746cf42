#pragma once
// A target that, once its level-flag conditions hold, posts its level flags and disappears when
// shot down (health at 0 or below). A change of one of its flags shows it exactly while the
// conditions hold; its game zone enables it (full health, shown while they hold) and resets it.
//
// Level data: {"type": "DamageEvent", "fields": {"MaxHealth": 10, "OnGameEvents": [{"Name":
// "PowerOn", "State": "True"}], "GameEvents": [{"Name": "FuseShot", "State": "True"}], "Icon":
// {"ref": ...}}} beside a collider.

#include <string>
#include <vector>

#include "game/core/GameEvent.h"
#include "game/core/GameEvents.h"
#include "game/core/IGameZoneChild.h"
#include "game/core/OnGameEvent.h"
#include "game/foundation/Engine.h"

namespace game {

class Projectile;

class DamageEvent : public Component, public IGameZoneControledObject {
public:
    void Start() override;

    void OnProjectileHit(Projectile* projectile);
    void TakeDamage(float damage);

    void Enable() override;
    void Disable() override;
    void Reset() override;

    void EventHandler(const std::string& name, GameEvents::E_State state);

    // ----- Level data -----
    std::vector<GameEvent> GameEvents;
    std::vector<OnGameEvent> OnGameEvents;
    float MaxHealth = 0.f;
    Ref<SceneObject> Icon;

    bool AllEventsAreOn = false;
    float Health = 0.f;

private:
    bool ConditionsHold() const;
};

}  // namespace game
