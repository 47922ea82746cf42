/*
 * Registers the spawn point component with its level-script event and links each point to a
 * controller. Awake looks the controller up once and OnSpawn sends through that link, so no event
 * is raised before Awake has run.
 */
#include "game/ai/SpawnPoint.h"

#include "engine/physics/Physics.h"
#include "game/core/NESController.h"
#include "game/core/NESEventAttribute.h"
#include "game/foundation/Log.h"
#include "game/foundation/SceneObjectUtils.h"

namespace game {
namespace {

const auto s_type = ComponentType<SpawnPoint>("SpawnPoint");
const auto& s_events = NESEventAttribute::Declare<SpawnPoint>({"On Spawn"});

constexpr float kSnapRayLength = 5.f;  // metres
constexpr float kSnapLift = 0.6f;      // metres above the ground

}  // namespace

void SpawnPoint::Awake() {
    // Overwrites a value set earlier; a different delay has to be set after Awake.
    RespawnTime = 2.f;
    m_Dispatcher = SceneObjectUtils::GetFirstComponentUpward<NESController>(&Owner());
    if (m_Dispatcher.IsNull())
        Log::Warning(E_LogGroup::Quill, "SpawnPoint::Awake() ... NESController not found!");
}

void SpawnPoint::OnSpawn() {
    if (NESController* dispatcher = m_Dispatcher.Get()) dispatcher->SendGameEvent(this, "On Spawn");
}

void SpawnPoint::SnapToGround() {
    engine::RaycastHit hit;
    const Vector3 position = GetTransform().Position();
    // A miss leaves the point in place; ground at height 1 puts it at 1.6.
    if (engine::Physics::Raycast(position, -Vector3::Up(), hit, kSnapRayLength))
        GetTransform().SetPosition(hit.point + Vector3::Up() * kSnapLift);
}

}  // namespace game
