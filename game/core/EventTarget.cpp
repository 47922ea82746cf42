/*
 * Ties a list of flag conditions to two callbacks through the level's flag table. Initialize()
 * adds one handler per condition and records where it was added; the handler tests the whole list
 * again and picks the callback. Reset(), which the destructor also calls, works through those
 * records to take the handlers out.
 */
#include "game/core/EventTarget.h"

#include "game/foundation/Log.h"

namespace game {
namespace {

const auto s_record = RecordType<EventTarget>("EventTarget").Field("OnGameEvents", &EventTarget::OnGameEvents);

}  // namespace

// m_registrations is left out on purpose: its handlers are bound to the address of the other
// target, which removes them itself.
EventTarget::EventTarget(const EventTarget& other)
    : OnGameEvents(other.OnGameEvents), OnActivate(other.OnActivate), OnDeactivate(other.OnDeactivate) {}

EventTarget& EventTarget::operator=(const EventTarget& other) {
    if (this != &other) {
        OnGameEvents = other.OnGameEvents;
        OnActivate = other.OnActivate;
        OnDeactivate = other.OnDeactivate;
    }
    return *this;
}

EventTarget::~EventTarget() {
    Reset();
}

void EventTarget::Initialize() {
    GameBlackboard* blackboard = GameBlackboard::Instance();
    if (blackboard == nullptr) {
        if (!OnGameEvents.empty())
            Log::Error(E_LogGroup::Quill,
                       "EventTarget::Initialize() ... no GameBlackboard in the level; the conditions on '" +
                           OnGameEvents.front().Name + "' and the others are never checked");
        return;
    }
    game::GameEvents& table = blackboard->GameEvents();
    for (const OnGameEvent& condition : OnGameEvents) {
        // Only a condition whose flag exists is recorded for removal. The add below is still made
        // for an absent flag, because that call logs the missing name.
        const bool present = table.Exist(condition.Name);
        table.AddEventChangeHandler(condition.Name, game::GameEvents::EventHandler(*this, &EventTarget::EventHandler));
        if (present) m_registrations.push_back({Ref<GameBlackboard>(blackboard), condition.Name});
    }
}

void EventTarget::EventHandler(const std::string& /*name*/, game::GameEvents::E_State /*state*/) {
    if (GameBlackboard::Instance() == nullptr) return;
    if (!ConditionsHold()) {
        if (OnDeactivate) OnDeactivate();
        return;
    }
    if (OnActivate) OnActivate();
}

bool EventTarget::ConditionsHold() const {
    return AllConditionsHold(OnGameEvents, false);
}

void EventTarget::Reset() {
    const game::GameEvents::EventHandler handler(*this, &EventTarget::EventHandler);
    // The weak reference yields null once a blackboard is gone, and its table is then skipped. A
    // flag named in two conditions has two records, so its handler is removed twice.
    for (const Registration& registration : m_registrations)
        if (GameBlackboard* blackboard = registration.blackboard.Get())
            blackboard->GameEvents().RemoveEventChangeHandler(registration.flag, handler);
    m_registrations.clear();
}

}  // namespace game
