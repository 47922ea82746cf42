#pragma once
// The table of component classes. Each class registers once, in its .cpp, with one line per method
// that may be called by name (messages, delayed calls, level-script actions):
//
//   static const auto s_type = engine::ComponentType<Door>("Door")
//       .Method("Open", &Door::Open)
//       .Method("SetLocked", &Door::SetLocked);
//
// A method takes no argument or one argument of any type. Looking a name up on a component finds the
// method of its most derived registered class that has one; a name no class of the component has is
// reported by the caller, never undefined.
//
// Data fields (what scene and prefab files set, and what cloning copies) register the same way, one
// line per field; the member's C++ type picks its JSON form (engine/data/ValueType.h):
//
//   static const auto s_type = engine::ComponentType<Door>("Door")
//       .Field("m_Speed", &Door::m_Speed)
//       .Field("m_Target", &Door::m_Target)
//       .Method("Open", &Door::Open);
//
// A class has the fields of its registered base classes too; a field of a derived class hides a base
// field of the same name.

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/core/MethodArgument.h"
#include "engine/data/ValueType.h"

namespace engine {

class Component;

// The argument given to a method by name does not fit its parameter.
class MethodArgumentError : public std::runtime_error {
public:
    explicit MethodArgumentError(const std::string& what) : std::runtime_error(what) {}
};

// A method name callable by name, interned: every distinct name that some class registers gets its
// own number (from 1), so that a call by name looks the name up once and each class by number.
using MethodId = uint32_t;
constexpr MethodId kNoMethodId = 0;  // a name no class registers

struct MethodInfo {
    std::string name;
    MethodId id = kNoMethodId;
    std::type_index argumentType = typeid(void);  // typeid(void): the method takes no argument
    // Calls the method. A method without parameter ignores the argument; one with a parameter
    // converts the argument as MethodArgument.h says and throws MethodArgumentError when it is
    // empty or does not convert.
    std::function<void(Component&, const std::any&)> invoke;

    bool TakesArgument() const { return argumentType != typeid(void); }
};

class ComponentTypeInfo {
public:
    const std::string& Name() const { return m_name; }
    std::type_index Type() const { return m_type; }
    // Abstract classes and classes without a default constructor cannot be created from data.
    bool CanCreate() const { return static_cast<bool>(m_factory); }
    std::unique_ptr<Component> Create() const;
    const std::vector<MethodInfo>& OwnMethods() const { return m_methods; }
    // Fields registered on this class itself (not its bases), in registration order.
    const std::vector<FieldInfo>& OwnFields() const { return m_fields; }
    bool IsInstance(const Component& component) const { return m_isInstance(component); }
    // True when this class is `base` or is derived from it.
    bool DerivesFrom(const ComponentTypeInfo& base) const;

private:
    template <class C>
    friend class ComponentType;
    friend class ComponentRegistry;

    std::string m_name;
    std::type_index m_type = typeid(void);
    std::function<std::unique_ptr<Component>()> m_factory;
    std::vector<MethodInfo> m_methods;
    std::vector<FieldInfo> m_fields;
    bool (*m_isInstance)(const Component&) = nullptr;
    void (*m_throwNull)() = nullptr;             // throws a null pointer of this class
    bool (*m_catches)(void (*)()) = nullptr;     // whether a thrown class pointer converts to this one
};

class ComponentRegistry {
public:
    static const ComponentTypeInfo* FindByName(std::string_view name);
    static const ComponentTypeInfo* FindByType(std::type_index type);
    // The registered class of the component's dynamic type, or null when it has none.
    static const ComponentTypeInfo* Of(const Component& component);
    // The method of that name on the component's class or its registered base classes; null if none.
    static const MethodInfo* FindMethod(const Component& component, std::string_view name);
    static const MethodInfo* FindMethod(const Component& component, MethodId id);
    // The number of a method name; kNoMethodId when no class registers a method of that name.
    static MethodId FindMethodId(std::string_view name);
    // The text of an interned name (stays valid for the whole run); empty for kNoMethodId.
    static std::string_view MethodName(MethodId id);
    static std::vector<const ComponentTypeInfo*> All();
    // Every field of the class and its registered base classes, base classes first.
    static std::vector<const FieldInfo*> Fields(const ComponentTypeInfo& type);
    // The field of that name on the class or its registered base classes; null if none.
    static const FieldInfo* FindField(const ComponentTypeInfo& type, std::string_view name);

