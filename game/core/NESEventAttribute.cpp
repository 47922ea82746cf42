/*
 * Keeps a program-wide map from component class to the event names declared for it and answers
 * queries about a component instance. Declare fills the map and Of reads a single class. EventsOf
 * walks the registered classes of a component, most derived first, and joins their lists, which
 * HasEvent then searches.
 */
#include "game/core/NESEventAttribute.h"

#include <algorithm>
#include <map>

namespace game {
namespace {

// Declarations are made by initialisers in several source files, whose order is not fixed. A
// static inside the function exists from the first call, whichever file comes first.
std::map<std::type_index, NESEventAttribute>& Declarations() {
    static std::map<std::type_index, NESEventAttribute> declarations;
    return declarations;
}

}  // namespace

// Callers keep the returned reference. Map nodes do not move on insertion, and a repeated
// declaration changes the entry in place, so earlier references stay valid and show the new list.
const NESEventAttribute& NESEventAttribute::Declare(std::type_index componentClass,
                                                    std::vector<std::string> inEvents) {
    auto& declarations = Declarations();
    auto it = declarations.find(componentClass);
    if (it != declarations.end()) {
        it->second.events = std::move(inEvents);
        return it->second;
    }
    return declarations.emplace(componentClass, NESEventAttribute(std::move(inEvents))).first->second;
}

const NESEventAttribute* NESEventAttribute::Of(std::type_index componentClass) {
    auto& declarations = Declarations();
    auto it = declarations.find(componentClass);
    return it != declarations.end() ? &it->second : nullptr;
}

// Orders classes by how many registered classes each derives from. If C derives from B and B from
// A, all registered, the counts are 2, 1 and 0, which gives C, B, A.
std::vector<const ComponentTypeInfo*> NESEventAttribute::RegisteredClassesOf(const Component& component) {
    std::vector<std::pair<int, const ComponentTypeInfo*>> chain;
    const std::vector<const ComponentTypeInfo*> all = ComponentRegistry::All();
    for (const ComponentTypeInfo* type : all) {
        if (!type->IsInstance(component)) continue;
        // A re-registered class name leaves its older entry behind; keep the one looked up by type.
        if (ComponentRegistry::FindByType(type->Type()) != type) continue;
        int bases = 0;
        for (const ComponentTypeInfo* other : all)
            if (other != type && ComponentRegistry::FindByType(other->Type()) == other &&
                type->DerivesFrom(*other))
                ++bases;
        chain.emplace_back(bases, type);
    }
    // Classes with equal counts keep their registry order.
    std::stable_sort(chain.begin(), chain.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<const ComponentTypeInfo*> out;
    out.reserve(chain.size());
    for (const auto& entry : chain) out.push_back(entry.second);
    return out;
}

std::vector<std::string> NESEventAttribute::EventsOf(const Component& component) {
    std::vector<std::string> out;
    // Lists are joined without removing duplicates, so a name declared by both a class and its
    // base appears twice.
    for (const ComponentTypeInfo* type : RegisteredClassesOf(component))
        if (const NESEventAttribute* declared = Of(type->Type()))
            out.insert(out.end(), declared->events.begin(), declared->events.end());
    return out;
}

bool NESEventAttribute::HasEvent(const Component& component, std::string_view event) {
    const std::vector<std::string> events = EventsOf(component);
    return std::find(events.begin(), events.end(), event) != events.end();
}

}  // namespace game
