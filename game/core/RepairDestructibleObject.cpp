/*
 * Mends the destructible object found above it on a timer while the player stands in the volume.
 * OnTriggerStay() only raises PlayerInside and EnemyInside; Repair() reads them, acts, and clears
 * them for the next interval.
 */
#include "game/core/RepairDestructibleObject.h"

#include "engine/physics/Collider.h"

#include <algorithm>

#include "game/ai/ComponentEnemy.h"
#include "game/characters/AgentHuman.h"
#include "game/characters/ComponentPlayer.h"
#include "game/core/DestructibleObject.h"
#include "game/foundation/SceneObjectUtils.h"
#include "game/hud/GuiHUD.h"

namespace game {
namespace {

// Start() passes the same name to InvokeRepeating(), so the two strings must match.
const auto s_type = ComponentType<RepairDestructibleObject>("RepairDestructibleObject")
                        .Method("Repair", &RepairDestructibleObject::Repair);

}  // namespace

void RepairDestructibleObject::Awake() {
    m_Destructible = SceneObjectUtils::GetFirstComponentUpward<DestructibleObject>(&Owner());
}

void RepairDestructibleObject::Start() {
    InvokeRepeating("Repair", kFirstRepairDelay, kRepairPeriod);
}

void RepairDestructibleObject::OnTriggerStay(Collider& other) {
    SceneObject& object = other.Owner();
    if (object.GetComponent<ComponentPlayer>() != nullptr) {
        PlayerInside = true;
        return;
    }
    const ComponentEnemy* enemy = SceneObjectUtils::GetFirstComponentUpward<ComponentEnemy>(&object);
    const AgentHuman* agent = enemy != nullptr ? enemy->Owner_() : nullptr;
    if (agent != nullptr && agent->IsAlive()) EnemyInside = true;
}

void RepairDestructibleObject::Repair() {
    DestructibleObject* destructible = m_Destructible.Get();
    if (destructible != nullptr) {
        const bool repairing = PlayerInside && !EnemyInside && destructible->HealthCoef() < 1.f;
        // A ratio of 0.99 would become 1.0075 and is clamped to 1; starting from 0, 58 calls are
        // needed, about 29 s.
        if (repairing) destructible->SetState(std::clamp(destructible->HealthCoef() + REPAIR_VALUE_PER_CALL, 0.f, 1.f));
        if (GuiHUD* hud = GuiHUD::Instance()) hud->ShowRepairIndicator(&destructible->Owner(), repairing);
    }
    // Cleared even without a destructible. Leaving the volume is noticed only because no later
    // OnTriggerStay() raises the flag again.
    PlayerInside = false;
    EnemyInside = false;
}

}  // namespace game
