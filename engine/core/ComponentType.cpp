#include "engine/core/ComponentType.h"

#include <cxxabi.h>

#include <cstdlib>
#include <map>
#include <unordered_map>

#include "engine/core/Component.h"

namespace engine {

namespace {

struct Registry {
    std::vector<std::unique_ptr<ComponentTypeInfo>> types;
    std::map<std::string, ComponentTypeInfo*, std::less<>> byName;
    std::unordered_map<std::type_index, ComponentTypeInfo*> byType;
    // Per dynamic type: the most derived registered class and every callable method.
    struct Resolved {
        const ComponentTypeInfo* type = nullptr;
        std::map<std::string, const MethodInfo*, std::less<>> methods;
        // Classes that provided each method, to let a more derived class win.
        std::map<std::string, const ComponentTypeInfo*, std::less<>> providers;
    };
    std::unordered_map<std::type_index, Resolved> resolved;
};

Registry& Reg() {
    static Registry registry;
    return registry;
}

const Registry::Resolved& Resolve(const Component& component) {
    Registry& r = Reg();
    const std::type_index dynamicType = typeid(component);
    auto it = r.resolved.find(dynamicType);
    if (it != r.resolved.end()) return it->second;
    Registry::Resolved out;
    for (const auto& type : r.types) {
        if (!type->IsInstance(component)) continue;
        if (out.type == nullptr || type->DerivesFrom(*out.type)) out.type = type.get();
        for (const MethodInfo& m : type->OwnMethods()) {
            auto p = out.providers.find(m.name);
            if (p == out.providers.end() || type->DerivesFrom(*p->second)) {
                out.providers[m.name] = type.get();
                out.methods[m.name] = &m;
            }
        }
    }
    return r.resolved.emplace(dynamicType, std::move(out)).first->second;
}

}  // namespace

std::unique_ptr<Component> ComponentTypeInfo::Create() const {
    return m_factory ? m_factory() : nullptr;
}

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
    r.resolved.clear();
    return ref;
}

void ComponentRegistry::InvalidateCache() { Reg().resolved.clear(); }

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
    const auto& methods = Resolve(component).methods;
    auto it = methods.find(name);
    return it == methods.end() ? nullptr : it->second;
}

std::vector<const ComponentTypeInfo*> ComponentRegistry::All() {
    std::vector<const ComponentTypeInfo*> out;
    for (const auto& [name, type] : Reg().byName) out.push_back(type);
    return out;
}

std::string ComponentRegistry::TypeName(const Component& component) {
    const ComponentTypeInfo* type = FindByType(typeid(component));
    if (type != nullptr) return type->Name();
    int status = 0;
    char* demangled = abi::__cxa_demangle(typeid(component).name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : typeid(component).name();
    std::free(demangled);
    // Drop the namespace for readability: "engine::Transform" -> "Transform".
    const size_t colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

}  // namespace engine
