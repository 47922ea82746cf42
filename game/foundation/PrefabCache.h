#pragma once
// A pool of inactive instances of one prefab that its owner fills and grows by hand: Init makes
// the initial instances, CreateNewInstance one more; Get never grows the pool. T is SceneObject
// (the instance's root) or a component class (the instance root's component of that class, which
// the prefab's root must carry). The pool hands instances out inactive and takes them back as they
// are. Clear, also run when the pool is dropped, forgets the instances without destroying them.
// Warnings go straight to the platform log, unfiltered.
//
// Owners that read the settings from data register the two settings fields on a record or on
// themselves, e.g. .Field("m_Prefab", ...) and .Field("m_InitialCacheSize", ...).

#include <algorithm>
#include <deque>
#include <memory>
#include <string>
#include <type_traits>

#include "game/foundation/Engine.h"

namespace game {

template <class T>
class PrefabCache {
    static_assert(std::is_same_v<T, SceneObject> || std::is_base_of_v<Component, T>,
                  "PrefabCache<T>: T is SceneObject or a component class");

public:
    PrefabCache() = default;
    virtual ~PrefabCache() { Clear(); }
    PrefabCache(const PrefabCache&) = delete;
    PrefabCache& operator=(const PrefabCache&) = delete;

    // Calls CreateNewInstance m_InitialCacheSize times.
    void Init() {
        for (int i = 0; i < m_InitialCacheSize; ++i) CreateNewInstance();
    }

    // Makes one instance at the root of the active scene (creation steps as the prefab says),
    // deactivates it and appends it to the free list. Nothing without a prefab. A prefab whose root
    // lacks the component T is a data error: logged, and the instance is destroyed again.
    void CreateNewInstance() {
        if (m_Prefab == nullptr) return;
        SceneObject& instance = Instantiate(*m_Prefab);
        instance.SetActive(false);
        if constexpr (std::is_same_v<T, SceneObject>) {
            m_FreeObjects.emplace_back(instance);
        } else {
            T* component = instance.GetComponent<T>();
            if (component == nullptr) {
                PlatformLog::Error("PrefabCache::CreateNewInstance() ... the root of prefab '" + m_Prefab->Path() +
                                   "' has no component " + TypeLabel() + "; give the pool a prefab that carries one");
                DestroyImmediate(instance);
                return;
            }
            m_FreeObjects.emplace_back(*component);
        }
    }

    // The oldest free instance, removed from the list; null when none is free. Instances
    // destroyed while free are skipped.
    T* Get() {
        while (!m_FreeObjects.empty()) {
            T* instance = m_FreeObjects.front().Get();
            m_FreeObjects.pop_front();
            if (instance != nullptr) return instance;
        }
        return nullptr;
    }

    // Appends `inObject` to the free list; null or an instance already free is warned about and
    // ignored.
    void Return(T* inObject) {
        if (inObject == nullptr) {
            PlatformLog::Warning("You are trying return null object");
            return;
        }
        const bool alreadyFree = std::any_of(m_FreeObjects.begin(), m_FreeObjects.end(),
                                             [inObject](const Ref<T>& free) { return free.Get() == inObject; });
        if (alreadyFree) {
            PlatformLog::Warning("Object [" + Text(*inObject) + "] is already in Free list");
            return;
        }
        m_FreeObjects.emplace_back(*inObject);
    }

    // Forgets the prefab and the free instances (they are not destroyed).
    void Clear() {
        m_Prefab.reset();
        m_FreeObjects.clear();
    }

    int GetFreeNum() const { return static_cast<int>(m_FreeObjects.size()); }

    // Settings, set by the owner.
    std::shared_ptr<Prefab> m_Prefab;
    int m_InitialCacheSize = 0;
    // Free instances, oldest first.
    std::deque<Ref<T>> m_FreeObjects;

private:
    // "Name" for an object, "Name (Type)" for a component.
    static std::string Text(const T& object) {
        if constexpr (std::is_same_v<T, SceneObject>) {
            return object.Name();
        } else {
            return object.Name() + " (" + object.TypeName() + ")";
        }
    }
    static std::string TypeLabel() {
        if constexpr (std::is_same_v<T, SceneObject>) {
            return "SceneObject";
        } else if (const ComponentTypeInfo* info = ComponentRegistry::FindByType(typeid(T))) {
            return info->Name();
        } else {
            return typeid(T).name();
        }
    }
};

}  // namespace game
