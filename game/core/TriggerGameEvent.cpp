/*
 * Turns trigger contacts into mission flag changes. An enter or exit contact goes through one
 * shared filter, then the whole list is sent, as given or inverted, and Fired records that the
 * volume was used. Fired and the object's active state are separate: contacts do not read Fired,
 * only the parameterless Enable does.
 */
#include "game/core/TriggerGameEvent.h"

#include "engine/physics/CharacterController.h"
#include "engine/physics/Rigidbody.h"
#include "game/characters/Agent.h"
#include "game/characters/AgentHuman.h"
#include "game/characters/ComponentPlayer.h"
#include "game/characters/Player.h"
#include "game/core/Mission.h"
#include "game/foundation/Log.h"
#include "game/foundation/SceneObjectUtils.h"

namespace game {
namespace {

const auto s_type = ComponentType<TriggerGameEvent>("TriggerGameEvent")
                        .Field("GameEvents", &TriggerGameEvent::GameEvents)
                        .Field("CheckEnemyType", &TriggerGameEvent::CheckEnemyType)
                        .Field("DisableAfterUse", &TriggerGameEvent::DisableAfterUse)
                        .Field("Fired", &TriggerGameEvent::Fired)
                        .Field("ResetEventsOnExit", &TriggerGameEvent::ResetEventsOnExit);

}  // namespace

void TriggerGameEvent::Awake() {
    m_Object = &Owner();
}

bool TriggerGameEvent::PassesFilter(Collider& other) const {
    if (CheckEnemyType == E_AgentType::None) {
        // The player component's Owner() yields the agent here. Any missing link (no player, no
        // agent, no controller) leaves the controller null, so no contact passes.
        const ComponentPlayer* player = Player::Instance();
        const AgentHuman* agent = player != nullptr ? player->Owner() : nullptr;
        const engine::CharacterController* controller = agent != nullptr ? agent->CharacterController() : nullptr;
        return controller != nullptr && static_cast<const Collider*>(controller) == &other;
    }
    SceneObject& object = other.Owner();
    if (object.GetComponent<engine::Rigidbody>() == nullptr) return false;
    const Agent* agent = SceneObjectUtils::GetFirstComponentUpward<Agent>(&object);
    return agent != nullptr && agent->AgentType() == CheckEnemyType;
}

void TriggerGameEvent::Post(bool inverted) {
    Mission* mission = Mission::Instance();
    for (const GameEvent& gameEvent : GameEvents) {
        // Without a mission each change is logged and skipped, but the lines after the loop still
        // run, so the volume counts as fired.
        if (mission == nullptr) {
            Log::Error(E_LogGroup::Quill, "TriggerGameEvent ... " + FullName() + ": no Mission in the level; '" +
                                              gameEvent.Name + "' was not posted");
            continue;
        }
        mission->SendGameEvent(gameEvent.Name, inverted ? gameEvent.invertedState() : gameEvent.State,
                               gameEvent.Delay);
    }
    if (DisableAfterUse) Owner().SetActiveRecursively(false);
    Fired = true;
}

void TriggerGameEvent::OnTriggerEnter(Collider& other) {
    if (PassesFilter(other)) Post(false);
}

void TriggerGameEvent::OnTriggerExit(Collider& other) {
    if (ResetEventsOnExit && PassesFilter(other)) Post(true);
}

void TriggerGameEvent::Enable() {
    if (Fired && DisableAfterUse) return;
    Owner().SetActiveRecursively(true);
}

// Unlike the overload without arguments this ignores Fired, so Enable(true) switches a used
// one-shot volume back on.
void TriggerGameEvent::Enable(bool enable) {
    Owner().SetActiveRecursively(enable);
}

void TriggerGameEvent::Disable() {
    Owner().SetActiveRecursively(false);
}

void TriggerGameEvent::Reset() {
    // Clearing Fired is what lets a later Enable() work again on a one-shot volume.
    Fired = false;
    Owner().SetActiveRecursively(true);
}

}  // namespace game
