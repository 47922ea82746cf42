#pragma once
// One pool of a hit particle effect: instances of a template made up front, played at a point and
// facing, and taken back once their particles have died out. The pool only grows, two instances
// at a time when it runs dry; instances are never destroyed during the level.

#include <memory>
#include <vector>

#include "game/foundation/Engine.h"
#include "game/foundation/Queue.h"

namespace engine {
class ParticleSystem;
}

namespace game {

// One instance of the pool's template.
struct CacheData {
    Ref<SceneObject> Object;                            // none: nothing was free
    std::vector<Ref<engine::ParticleSystem>> Emitters;  // on the instance and its children, gathered once
    Ref<Transform> Trans;                               // the instance's transform
};

class CombatEffect {
public:
    // Instances made when a request finds no free instance.
    static constexpr int kGrowth = 2;

    // Set in the level's scene; none: the pool stays empty and plays nothing.
    std::shared_ptr<Prefab> Template;

    Queue<CacheData> Cache;        // free instances, inactive, oldest first
    std::vector<CacheData> InUse;  // instances playing, or given back by Return
    Quaternion Temp;               // scratch for the facing

    // Makes `count` inactive instances of the template at the root of the active scene; nothing
    // without a template.
    void Init(int count);
    // Takes a free instance (growing the pool first when none is free), activates it at `pos`
    // turned to look along `dir` and starts its particles; it returns to the pool when they are
    // done. Nothing when the pool has no template.
    void Play(Vector3 pos, Vector3 dir);
    // Takes a free instance in the same way but leaves it inactive and untracked: the caller places
    // and starts it and hands it back with Return. An empty CacheData (Object none) when the pool
    // has no template.
    CacheData Get();
    // Tracks `c` as playing, so that Recycle takes it back once its particles are done.
    void Return(CacheData c);
    // Gives every tracked instance whose particles are all done back to the free queue: detached
    // from any parent and deactivated. Instances destroyed meanwhile are dropped.
    void Recycle();
    // Forgets every instance (they go with their scene).
    void Drop();

    // Instances made so far.
    int Size() const { return m_Made; }

private:
    CacheData Take();
    int m_Made = 0;
};

}  // namespace game
