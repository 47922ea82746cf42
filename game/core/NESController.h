#pragma once
// The level's event-to-action dispatcher. Its wiring table (level data) lists, for a scene object,
// the events its components raise and, per event, the actions to run: a method of a component
// called by name, with an optional typed argument and a delay.
//
// A component raises an event with SendGameEvent(this, "Event name") on the nearest dispatcher at
// or above its object (SceneObjectUtils::GetFirstComponentUpward). Every enabled action of the
// wiring entry waits its delay in a routine on the dispatcher and is then called. Only methods
// registered by name with the target's class (ComponentType(...).Method(...)) can be called from
// level data; the argument is converted to the registered parameter type (NESActionParamInfo).
//
// Level data:
//   {"type": "NESController", "fields": {"m_GameLogicInteractions": [
//     {"m_InObject": {"ref": "Trigger"}, "m_Events": [
//       {"m_InComponent": {"ref": "Trigger", "component": "Trigger"}, "m_Event": "On Enter", "m_Actions": [
//         {"m_Target": {"ref": "Door"}, "m_TargetComponent": {"ref": "Door", "component": "Door"},
//          "m_TargetAction": "Open", "m_Delay": 0.5}]}]}]}}

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/NESActionParamInfo.h"
#include "game/foundation/Engine.h"

namespace game {

struct NESActionInfo {
    using DelegateNoArgs = std::function<void()>;

    // Set, the action is never counted or run.
    bool m_Disabled = false;
    // The object holding the target component; used in messages.
    Ref<SceneObject> m_Target;
    Ref<Component> m_TargetComponent;
    std::string m_TargetAction;  // the registered method's name
    NESActionParamInfo m_1stParam;
    float m_Delay = 0.f;  // seconds of game time; 0 (or less) waits for the next frame

    // Caches, filled at the first call.
    std::optional<MethodInfo> m_Method;
    DelegateNoArgs m_Delegate;  // only for a method without parameter

    bool isValid() const {
        return !m_Target.IsNull() && !m_TargetComponent.IsNull() && !m_TargetAction.empty();
    }
};

struct NESEventInfo {
    Ref<Component> m_InComponent;  // the raising component
    std::string m_Event;           // compared exactly
    std::vector<NESActionInfo> m_Actions;

    bool isValid() const { return !m_InComponent.IsNull() && !m_Event.empty() && !m_Actions.empty(); }
};

struct NESObjectInfo {
    Ref<SceneObject> m_InObject;  // one entry per object: look-ups search the first entry only
    std::vector<NESEventInfo> m_Events;

    bool isValid() const { return !m_InObject.IsNull() && !m_Events.empty(); }
};

class NESController : public Component {
public:
    // More waiting actions than this and new events are dropped.
    static constexpr int MAX_ACTIVE_EVENTS = 200;

    // Raises the event `inEvent` of `inFrom`: logs it when m_EnableLogging; drops it with the error
    // "Too many active events, event ignored !!!" while more than MAX_ACTIVE_EVENTS actions wait;
    // otherwise starts, in list order, one routine per enabled action of the wiring entry, which
    // waits the action's delay and calls it. Actions of one event therefore run in the order of
    // their delays. Without a wiring entry nothing happens. Needs this object to be active.
    void SendGameEvent(Component* inFrom, std::string_view inEvent);
    // The wiring entry of the component and event: within the first entry of the component's scene
    // object, the first event entry of that component and name. Null when there is none.
    NESEventInfo* GetGameLogicEventInfo(const Component* inComponent, std::string_view inEvent);
    // Calls the action now. Its method is looked up by name on the target component's registered
    // classes (and cached); a missing method logs "Can't invoke action :: ..." and skips the action.
    // Whatever the call throws (an argument that does not fit its parameter among it) is logged as
    // "Invoke action problem :: ..." and thrown on.
    void InvokeAction(NESActionInfo& info);

    // Actions started and still waiting for their delay. A routine stopped while it waits (this
    // object deactivated or destroyed) counts itself off.
    int ActiveEvents() const { return m_ActiveEvents; }

    // Level data.
    bool m_EnableLogging = false;  // log every event and action
    // Call actions without argument through a cached callable.
    bool m_UseDelegatesIfCan = true;
    std::vector<NESObjectInfo> m_GameLogicInteractions;

private:
    class WaitingAction;

    // Indices into the table rather than pointers, so that a routine never holds a stale address.
    engine::Routine RunAction(size_t objectIndex, size_t eventIndex, size_t actionIndex, float delay);
    bool FindEntry(const Component* inComponent, std::string_view inEvent, size_t& objectIndex,
                   size_t& eventIndex) const;
    NESActionInfo* ActionAt(size_t objectIndex, size_t eventIndex, size_t actionIndex);

    int m_ActiveEvents = 0;
};

}  // namespace game
