#pragma once
// A trigger volume below a destructible object where the player mends it: from its first frame it
// calls "Repair" after 1 s and then every 0.5 s; a call with the player inside, no living zombie
// inside and the object not whole raises the health ratio by REPAIR_VALUE_PER_CALL and shows the
// HUD's repair indicator, any other call hides it. Who was inside is gathered from the physics
// steps between two calls.
//
// Level data: a child of the destructible's object with a trigger collider and
// {"type": "RepairDestructibleObject"}.

#include "game/foundation/Engine.h"

namespace game {

class DestructibleObject;

class RepairDestructibleObject : public Component {
public:
    static constexpr float REPAIR_VALUE_PER_CALL = 0.0175f;  // share of the whole object per call
    static constexpr float kFirstRepairDelay = 1.f;          // seconds
    static constexpr float kRepairPeriod = 0.5f;             // seconds

    void Awake() override;
    void Start() override;
    void OnTriggerStay(Collider& other) override;
    // The delayed call; see the header comment.
    void Repair();

    DestructibleObject* Destructible() const { return m_Destructible.Get(); }

    bool PlayerInside = false;
    bool EnemyInside = false;

private:
    Ref<DestructibleObject> m_Destructible;  // the first one from this object upward
};

}  // namespace game