    // A class name for messages: the registered name, else the demangled C++ name.
    static std::string TypeName(const Component& component);

private:
    template <class C>
    friend class ComponentType;
    static ComponentTypeInfo& Register(std::unique_ptr<ComponentTypeInfo> info);
    static void InvalidateCache();
    static MethodId InternMethodName(std::string_view name);
};

template <class C>
class ComponentType {
public:
    explicit ComponentType(std::string name) {
        static_assert(std::is_base_of_v<Component, C>, "ComponentType<C>: C must be a Component");
        auto info = std::make_unique<ComponentTypeInfo>();
        info->m_name = std::move(name);
        info->m_type = typeid(C);
        if constexpr (std::is_default_constructible_v<C> && !std::is_abstract_v<C>) {
            info->m_factory = [] { return std::unique_ptr<Component>(new C()); };
        }
        info->m_isInstance = [](const Component& c) { return dynamic_cast<const C*>(&c) != nullptr; };
        info->m_throwNull = [] { throw static_cast<C*>(nullptr); };
        info->m_catches = [](void (*thrower)()) {
            try {
                thrower();
            } catch (C*) {
                return true;
            } catch (...) {
            }
            return false;
        };
        m_info = &ComponentRegistry::Register(std::move(info));
        RegisterArgumentClass<C>();
    }

    template <class R>
    ComponentType& Method(std::string name, R (C::*method)()) {
        return Add(std::move(name), typeid(void), [method](Component& c, const std::any&) {
            (static_cast<C&>(c).*method)();
        });
    }
    template <class R>
    ComponentType& Method(std::string name, R (C::*method)() const) {
        return Add(std::move(name), typeid(void), [method](Component& c, const std::any&) {
            (static_cast<const C&>(c).*method)();
        });
    }
    template <class R, class A>
    ComponentType& Method(std::string name, R (C::*method)(A)) {
        using Arg = std::remove_cvref_t<A>;
        std::string label = name;
        return Add(std::move(name), typeid(Arg), [method, label](Component& c, const std::any& arg) {
            (static_cast<C&>(c).*method)(ArgumentAs<Arg>(arg, label));
        });
    }

    // A data field. T B::* accepts members C inherits from a base B.
    template <class T, class B>
    ComponentType& Field(std::string name, T B::*member) {
        static_assert(std::is_base_of_v<B, C>, "ComponentType<C>::Field: the member must belong to C or a base");
        static_assert(!std::is_function_v<T>, "ComponentType<C>::Field: takes a data member; use Method()");
        m_info->m_fields.push_back({std::move(name), &ValueTypeOf<T>(), [member](void* owner) -> void* {
                                        return &(static_cast<C*>(static_cast<Component*>(owner))->*member);
                                    }});
        ComponentRegistry::InvalidateCache();
        return *this;
    }

    const ComponentTypeInfo& Info() const { return *m_info; }

private:
    template <class Arg>
    static Arg ArgumentAs(const std::any& arg, const std::string& method) {
        if (const Arg* value = std::any_cast<Arg>(&arg)) return *value;
        if (std::optional<Arg> converted = ConvertArgument<Arg>(arg)) return std::move(*converted);
        throw MethodArgumentError("method '" + method + "' needs an argument of type " +
                                  typeid(Arg).name() +
                                  (arg.has_value() ? std::string(", got ") + arg.type().name() : ", got none"));
    }
    ComponentType& Add(std::string name, std::type_index arg,
                       std::function<void(Component&, const std::any&)> invoke) {
        const MethodId id = ComponentRegistry::InternMethodName(name);
        m_info->m_methods.push_back({std::move(name), id, arg, std::move(invoke)});
        ComponentRegistry::InvalidateCache();
        return *this;
    }

    ComponentTypeInfo* m_info;
};

}  // namespace engine
