#include "game/ai/SpawnPoint.h"

#include "game/core/NESController.h"
#include "game/core/NESEventAttribute.h"
#include "game/foundation/SceneObjectUtils.h"

namespace game {
namespace {

const auto s_type = ComponentType<SpawnPoint>("SpawnPoint");
const auto& s_events = NESEventAttribute::Declare<SpawnPoint>({"On Spawn"});

}  // namespace

void SpawnPoint::Awake() {
    m_Dispatcher = SceneObjectUtils::GetFirstComponentUpward<NESController>(&Owner());
}

void SpawnPoint::OnSpawn() {
    if (NESController* dispatcher = m_Dispatcher.Get()) dispatcher->SendGameEvent(this, "On Spawn");
}

}  // namespace game
