/*
 * Keeps the process-wide table of component classes and answers look-ups of classes, methods and
 * fields. Registration fills the primary tables and drops the derived ones, which are rebuilt per
 * dynamic type or per class at the next look-up. A call by name turns the text into a number once,
 * then searches the class's sorted method list for that number. Inheritance between registered
 * classes is found by throwing and catching null pointers, which is slow, so the results are
 * cached. There is no locking here.
 */
#include "engine/core/ComponentType.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <map>
#include <unordered_map>

#include "engine/core/Component.h"

namespace engine {

namespace {

// `types` owns the class records and only grows, so a ComponentTypeInfo pointer stays good even
// after its name is registered again. The other tables point into it or into each other.
struct Registry {
    std::vector<std::unique_ptr<ComponentTypeInfo>> types;
    std::map<std::string, ComponentTypeInfo*, std::less<>> byName;
    std::unordered_map<std::type_index, ComponentTypeInfo*> byType;
    // Per dynamic type: the most derived registered class and every callable method.
    struct Resolved {
        // Stays null when neither the dynamic type nor a base of it is registered.
        const ComponentTypeInfo* type = nullptr;
        std::map<std::string, const MethodInfo*, std::less<>> methods;
        // Classes that provided each method, to let a more derived class win.
        std::map<std::string, const ComponentTypeInfo*, std::less<>> providers;
        // The methods by number, sorted by it: what calls by name search.
        std::vector<std::pair<MethodId, const MethodInfo*>> byId;
    };
    // Node-based, so the Resolved objects keep their addresses when the map grows; resolvedByInfo
    // relies on that.
    std::unordered_map<std::type_index, Resolved> resolved;
    // The same tables by the address of the type's type_info: hashing a pointer, not the type's
    // name. A type whose type_info has two addresses (two shared libraries) just has two entries.
    std::unordered_map<const std::type_info*, const Resolved*> resolvedByInfo;
    // Interned method names: views into `names`, whose strings never move.
    std::deque<std::string> names;
    std::unordered_map<std::string_view, MethodId> nameIds;
    // Per class: its fields and those of its registered bases.
    struct FieldTable {
        std::vector<const FieldInfo*> ordered;
        std::map<std::string, const FieldInfo*, std::less<>> byName;
    };
    std::unordered_map<const ComponentTypeInfo*, FieldTable> fields;
};

// Built on first use, because classes register from static objects in other .cpp files, whose
// order of initialisation is not fixed.
Registry& Reg() {
    static Registry registry;
    return registry;
}

const Registry::Resolved& ResolveSlow(const Component& component);

// Two-level look-up: the type_info address first, then ResolveSlow, whose result is remembered
// under that address. The reference returned lasts only until the next InvalidateCache.
const Registry::Resolved& Resolve(const Component& component) {
    Registry& r = Reg();
    const std::type_info* info = &typeid(component);
    auto fast = r.resolvedByInfo.find(info);
    if (fast != r.resolvedByInfo.end()) return *fast->second;
    const Registry::Resolved& out = ResolveSlow(component);
    r.resolvedByInfo.emplace(info, &out);
    return out;
}

const Registry::Resolved& ResolveSlow(const Component& component) {
    Registry& r = Reg();
    const std::type_index dynamicType = typeid(component);
    auto it = r.resolved.find(dynamicType);
    if (it != r.resolved.end()) return it->second;
    Registry::Resolved out;
    for (const auto& type : r.types) {
        if (!type->IsInstance(component)) continue;
        // The records come in registration order, not by depth, so a derived class may be met
        // before its base. A candidate replaces the current one only if it derives from it. A
        // class registered twice counts as derived from its earlier record, so the later record
        // wins.
        if (out.type == nullptr || type->DerivesFrom(*out.type)) out.type = type.get();
        for (const MethodInfo& m : type->OwnMethods()) {
            auto p = out.providers.find(m.name);
            // The same rule applied per method: with Open on both a base and a derived class, the
            // derived one is kept whichever registered first, while a method only the base has
            // stays available.
            if (p == out.providers.end() || type->DerivesFrom(*p->second)) {
                out.providers[m.name] = type.get();
                out.methods[m.name] = &m;
            }
        }
    }
    for (const auto& [name, method] : out.methods) out.byId.emplace_back(method->id, method);
    // FindMethod does a binary search on this list. Each name has its own number, so the order is
    // settled by the numbers alone.
    std::sort(out.byId.begin(), out.byId.end());
    return r.resolved.emplace(dynamicType, std::move(out)).first->second;
}

// Builds the field table of a class by walking its registered ancestors from the base down, so
// that later entries can hide earlier ones.
const Registry::FieldTable& ResolveFields(const ComponentTypeInfo& type) {
    Registry& r = Reg();
    auto it = r.fields.find(&type);
    if (it != r.fields.end()) return it->second;
    // The registered classes this one is (itself included), least derived first: a class that
    // derives from more of the others is further down the hierarchy.
    std::vector<std::pair<int, const ComponentTypeInfo*>> chain;
    for (const auto& candidate : r.types) {
        if (r.byType[candidate->Type()] != candidate.get()) continue;  // replaced by a re-registration
        if (!type.DerivesFrom(*candidate)) continue;
        // Counts the other current classes the candidate derives from. For C derived from B
        // derived from A, all registered, A gets 0, B 1 and C 2.
        int depth = 0;
        for (const auto& other : r.types)
            if (other.get() != candidate.get() && r.byType[other->Type()] == other.get() &&
                candidate->DerivesFrom(*other))
                ++depth;
        chain.emplace_back(depth, candidate.get());
    }
    // Stable, so classes of equal depth, as with two unrelated bases, keep their registration
    // order.
    std::stable_sort(chain.begin(), chain.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    Registry::FieldTable table;
    for (const auto& [depth, owner] : chain) {
        for (const FieldInfo& field : owner->OwnFields()) {
            auto known = table.byName.find(field.name);
            if (known != table.byName.end()) {
                // A hiding field takes over the slot of the base field instead of being appended:
                // base fields x, y and a derived x, z give x (derived), y, z.
                std::replace(table.ordered.begin(), table.ordered.end(), known->second, &field);
                known->second = &field;
            } else {
                table.byName.emplace(field.name, &field);
                table.ordered.push_back(&field);
            }
        }
    }
    return r.fields.emplace(&type, std::move(table)).first->second;
}

}  // namespace

std::unique_ptr<Component> ComponentTypeInfo::Create() const {
    return m_factory ? m_factory() : nullptr;
}

// Throws a null pointer of this class and asks whether the base's handler catches it. C++ matches
// a handler for a base pointer only if the base is public and unambiguous. No object is needed, so
// abstract classes work as well.
bool ComponentTypeInfo::DerivesFrom(const ComponentTypeInfo& base) const {
    if (&base == this) return true;
    return base.m_catches(m_throwNull);
}

ComponentTypeInfo& ComponentRegistry::Register(std::unique_ptr<ComponentTypeInfo> info) {
    Registry& r = Reg();
    ComponentTypeInfo& ref = *info;
    // A second registration of a name replaces the first one's look-up entries (tests re-register).
    r.byName[ref.m_name] = &ref;
    r.byType[ref.m_type] = &ref;
    r.types.push_back(std::move(info));
    // A new class may be a closer match for types already resolved, so the cached tables cannot be
    // kept.
    InvalidateCache();
    return ref;
}

// Must also run after a method or field is added: the caches hold pointers into the class's
// vectors, which can move their elements when they grow. resolvedByInfo points into `resolved`, so
// both are emptied together.
void ComponentRegistry::InvalidateCache() {
    Reg().resolvedByInfo.clear();
    Reg().resolved.clear();
    Reg().fields.clear();
}

MethodId ComponentRegistry::InternMethodName(std::string_view name) {
    Registry& r = Reg();
    auto it = r.nameIds.find(name);
    if (it != r.nameIds.end()) return it->second;
    const std::string& text = r.names.emplace_back(name);
    const MethodId id = static_cast<MethodId>(r.names.size());  // from 1
    // The key has to view the stored string, not the caller's text, which may be gone after the
    // call.
    r.nameIds.emplace(std::string_view(text), id);
    return id;
}

std::string_view ComponentRegistry::MethodName(MethodId id) {
    const auto& names = Reg().names;
    // Numbers start at 1, so number 1 is names[0]; a number beyond the last one handed out gives
    // an empty view.
    return id == kNoMethodId || id > names.size() ? std::string_view() : std::string_view(names[id - 1]);
}

MethodId ComponentRegistry::FindMethodId(std::string_view name) {
    const auto& ids = Reg().nameIds;
    auto it = ids.find(name);
    return it == ids.end() ? kNoMethodId : it->second;
}

std::vector<const FieldInfo*> ComponentRegistry::Fields(const ComponentTypeInfo& type) {
    return ResolveFields(type).ordered;
}

const FieldInfo* ComponentRegistry::FindField(const ComponentTypeInfo& type, std::string_view name) {
    const auto& byName = ResolveFields(type).byName;
    auto it = byName.find(name);
    return it == byName.end() ? nullptr : it->second;
}

const ComponentTypeInfo* ComponentRegistry::FindByName(std::string_view name) {
    auto& byName = Reg().byName;
    auto it = byName.find(name);
    return it == byName.end() ? nullptr : it->second;
}

const ComponentTypeInfo* ComponentRegistry::FindByType(std::type_index type) {
    auto& byType = Reg().byType;
    auto it = byType.find(type);
    return it == byType.end() ? nullptr : it->second;
}

const ComponentTypeInfo* ComponentRegistry::Of(const Component& component) { return Resolve(component).type; }

const MethodInfo* ComponentRegistry::FindMethod(const Component& component, std::string_view name) {
    // A name that was not interned ends the search here, without resolving the component's class.
    const MethodId id = FindMethodId(name);
    return id == kNoMethodId ? nullptr : FindMethod(component, id);
}

const MethodInfo* ComponentRegistry::FindMethod(const Component& component, MethodId id) {
    if (id == kNoMethodId) return nullptr;
    const auto& byId = Resolve(component).byId;
    auto it = std::lower_bound(byId.begin(), byId.end(), id,
                               [](const std::pair<MethodId, const MethodInfo*>& e, MethodId key) { return e.first < key; });
    // lower_bound stops at the first number not below `id`, which may belong to another method, so
    // equality is checked too.
    return it != byId.end() && it->first == id ? it->second : nullptr;
}

std::vector<const ComponentTypeInfo*> ComponentRegistry::All() {
    std::vector<const ComponentTypeInfo*> out;
    // Goes through byName, so the list is sorted by name and leaves out records replaced under the
    // same name.
    for (const auto& [name, type] : Reg().byName) out.push_back(type);
    return out;
}

std::string ComponentRegistry::TypeName(const Component& component) {
    // Looks for the exact dynamic type, unlike Of: an unregistered class derived from a registered
    // one is reported under its own C++ name, not its base's.
    const ComponentTypeInfo* type = FindByType(typeid(component));
    if (type != nullptr) return type->Name();
    int status = 0;
    char* demangled = abi::__cxa_demangle(typeid(component).name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : typeid(component).name();
    // __cxa_demangle allocates its result with malloc, and freeing null after a failure is
    // harmless.
    std::free(demangled);
    // Drop the namespace for readability: "engine::Transform" -> "Transform".
    const size_t colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

}  // namespace engine
