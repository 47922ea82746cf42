/*
 * Starts the zone from level flags: Start subscribes a handler for each listed condition, a change
 * of such a flag calls EventHandler, and OnDestroy unsubscribes. After a Reset the flags are not
 * read until one of them changes again.
 */
#include "game/ai/SpawnZoneOnEvent.h"

#include "game/core/GameBlackboard.h"

namespace game {
namespace {

const auto s_type =
    ComponentType<SpawnZoneOnEvent>("SpawnZoneOnEvent").Field("GameEvents", &SpawnZoneOnEvent::GameEvents);

}  // namespace

void SpawnZoneOnEvent::Start() {
    GameBlackboard* blackboard = GameBlackboard::Instance();
    if (blackboard == nullptr) return;
    for (const OnGameEvent& condition : GameEvents)
        blackboard->GameEvents().AddEventChangeHandler(
            condition.Name, game::GameEvents::EventHandler(*this, &SpawnZoneOnEvent::EventHandler));
    m_HandlersAdded = true;
}

void SpawnZoneOnEvent::OnDestroy() {
    GameBlackboard* blackboard = GameBlackboard::Instance();
    // Handlers are removed by the names in the list, so it must not change after Start.
    if (!m_HandlersAdded || blackboard == nullptr) return;
    for (const OnGameEvent& condition : GameEvents)
        blackboard->GameEvents().RemoveEventChangeHandler(
            condition.Name, game::GameEvents::EventHandler(*this, &SpawnZoneOnEvent::EventHandler));
    m_HandlersAdded = false;
}

void SpawnZoneOnEvent::EventHandler(const std::string& /*name*/, game::GameEvents::E_State /*state*/) {
    if (m_State != E_State::E_WAITING_FOR_START) return;
    const GameBlackboard* blackboard = GameBlackboard::Instance();
    if (blackboard == nullptr) return;
    // Whichever flag changed, all are read anew: with two conditions, the first to be met returns
    // at the other, and the second starts the zone.
    for (const OnGameEvent& condition : GameEvents)
        if (blackboard->GameEvents().GetState(condition.Name) != condition.State) return;
    StartSpawn();
}

}  // namespace game
