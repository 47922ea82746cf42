#pragma once
// Marks a registered method of a component class as a level-script action, for the wiring tools;
// the dispatcher never reads it (it calls any method registered by name). Declared in the class's
// .cpp next to the method's registration:
//
//   const auto s_type = ComponentType<NESLogicAnd>("NESLogicAnd").Method("SetValue", &NESLogicAnd::SetValue);
//   const auto& s_setValue =
//       NESActionAttribute::Declare<NESLogicAnd>("SetValue", "GetAvailibleNames",
//       &NESLogicAnd::GetAvailibleNames);

#include <functional>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "game/foundation/Engine.h"

namespace game {

class NESActionAttribute {
public:
    // The strings the tools offer as the action's argument, from the target component.
    using ArgumentProvider = std::function<std::vector<std::string>(const Component&)>;

    // Name of a method of the same component listing the offered arguments; empty for none.
    const std::string& Argument1() const { return m_Argument; }
    // A name to show instead of the method's; empty for none.
    const std::string& DisplayName() const { return m_Name; }
    // The provider's strings for `component`; empty without a provider.
    std::vector<std::string> Arguments(const Component& component) const;

    // Declares `method` of class C an action. A second declaration of the same method replaces the
    // first.
    template <class C>
    static const NESActionAttribute& Declare(std::string method, std::string displayName = {}) {
        NESActionAttribute attribute;
        attribute.m_Name = std::move(displayName);
        return Declare(typeid(C), std::move(method), std::move(attribute));
    }
    // The same with an argument provider `argument1` of C.
    template <class C>
    static const NESActionAttribute& Declare(std::string method, std::string argument1,
                                             std::vector<std::string> (C::*provider)() const) {
        NESActionAttribute attribute;
        attribute.m_Argument = std::move(argument1);
        attribute.m_ArgumentProvider = [provider](const Component& component) {
            return (static_cast<const C&>(component).*provider)();
        };
        return Declare(typeid(C), std::move(method), std::move(attribute));
    }
    static const NESActionAttribute& Declare(std::type_index componentClass, std::string method,
                                             NESActionAttribute attribute);

    // The declaration of `method` on the component's registered class or its registered base
    // classes (the most derived first), or null.
    static const NESActionAttribute* Find(const Component& component, std::string_view method);
    // The declared actions of the component's classes, the most derived class's first, each
    // class's in declaration order.
    static std::vector<std::string> ActionsOf(const Component& component);
    // DisplayName where set, else the method's name, in the order of ActionsOf.
    static std::vector<std::string> ActionNamesOf(const Component& component);

    std::string m_Argument;
    std::string m_Name;
    ArgumentProvider m_ArgumentProvider;
};

}  // namespace game
