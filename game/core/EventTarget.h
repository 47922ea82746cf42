#pragma once
// A set of level-flag conditions with two callbacks: after Initialize(), every update of a flag
// named in a condition checks the conditions in list order against the level's flag table; the
// first that does not hold calls OnDeactivate (when set) and ends the check, and when all hold
// OnActivate is called. An update to the state a flag already has checks again, so OnActivate may
// run many times. The owning component sets the callbacks; the conditions are level data:
// {"OnGameEvents": [{"Name": "DoorOpen", "State": "True"}]}.
//
// The registrations live in the flag table of the level's GameBlackboard at the time of
// Initialize(); the target removes those still there when it is destroyed, so a table never calls
// a target that is gone. A copy or a moved-to target carries the conditions and callbacks but no
// registrations.

#include <functional>
#include <string>
#include <vector>

#include "game/core/GameBlackboard.h"
#include "game/core/GameEvents.h"
#include "game/core/OnGameEvent.h"

namespace game {

class EventTarget {
public:
    using ActivateDelegate = std::function<void()>;

    EventTarget() = default;
    EventTarget(const EventTarget& other);
    EventTarget& operator=(const EventTarget& other);
    ~EventTarget();

    // Registers the check for the flag of every condition, once per condition (a flag named twice
    // is checked twice per update). A condition on an absent flag logs "GameEvents dont contact
    // event <name>" and is not registered; it still takes part in the check, where an absent flag
    // reads as False. Without a GameBlackboard nothing is registered and an error says so.
    void Initialize();
    // The change handler; its arguments are not used.
    void EventHandler(const std::string& name, GameEvents::E_State state);
    // Removes the registrations Initialize() made, one per condition.
    void Reset();

    // Whether every condition holds now (true with no conditions); the first failing one ends it.
    bool ConditionsHold() const;

    // Level data.
    std::vector<OnGameEvent> OnGameEvents;
    // Set by the owning component; an unset callback is skipped.
    ActivateDelegate OnActivate;
    ActivateDelegate OnDeactivate;

private:
    struct Registration {
        Ref<GameBlackboard> blackboard;
        std::string flag;
    };

    std::vector<Registration> m_registrations;
};

}  // namespace game
