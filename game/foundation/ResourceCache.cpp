/*
 * Hands out pre-made instances of a prefab from a free list and takes them back, so that most of
 * the instancing cost falls in AllocateObjects. The constructors all pass through Construct, which
 * sets the growth step and makes the first batch. Get takes from the front of the list and Return
 * adds at the back, so instances are used in rotation.
 */
#include "game/foundation/ResourceCache.h"

#include <algorithm>

#include "game/foundation/DebugUtils.h"

namespace game {

ResourceCache::ResourceCache(std::string ResourceName, int InitSize)
    : ResourceCache(std::move(ResourceName), InitSize, InitSize) {}

ResourceCache::ResourceCache(std::string ResourceName, int InitSize, int SizeIncrement)
    : m_ResourceName(std::move(ResourceName)) {
    Construct(InitSize, SizeIncrement);
}

ResourceCache::ResourceCache(std::shared_ptr<Prefab> Resource, int InitSize)
    : ResourceCache(std::move(Resource), InitSize, InitSize) {}

// The name is read from m_Resource, not from the moved-from parameter; this relies on m_Resource
// being declared before m_ResourceName in the class, since members initialise in declaration
// order.
ResourceCache::ResourceCache(std::shared_ptr<Prefab> Resource, int InitSize, int SizeIncrement)
    : m_Resource(std::move(Resource)), m_ResourceName(m_Resource != nullptr ? m_Resource->Name() : std::string()) {
    Construct(InitSize, SizeIncrement);
}

void ResourceCache::Construct(int InitSize, int SizeIncrement) {
    DebugUtils::Assert(SizeIncrement > 0 || InitSize > 0);
    m_CacheSize = 0;
    // A negative step becomes 0 after the assertion has seen the raw values: sizes 5 and -1 give
    // five instances and no growth.
    m_CacheSizeIncrement = std::max(0, SizeIncrement);
    // Runs during construction, so this class's AllocateObjects is called here even if a derived
    // class overrides it.
    if (InitSize > 0) AllocateObjects(InitSize);
}

void ResourceCache::AllocateObjects(int Num) {
    if (m_Resource == nullptr && !m_ResourceName.empty()) m_Resource = Resources::Load<Prefab>(m_ResourceName);
    if (m_Resource == nullptr) {
        PlatformLog::Warning("ResourceCache::AllocateObjects() ... Resource '" + m_ResourceName + "' not loaded!");
        return;
    }
    for (int i = 0; i < Num; ++i) {
        SceneObject& instance = Instantiate(*m_Resource);
        instance.SetActive(false);
        instance.SetName(instance.Name() + std::to_string(m_CacheSize));
        ++m_CacheSize;
        m_FreeObjects.emplace_back(instance);
    }
}

SceneObject* ResourceCache::Get() {
    // Instances destroyed while free (by a scene change the owner outlived) cannot be handed out.
    while (!m_FreeObjects.empty() && m_FreeObjects.front() == nullptr) m_FreeObjects.pop_front();
    if (m_FreeObjects.empty()) {
        if (m_CacheSizeIncrement == 0) {
            PlatformLog::Warning("ResourceCache::Get() ... Cache for '" + m_ResourceName +
                                 "' is empty and set as non-resize-able!");
            return nullptr;
        }
        AllocateObjects(m_CacheSizeIncrement);
    }
    // Still empty after growing means that the prefab did not load.
    if (m_FreeObjects.empty()) return nullptr;
    SceneObject* instance = m_FreeObjects.front().Get();
    m_FreeObjects.pop_front();
    return instance;
}

void ResourceCache::Return(SceneObject* Obj) {
    if (Obj == nullptr) {
        PlatformLog::Warning("ResourceCache::Return() ... Given object is 'null'!");
        return;
    }
    // Scans the whole free list, so the cost grows with its length. Without it, an object returned
    // twice would be handed to two users.
    const bool alreadyFree = std::any_of(m_FreeObjects.begin(), m_FreeObjects.end(),
                                         [Obj](const Ref<SceneObject>& free) { return free.Get() == Obj; });
    if (alreadyFree) {
        PlatformLog::Warning("ResourceCache::Return() ... Given object '" + Obj->Name() +
                             "' is already in 'free' list!");
        return;
    }
    m_FreeObjects.emplace_back(*Obj);
}

}  // namespace game
