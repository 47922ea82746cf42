/*
 * Carries events raised by components to the actions wired to them in level data. SendGameEvent
 * finds the wiring entry by sender and name and starts one routine per enabled action. Each
 * routine waits out its delay, fetches its action again by position and hands it to InvokeAction,
 * which resolves the registered method, converts the argument and makes the call. The table and
 * the count of waiting actions are the shared state: the count rises and falls with a guard object
 * in each routine's frame, and SendGameEvent reads it to refuse events when too many actions wait.
 */
#include "game/core/NESController.h"

#include <utility>

#include "game/foundation/Log.h"

namespace game {
namespace {

// The strings are the keys used in level data, so renaming one breaks existing levels. m_Method
// and m_Delegate are left out because they are run-time caches. Constants in one source file are
// initialised in order of definition, so this record comes before the event and object records
// that contain it.
const auto s_actionInfo = RecordType<NESActionInfo>("NESActionInfo")
                              .Field("m_Disabled", &NESActionInfo::m_Disabled)
                              .Field("m_Target", &NESActionInfo::m_Target)
                              .Field("m_TargetComponent", &NESActionInfo::m_TargetComponent)
                              .Field("m_TargetAction", &NESActionInfo::m_TargetAction)
                              .Field("m_1stParam", &NESActionInfo::m_1stParam)
                              .Field("m_Delay", &NESActionInfo::m_Delay);

const auto s_eventInfo = RecordType<NESEventInfo>("NESEventInfo")
                             .Field("m_InComponent", &NESEventInfo::m_InComponent)
                             .Field("m_Event", &NESEventInfo::m_Event)
                             .Field("m_Actions", &NESEventInfo::m_Actions);

const auto s_objectInfo = RecordType<NESObjectInfo>("NESObjectInfo")
                              .Field("m_InObject", &NESObjectInfo::m_InObject)
                              .Field("m_Events", &NESObjectInfo::m_Events);

// m_ActiveEvents is not registered: it is run-time state and starts at 0.
const auto s_type = ComponentType<NESController>("NESController")
                        .Field("m_EnableLogging", &NESController::m_EnableLogging)
                        .Field("m_UseDelegatesIfCan", &NESController::m_UseDelegatesIfCan)
                        .Field("m_GameLogicInteractions", &NESController::m_GameLogicInteractions);

std::string ObjectText(const Ref<SceneObject>& object) {
    const SceneObject* live = object.Get();
    return live != nullptr ? live->Name() : std::string("null");
}

std::string ComponentText(const Ref<Component>& component) {
    const Component* live = component.Get();
    return live != nullptr ? live->FullName() : std::string("null");
}

// Builds the text shared by the log messages: a target object named "Door" with the action "Open"
// gives "Door Open", and an unresolved target gives "null Open".
std::string ActionText(const NESActionInfo& info) {
    return ObjectText(info.m_Target) + " " + info.m_TargetAction;
}

}  // namespace

// Counts an action as waiting for as long as its routine's frame holds it: the count goes down
// when the wait ends and also when a stopped routine's frame is destroyed without resuming.
class NESController::WaitingAction {
public:
    explicit WaitingAction(NESController& controller) : m_controller(controller) {
        ++controller.m_ActiveEvents;
    }
    ~WaitingAction() {
        // The frame can outlive the controller, so the count is touched only if the reference
        // still resolves.
        if (NESController* controller = m_controller.Get()) --controller->m_ActiveEvents;
    }
    // A copy would count down a second time for a single count up.
    WaitingAction(const WaitingAction&) = delete;
    WaitingAction& operator=(const WaitingAction&) = delete;

private:
    Ref<NESController> m_controller;
};

void NESController::SendGameEvent(Component* inFrom, std::string_view inEvent) {
    // The sender is dereferenced below for its name and its owner, so null has to stop here.
    if (inFrom == nullptr) {
        Log::Error(E_LogGroup::Quill, "NESController::SendGameEvent() ... event '" + std::string(inEvent) +
                                          "' has no sender; ignored");
        return;
    }
    if (m_EnableLogging) PlatformLog::Info("SendGameEvent :: " + inFrom->Name() + " " + std::string(inEvent));
    // The limit is tested once per event, not per action. With 200 actions waiting, an event with
    // 5 actions still starts and brings the count to 205; the next event is then dropped, until
    // the count is back to 200 or less.
    if (m_ActiveEvents > MAX_ACTIVE_EVENTS) {
        Log::Error(E_LogGroup::Quill, "Too many active events, event ignored !!!");
        return;
    }
    size_t objectIndex = 0;
    size_t eventIndex = 0;
    if (!FindEntry(inFrom, inEvent, objectIndex, eventIndex)) return;
    const std::vector<NESActionInfo>& actions =
        m_GameLogicInteractions[objectIndex].m_Events[eventIndex].m_Actions;
    // Each routine only counts itself and suspends before the next one starts.
    for (size_t a = 0; a < actions.size(); ++a) {
        // m_Disabled is read only here, so disabling an action that is already waiting does not
        // stop it.
        if (actions[a].m_Disabled) continue;
        // The delay is passed by value: a change to m_Delay affects later events, not a wait
        // already under way.
        StartRoutine(RunAction(objectIndex, eventIndex, a, actions[a].m_Delay), "NESAction");
    }
}

// Matches by identity: the sender's scene object first, then the component itself together with
// the event name. The two indices are written only on success, so callers must not use them after
// false.
bool NESController::FindEntry(const Component* inComponent, std::string_view inEvent, size_t& objectIndex,
                              size_t& eventIndex) const {
    if (inComponent == nullptr) return false;
    const SceneObject* sender = &inComponent->Owner();
    for (size_t o = 0; o < m_GameLogicInteractions.size(); ++o) {
        const NESObjectInfo& objectInfo = m_GameLogicInteractions[o];
        if (objectInfo.m_InObject.Get() != sender) continue;
        for (size_t e = 0; e < objectInfo.m_Events.size(); ++e) {
            const NESEventInfo& eventInfo = objectInfo.m_Events[e];
            if (eventInfo.m_InComponent.Get() == inComponent && eventInfo.m_Event == inEvent) {
                objectIndex = o;
                eventIndex = e;
                return true;
            }
        }
        return false;  // only the object's first entry is searched
    }
    return false;
}

// The pointer leads into the table's vectors, so adding or removing entries can invalidate it. Use
// it at once rather than keeping it.
NESEventInfo* NESController::GetGameLogicEventInfo(const Component* inComponent, std::string_view inEvent) {
    size_t objectIndex = 0;
    size_t eventIndex = 0;
    if (!FindEntry(inComponent, inEvent, objectIndex, eventIndex)) return nullptr;
    return &m_GameLogicInteractions[objectIndex].m_Events[eventIndex];
}

void NESController::InvokeAction(NESActionInfo& info) {
    if (m_EnableLogging) PlatformLog::Info("SendGameEvent :: " + ActionText(info));
    // The target is resolved at call time, so one that went away during the delay ends in the
    // error below instead of a call.
    Component* component = info.m_TargetComponent.Get();
    // The look-up by name runs only while the cache is empty. Once m_Method is filled, a change to
    // m_TargetAction has no effect unless the cache is cleared too.
    if (component != nullptr && !info.m_Method) {
        if (const MethodInfo* method = ComponentRegistry::FindMethod(*component, info.m_TargetAction))
            info.m_Method = *method;
    }
    if (component == nullptr || !info.m_Method) {
        Log::Error(E_LogGroup::Quill, "Can't invoke action :: " + ActionText(info) +
                                          " Target action was not found in Target object " +
                                          ComponentText(info.m_TargetComponent));
        return;
    }

    bool withArgument = false;
    // Decides only whether an argument is passed. A type outside the list is logged, and the call
    // goes on without an argument.
    switch (info.m_1stParam.m_Type) {
        case NESActionParamInfo::E_Type::None:
            break;
        case NESActionParamInfo::E_Type::Bool:
        case NESActionParamInfo::E_Type::Int:
        case NESActionParamInfo::E_Type::Float:
        case NESActionParamInfo::E_Type::String:
        case NESActionParamInfo::E_Type::KaldorObject:
            withArgument = true;
            break;
        default:
            Log::Error(E_LogGroup::Quill, "Unknown param type !!!");
            break;
    }

    try {
        if (!withArgument && m_UseDelegatesIfCan) {
            // The callable keeps its own copies of the target reference and the invoke function,
            // so it does not depend on the address of `info`. For a method that takes a parameter
            // it stays empty, and this branch is entered again on each call.
            if (!info.m_Delegate) {
                if (m_EnableLogging) PlatformLog::Info("SendGameEvent :: Prepare delegate for interaction");
                // Only a method without parameter binds; the others go the general way below.
                if (!info.m_Method->TakesArgument())
                    info.m_Delegate = [target = info.m_TargetComponent, invoke = info.m_Method->invoke] {
                        invoke(*target, std::any{});
                    };
            }
            if (info.m_Delegate) {
                if (m_EnableLogging) PlatformLog::Info("Calling delegate :: " + ActionText(info));
                info.m_Delegate();
                return;
            }
        }
        if (m_EnableLogging) PlatformLog::Info("invoke action :: " + ActionText(info));
        const std::any value = withArgument ? info.m_1stParam.GetValue() : std::any{};
        // Conversion happens inside the try block, so a value that does not fit the parameter is
        // reported like a failure of the action itself.
        const std::any argument = NESActionParamInfo::ToParameter(value, info.m_Method->argumentType);
        info.m_Method->invoke(*component, argument);
    } catch (...) {
        Log::Error(E_LogGroup::Quill, "Invoke action problem :: " + ActionText(info) + "\n" +
                                          " See next error if problem was in TargetAction");
        // Rethrows the same exception, so the caller still sees the original error after the
        // message above.
        throw;
    }
}

// Checks each index against the present table, since the table may have shrunk during the wait.
// The result is whatever action stands at that position now, or null.
NESActionInfo* NESController::ActionAt(size_t objectIndex, size_t eventIndex, size_t actionIndex) {
    if (objectIndex >= m_GameLogicInteractions.size()) return nullptr;
    NESObjectInfo& objectInfo = m_GameLogicInteractions[objectIndex];
    if (eventIndex >= objectInfo.m_Events.size()) return nullptr;
    NESEventInfo& eventInfo = objectInfo.m_Events[eventIndex];
    if (actionIndex >= eventInfo.m_Actions.size()) return nullptr;
    return &eventInfo.m_Actions[actionIndex];
}

// The inner scope ends the count before the action is called. An action that raises further events
// therefore no longer counts itself towards the limit.
engine::Routine NESController::RunAction(size_t objectIndex, size_t eventIndex, size_t actionIndex,
                                         float delay) {
    {
        WaitingAction waiting(*this);
        // A zero, negative or non-number delay still waits for a later frame.
        if (delay > 0.f) {
            co_await WaitSeconds(delay);
        } else {
            co_await NextFrame();
        }
    }
    if (NESActionInfo* info = ActionAt(objectIndex, eventIndex, actionIndex)) InvokeAction(*info);
}

}  // namespace game
