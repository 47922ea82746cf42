#pragma once
// A pool of inactive instances of one prefab, loaded by resource path or given directly. Instances
// are made in steps of the growth increment when a request finds the pool empty (never one by one,
// so growth is rare), and are renamed with a serial number that runs 0, 1, 2, ... over the pool's
// life. The pool hands instances out inactive and takes them back as they are: the owner activates
// an instance when it takes it and deactivates it before returning it. Dropping the pool forgets
// the instances without destroying them (the scene change does). Warnings go straight to the
// platform log, unfiltered.

#include <deque>
#include <memory>
#include <string>

#include "game/foundation/Engine.h"

namespace game {

class ResourceCache {
public:
    // A pool of the prefab at `ResourceName` (a path inside data/Resources, no suffix) whose growth
    // step equals `InitSize`.
    ResourceCache(std::string ResourceName, int InitSize);
    // Makes `InitSize` instances at once when it is > 0 (loading the prefab then); otherwise the
    // prefab loads on the first Get. `SizeIncrement` < 0 counts as 0 (never grows). At least one of
    // the two must be > 0: DebugUtils::Assert throws otherwise.
    ResourceCache(std::string ResourceName, int InitSize, int SizeIncrement);
    // A pool of `Resource` (may be null: the pool then stays empty); named after the prefab's root.
    ResourceCache(std::shared_ptr<Prefab> Resource, int InitSize);
    ResourceCache(std::shared_ptr<Prefab> Resource, int InitSize, int SizeIncrement);
    virtual ~ResourceCache() = default;
    ResourceCache(const ResourceCache&) = delete;
    ResourceCache& operator=(const ResourceCache&) = delete;

    // The oldest free instance, still inactive, removed from the free list; the pool grows by the
    // increment first when nothing is free. Null (warned) when the pool is empty and may not grow,
    // or when the prefab does not load. Instances destroyed while free are skipped.
    virtual SceneObject* Get();
    // Appends `Obj` to the free list. Null or an object already free is warned about and ignored.
    // Nothing checks that the object came from this pool.
    virtual void Return(SceneObject* Obj);

    int GetFreeNum() const { return static_cast<int>(m_FreeObjects.size()); }
    int GetUsedNum() const { return m_CacheSize - GetFreeNum(); }
    bool IsResizeable() const { return m_CacheSizeIncrement > 0; }
    const std::shared_ptr<Prefab>& GetResource() const { return m_Resource; }
    const std::string& GetResourceName() const { return m_ResourceName; }

    // Makes `Num` inactive instances at the root of the active scene, named as Instantiate names
    // them followed by the serial number ("Zombie(Clone)7"). Each is made as the prefab says (so an
    // active prefab's components run Awake and OnEnable) and then deactivated (OnDisable); its
    // children keep their own active flags, so activating the instance restores the prefab's
    // state. Loads the prefab first when needed; when it does not load, warns and makes none (the
    // next call tries again).
    virtual void AllocateObjects(int Num);

protected:
    int m_CacheSize = 0;           // instances made so far, and the serial number of the next one
    int m_CacheSizeIncrement = 0;  // instances made when a Get finds the pool empty; 0: never grows
    std::deque<Ref<SceneObject>> m_FreeObjects;  // oldest first
    std::shared_ptr<Prefab> m_Resource;          // null until loaded
    std::string m_ResourceName;                  // resource path, or the given prefab's root name

private:
    void Construct(int InitSize, int SizeIncrement);
};

}  // namespace game
