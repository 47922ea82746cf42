#pragma once
// The level-script events a component class raises, declared once per class in its .cpp so that
// the wiring tools can list them; the dispatcher never reads it (any name may be raised):
//
//   const auto& s_events = NESEventAttribute::Declare<Trigger>({"On Enter", "On Exit", "On Empty"});

#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "game/foundation/Engine.h"

namespace game {

class NESEventAttribute {
public:
    explicit NESEventAttribute(std::vector<std::string> inEvents) : events(std::move(inEvents)) {}

    // A second declaration for a class replaces the first.
    template <class C>
    static const NESEventAttribute& Declare(std::vector<std::string> inEvents) {
        return Declare(typeid(C), std::move(inEvents));
    }
    static const NESEventAttribute& Declare(std::type_index componentClass,
                                            std::vector<std::string> inEvents);
    // The declaration of exactly that class, or null.
    static const NESEventAttribute* Of(std::type_index componentClass);
    // The events declared by the component's registered class and its registered base classes,
    // the most derived class's first, each class's in declaration order.
    static std::vector<std::string> EventsOf(const Component& component);
    static bool HasEvent(const Component& component, std::string_view event);
    // The registered classes the component is an instance of, the most derived first (shared with
    // NESActionAttribute).
    static std::vector<const ComponentTypeInfo*> RegisteredClassesOf(const Component& component);

    // In the order the tools offer them.
    std::vector<std::string> events;
};

}  // namespace game
