/*
 * Switches the mission's managed objects as a set when the player walks in: the contact is matched
 * against the player's controller, then each managed object is set by whether the list holds it.
 */
#include "game/core/TriggerShowAssets.h"

#include "engine/physics/CharacterController.h"
#include "game/characters/AgentHuman.h"
#include "game/characters/ComponentPlayer.h"
#include "game/characters/Player.h"
#include "game/core/Mission.h"

namespace game {
namespace {

const auto s_type =
    ComponentType<TriggerShowAssets>("TriggerShowAssets").Field("SceneObjectsList", &TriggerShowAssets::SceneObjectsList);

}  // namespace

bool TriggerShowAssets::IsInList(const SceneObject& object) const {
    for (const Ref<SceneObject>& listed : SceneObjectsList)
        if (listed.Get() == &object) return true;
    return false;
}

void TriggerShowAssets::OnTriggerEnter(Collider& other) {
    const ComponentPlayer* player = Player::Instance();
    const AgentHuman* agent = player != nullptr ? player->Owner() : nullptr;
    const engine::CharacterController* controller = agent != nullptr ? agent->CharacterController() : nullptr;
    if (controller == nullptr || static_cast<const Collider*>(controller) != &other) return;
    Mission* mission = Mission::Instance();
    if (mission == nullptr) return;
    // Empty references are passed over. An empty SceneObjectsList switches every managed object
    // off, and a listed object that the mission does not manage gets no call of its own.
    for (const Ref<SceneObject>& managed : mission->m_ManagedObjects)
        if (SceneObject* object = managed.Get()) object->SetActiveRecursively(IsInList(*object));
}

}  // namespace game
