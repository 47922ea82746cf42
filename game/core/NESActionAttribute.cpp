/*
 * Keeps one table, from component class to its declared actions, that Declare fills and the
 * lookups read. Find and ActionsOf both walk the registered classes of a component in the order
 * RegisteredClassesOf gives and look each one up by type, so their results agree on which class
 * comes first. ActionNamesOf builds on the two of them.
 */
#include "game/core/NESActionAttribute.h"

#include <algorithm>
#include <map>
#include <memory>

#include "game/core/NESEventAttribute.h"

namespace game {
namespace {

// Held through unique_ptr because callers keep the reference Declare returns, which has to survive
// growth of the vector.
struct Declared {
    std::string method;
    NESActionAttribute attribute;
};

// Per class, in declaration order; entries never move once made.
std::map<std::type_index, std::vector<std::unique_ptr<Declared>>>& Declarations() {
    // Built on first use, because Declare runs from static initialisers in other source files,
    // whose order relative to this one is not fixed.
    static std::map<std::type_index, std::vector<std::unique_ptr<Declared>>> declarations;
    return declarations;
}

}  // namespace

std::vector<std::string> NESActionAttribute::Arguments(const Component& component) const {
    // Calling an empty std::function would throw, so a missing provider is answered with an empty
    // list.
    return m_ArgumentProvider ? m_ArgumentProvider(component) : std::vector<std::string>{};
}

const NESActionAttribute& NESActionAttribute::Declare(std::type_index componentClass, std::string method,
                                                      NESActionAttribute attribute) {
    auto& declared = Declarations()[componentClass];
    for (auto& entry : declared) {
        if (entry->method == method) {
            // Overwritten in place: references handed out earlier see the new attribute, and the
            // action keeps its position in the order.
            entry->attribute = std::move(attribute);
            return entry->attribute;
        }
    }
    declared.push_back(std::make_unique<Declared>(Declared{std::move(method), std::move(attribute)}));
    return declared.back()->attribute;
}

const NESActionAttribute* NESActionAttribute::Find(const Component& component, std::string_view method) {
    auto& declarations = Declarations();
    for (const ComponentTypeInfo* type : NESEventAttribute::RegisteredClassesOf(component)) {
        auto it = declarations.find(type->Type());
        if (it == declarations.end()) continue;
        for (const auto& entry : it->second)
            if (entry->method == method) return &entry->attribute;
    }
    return nullptr;
}

std::vector<std::string> NESActionAttribute::ActionsOf(const Component& component) {
    std::vector<std::string> out;
    auto& declarations = Declarations();
    for (const ComponentTypeInfo* type : NESEventAttribute::RegisteredClassesOf(component)) {
        auto it = declarations.find(type->Type());
        if (it == declarations.end()) continue;
        // A method declared again by a base class is listed once, at its first place: a class with
        // A and B over a base with B and C gives A, B, C.
        for (const auto& entry : it->second)
            if (std::find(out.begin(), out.end(), entry->method) == out.end()) out.push_back(entry->method);
    }
    return out;
}

std::vector<std::string> NESActionAttribute::ActionNamesOf(const Component& component) {
    std::vector<std::string> out;
    for (const std::string& method : ActionsOf(component)) {
        const NESActionAttribute* attribute = Find(component, method);
        // One name is added per action, even when two display names are equal, so index i here
        // matches index i of ActionsOf.
        out.push_back(attribute != nullptr && !attribute->DisplayName().empty() ? attribute->DisplayName()
                                                                                : method);
    }
    return out;
}

}  // namespace game
