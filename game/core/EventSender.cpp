/*
 * Registers the record of flag changes and hands its entries to the current mission, which does
 * the posting.
 */
#include "game/core/EventSender.h"

#include <string>

#include "game/core/Mission.h"
#include "game/foundation/Log.h"

namespace game {
namespace {

const auto s_record = RecordType<EventSender>("EventSender").Field("GameEvents", &EventSender::GameEvents);

}  // namespace

void EventSender::Send() const {
    if (GameEvents.empty()) return;
    // Looked up on every call, not kept, because the mission singleton is dropped at each level
    // change.
    Mission* mission = Mission::Instance();
    if (mission == nullptr) {
        std::string names;
        // Joins the names for the error: DoorOpen and LightsOn become "DoorOpen, LightsOn".
        for (const GameEvent& gameEvent : GameEvents) names += (names.empty() ? "" : ", ") + gameEvent.Name;
        Log::Error(E_LogGroup::Quill, "EventSender::Send() ... no Mission in the level; the flag changes of " + names +
                                          " were not posted (add a Mission component to the level)");
        return;
    }
    for (const GameEvent& gameEvent : GameEvents) mission->SendGameEvent(gameEvent);
}

}  // namespace game
