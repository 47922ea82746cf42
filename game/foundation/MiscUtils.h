#pragma once
// Generic list and value helpers. Every random draw comes from the shared engine::Random source,
// so a seeded source gives the same order on every run.

#include <any>
#include <cassert>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "game/foundation/Engine.h"

namespace game {

class MiscUtils {
public:
    // Shuffles in place into a uniformly random order: for i from the last index down to 1, swaps
    // element i with element j, j drawn uniformly from 0..i. Lists of 0 or 1 elements draw nothing.
    template <class T>
    static void Shuffle(std::vector<T>& Array) {
        for (int i = static_cast<int>(Array.size()) - 1; i >= 1; --i) {
            const int j = Random::Range(0, i + 1);
            if (j != i) std::swap(Array[i], Array[j]);
        }
    }

    // A uniformly random element; T{} for an empty list.
    template <class T>
    static T RandomValue(const std::vector<T>& Values) {
        if (Values.empty()) return T{};
        return Values[Random::Range(0, static_cast<int>(Values.size()))];
    }

    // A uniformly random value of an enumeration whose values run 0..count-1 (count >= 1).
    template <class E>
    static E RandomEnum(int count) {
        static_assert(std::is_enum_v<E>);
        assert(count >= 1);
        return static_cast<E>(Random::Range(0, count));
    }
    // The same for an enumeration whose last enumerator `Count` follows its values 0..Count-1.
    template <class E>
        requires requires { E::Count; }
    static E RandomEnum() {
        return RandomEnum<E>(static_cast<int>(E::Count));
    }

    template <class T>
    static void Swap(T& A, T& B) {
        std::swap(A, B);
    }

    // Leaves A <= B: swaps them when B < A.
    template <class T>
    static void Sort(T& A, T& B) {
        if (B < A) Swap(A, B);
    }
    // `Cmp(a, b)` is > 0 when a compares greater than b (negative, zero, positive like strcmp).
    template <class T, class Comparison>
    static void Sort(T& A, T& B, Comparison Cmp) {
        if (Cmp(A, B) > 0) Swap(A, B);
    }
    // Leaves A <= B <= C.
    template <class T>
    static void Sort(T& A, T& B, T& C) {
        Sort(A, B);
        Sort(A, C);
        Sort(B, C);
    }
    template <class T, class Comparison>
    static void Sort(T& A, T& B, T& C, Comparison Cmp) {
        Sort(A, B, Cmp);
        Sort(A, C, Cmp);
        Sort(B, C, Cmp);
    }

    // A new T from its default constructor; null for scene objects and components (the engine
    // makes those) and for types without a default constructor.
    template <class T>
    static std::unique_ptr<T> Create() {
        if constexpr (std::is_base_of_v<Object, T> || !std::is_default_constructible_v<T> ||
                      std::is_abstract_v<T>) {
            return nullptr;
        } else {
            return std::make_unique<T>();
        }
    }

    // Values copy deeply already (strings, containers, aggregates), so a deep copy of a value is
    // its copy. Types that own others through pointers deep-copy through these overloads: a new
    // object copied from the pointee, null for null.
    template <class T>
    static T DeepCopy(const T& Obj) {
        return Obj;
    }
    template <class T>
    static std::unique_ptr<T> DeepCopy(const std::unique_ptr<T>& Obj) {
        return Obj == nullptr ? nullptr : std::make_unique<T>(*Obj);
    }
    template <class T>
    static std::shared_ptr<T> DeepCopy(const std::shared_ptr<T>& Obj) {
        return Obj == nullptr ? nullptr : std::make_shared<T>(*Obj);
    }
    template <class T>
    static std::vector<T> DeepCopy(const std::vector<T>& Obj) {
        std::vector<T> copy;
        copy.reserve(Obj.size());
        for (const T& element : Obj) copy.push_back(DeepCopy(element));
        return copy;
    }

    // The registered component classes that derive from `Base`: `Base` itself only when
    // `IncludeBase` (then first), classes that cannot be created (abstract, or no default
    // constructor) only when `IncludeAbstract`; in registration order. Empty for no `Base`.
    static std::vector<const ComponentTypeInfo*> GetSubClasses(const ComponentTypeInfo* Base, bool IncludeBase,
                                                               bool IncludeAbstract);
};

// Typed views of untyped lists.
class ArrayListExtensions {
public:
    // The elements in order as T; an element of another type throws std::bad_any_cast.
    template <class T>
    static std::vector<T> ToList(const std::vector<std::any>& arrayList) {
        std::vector<T> list;
        list.reserve(arrayList.size());
        for (const std::any& element : arrayList) list.push_back(std::any_cast<T>(element));
        return list;
    }
};

}  // namespace game
