#pragma once
// Ref<T>: a weak, generation-checked handle to a scene object or component. It reads as null once
// its target is destroyed; `->` and `*` on a null Ref throw NullReference. T may be a class derived
// from Object or an interface implemented by a component (resolved with dynamic_cast).

#include <cstddef>
#include <functional>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

class NullReference : public std::runtime_error {
public:
    explicit NullReference(const std::string& what) : std::runtime_error(what) {}
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { Assign(target); }
    Ref(T& target) { Assign(&target); }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) {
        Assign(static_cast<T*>(other.Get()));
    }

    T* Get() const {
        Object* object = Object::Resolve(m_index, m_generation);
        if (object == nullptr) return nullptr;
        if constexpr (std::is_base_of_v<Object, T>) {
            return static_cast<T*>(object);
        } else {
            return dynamic_cast<T*>(object);
        }
    }
    T& operator*() const { return *Checked(); }
    T* operator->() const { return Checked(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool IsNull() const { return Get() == nullptr; }
    void Reset() { m_index = 0, m_generation = 0; }

    // Another view of the same target (dynamic_cast); null when the target is not a U.
    template <class U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(Get()));
    }

    // Identity of the slot, whether the target lives or not.
    bool SameTarget(const Ref& other) const {
        return m_index == other.m_index && m_generation == other.m_generation;
    }
    // Two refs are equal when they resolve to the same live object or are both null.
    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

    uint32_t Index() const { return m_index; }
    uint32_t Generation() const { return m_generation; }

private:
    void Assign(T* target) {
        if (target == nullptr) return;
        const Object* object;
        if constexpr (std::is_base_of_v<Object, T>) {
            object = static_cast<const Object*>(target);
        } else {
            object = dynamic_cast<const Object*>(target);
        }
        if (object == nullptr) return;
        m_index = object->HandleIndex();
        m_generation = object->HandleGeneration();
    }
    T* Checked() const {
        T* target = Get();
        if (target == nullptr) throw NullReference("the referenced object is null or was destroyed");
        return target;
    }

    uint32_t m_index = 0;
    uint32_t m_generation = 0;  // 0: null
};

}  // namespace engine

template <class T>
struct std::hash<engine::Ref<T>> {
    size_t operator()(const engine::Ref<T>& r) const noexcept {
        return std::hash<uint64_t>()((uint64_t(r.Index()) << 32) | r.Generation());
    }
};
