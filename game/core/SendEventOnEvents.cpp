/*
 * Evaluate() makes the whole decision, and two paths lead to it: the blackboard's flag table
 * calling EventHandler(), and Enable(). It keeps no memory between checks but reads each flag from
 * the table again, so the result depends on the table at that moment. Start() has to run before
 * flag updates can reach the component.
 */
#include "game/core/SendEventOnEvents.h"

#include "game/core/GameBlackboard.h"
#include "game/core/GameZone.h"
#include "game/core/Mission.h"
#include "game/foundation/Log.h"

namespace game {
namespace {

const auto s_type = ComponentType<SendEventOnEvents>("SendEventOnEvents")
                        .Field("GameEvents", &SendEventOnEvents::GameEvents)
                        .Field("OnGameEvents", &SendEventOnEvents::OnGameEvents);

}  // namespace

void SendEventOnEvents::Start() {
    if (GameZone* zone = GetComponentInParent<GameZone>())
        zone->RegisterControllableObject(static_cast<IGameZoneControledObject&>(*this));
    // This return comes after the zone registration, so a component without conditions is still
    // known to its zone and can be switched by it.
    if (OnGameEvents.empty()) return;
    GameBlackboard* blackboard = GameBlackboard::Instance();
    if (blackboard == nullptr) {
        Log::Error(E_LogGroup::Quill, "SendEventOnEvents::Start() ... " + FullName() +
                                          ": no GameBlackboard in the level, so its conditions are never checked");
        return;
    }
    for (const OnGameEvent& condition : OnGameEvents)
        blackboard->GameEvents().AddEventChangeHandler(
            condition.Name, game::GameEvents::EventHandler(*this, &SendEventOnEvents::EventHandler));
}

void SendEventOnEvents::Enable() {
    Evaluate();
}

void SendEventOnEvents::EventHandler(const std::string& /*name*/, game::GameEvents::E_State /*state*/) {
    Evaluate();
}

void SendEventOnEvents::Evaluate() {
    const GameBlackboard* blackboard = GameBlackboard::Instance();
    if (blackboard == nullptr) return;
    const game::GameEvents& table = blackboard->GameEvents();
    // The first mismatch ends the check. An empty list passes, so Enable() then goes straight on
    // to posting.
    for (const OnGameEvent& condition : OnGameEvents)
        if (table.GetState(condition.Name) != condition.State) return;
    Mission* mission = Mission::Instance();
    for (const GameEvent& gameEvent : GameEvents) {
        // Without this skip, each further update of a watched flag would post the same change
        // again while the conditions hold.
        if (table.GetState(gameEvent.Name) == gameEvent.State) continue;
        if (mission == nullptr) {
            Log::Error(E_LogGroup::Quill, "SendEventOnEvents ... " + FullName() + ": no Mission in the level; '" +
                                              gameEvent.Name + "' was not posted");
            continue;
        }
        mission->SendGameEvent(gameEvent);
    }
}

}  // namespace game
