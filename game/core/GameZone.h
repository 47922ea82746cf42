#pragma once
// A game zone with its box: the first time the player's character controller enters the trigger
// box on the zone's object, the zone starts (Enable): it becomes the mission's current zone, the
// checkpoint and the level flags are saved with its index, the zone just before it is disabled and
// its own children are enabled. Disabling only disables the children, so a started zone is never
// started again by walking back into it. Every 0.2 s of level time while it lists enemies, the first
// dead one leaves the list.
//
// Level data: {"type": "GameZone"} beside a BoxCollider with "m_IsTrigger": true.

#include "game/core/GameZoneBase.h"

namespace game {

class GameZone : public GameZoneBase {
public:
    enum class E_State { E_WAITING_FOR_START = 0, E_IN_PROGRESS = 1 };
    // Seconds of level time between two passes over the enemy list.
    static constexpr float UpdatePeriod = 0.2f;

    // Takes its own object and collects the children active now.
    void Awake() override;
    // Initialize(), then the first enemy pass is due in 0.2 s.
    void Start() override;
    // With enemies listed and the pass due: the first one not alive leaves the list and the next
    // pass is due 0.2 s later. An empty list leaves the time as it is.
    void Update() override;
    void OnTriggerEnter(Collider& other) override;

    void Disable() override;
    void Enable() override;
    // Back to waiting, routines stopped, enemies given back to the pool, children reset.
    void Reset() override;

    E_State State = E_State::E_WAITING_FOR_START;
    float TimeToUpdate = 0.f;  // seconds of level time
};

}  // namespace game
