#pragma once
// How an argument given to a method by name reaches its parameter when the types differ. Exact
// types pass as they are (ComponentType); beyond that an argument converts as a C++ caller would
// expect:
//   - a pointer or Ref to a class converts to a pointer or Ref to any of its public base classes
//     or interfaces ("Activate" with a SpawnPointEnemy reaches Activate(SpawnPoint*)); a null
//     pointer of a related class passes as null;
//   - a number widens: a narrower integer to a wider one of the same signedness, an unsigned one
//     to a wider signed one, any integer to float or double, float to double.
// Anything else (a narrowing number, bool, unrelated classes) does not convert and stays the
// caller's error.
//
// Every registered component class is known as an argument class; a plain class passed by
// pointer registers itself once with RegisterArgumentClass<C>().

#include <any>
#include <cstdint>
#include <optional>
#include <type_traits>
#include <typeindex>

#include "engine/core/Ref.h"

namespace engine {

namespace detail {

struct ArgumentClass {
    void* (*pointer)(const std::any&);  // the held C* or Ref<C> as a C*, type-erased
    void (*throwAs)(void*);             // throws that pointer as a C*
};

void AddArgumentClass(std::type_index held, ArgumentClass entry);
const ArgumentClass* FindArgumentClass(std::type_index held);

template <class>
struct RefTarget {
    using type = void;
};
template <class T>
struct RefTarget<Ref<T>> {
    using type = T;
};

// A held C* (or Ref<C>) as a T*, when C is T or derives from it publicly. `matched` tells a
// converted null from no conversion.
template <class T>
T* CastArgumentPointer(const std::any& arg, bool& matched) {
    matched = false;
    const ArgumentClass* entry = FindArgumentClass(arg.type());
    if (entry == nullptr) return nullptr;
    try {
        entry->throwAs(entry->pointer(arg));
    } catch (T* base) {
        matched = true;
        return base;
    } catch (...) {
    }
    return nullptr;
}

template <class From, class To>
constexpr bool Widens() {
    if constexpr (std::is_same_v<From, bool> || std::is_same_v<To, bool> || !std::is_arithmetic_v<From> ||
                  !std::is_arithmetic_v<To>) {
        return false;
    } else if constexpr (std::is_floating_point_v<To>) {
        return std::is_integral_v<From> || sizeof(From) <= sizeof(To);
    } else if constexpr (std::is_floating_point_v<From>) {
        return false;
    } else if constexpr (std::is_signed_v<From> == std::is_signed_v<To>) {
        return sizeof(From) <= sizeof(To);
    } else {
        return std::is_unsigned_v<From> && sizeof(From) < sizeof(To);
    }
}

template <class To, class... From>
std::optional<To> WidenNumber(const std::any& arg) {
    std::optional<To> out;
    const auto tryOne = [&]<class F>(F*) {
        if constexpr (Widens<F, To>()) {
            if (!out && arg.type() == typeid(F)) out = static_cast<To>(*std::any_cast<F>(&arg));
        }
    };
    (tryOne(static_cast<From*>(nullptr)), ...);
    return out;
}

}  // namespace detail

// Makes pointers and Refs of C convertible to C's bases when passed by name.
template <class C>
void RegisterArgumentClass() {
    static_assert(std::is_class_v<C>, "RegisterArgumentClass<C>: C must be a class");
    const auto thrower = [](void* p) { throw static_cast<C*>(p); };
    detail::AddArgumentClass(typeid(C*), {[](const std::any& arg) -> void* {
                                               return const_cast<std::remove_cv_t<C>*>(*std::any_cast<C*>(&arg));
                                           },
                                           thrower});
    if constexpr (std::is_base_of_v<Object, C>) {
        detail::AddArgumentClass(typeid(Ref<C>), {[](const std::any& arg) -> void* {
                                                      return std::any_cast<Ref<C>>(&arg)->Get();
                                                  },
                                                  thrower});
    }
}

// The argument converted to Arg, or nothing when it does not convert (exact types are the
// caller's first check).
template <class Arg>
std::optional<Arg> ConvertArgument(const std::any& arg) {
    if (!arg.has_value()) return std::nullopt;
    if constexpr (std::is_pointer_v<Arg> && std::is_class_v<std::remove_pointer_t<Arg>>) {
        bool matched = false;
        Arg converted = detail::CastArgumentPointer<std::remove_pointer_t<Arg>>(arg, matched);
        if (matched) return converted;
    } else if constexpr (!std::is_void_v<typename detail::RefTarget<Arg>::type>) {
        using T = typename detail::RefTarget<Arg>::type;
        bool matched = false;
        T* converted = detail::CastArgumentPointer<T>(arg, matched);
        if (matched) return Arg(converted);
    } else if constexpr (std::is_arithmetic_v<Arg> && !std::is_same_v<Arg, bool>) {
        return detail::WidenNumber<Arg, char, signed char, unsigned char, short, unsigned short, int, unsigned,
                                   long, unsigned long, long long, unsigned long long, float, double>(arg);
    }
    return std::nullopt;
}

}  // namespace engine
