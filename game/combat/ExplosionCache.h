#pragma once
// The mission's pools of explosions, one per explosion template the level lists (and one for the
// water explosion when the level gives it). Init builds them when the mission starts; Get hands out
// an explosion placed and switched on, growing an empty pool by one instance (with a warning);
// Return resets an explosion and puts it back; Reset returns every running one (a checkpoint
// restart); Clear forgets every pool (the mission's end). Messages begin with "ExplosionCache: ".
//
// Level data, on the mission: "ExplosionCache": {"Definition": [{"m_Prefab": {"resource":
// "Weapons/Explosions/VomitRed"}, "m_InitialCacheSize": 3}], "WaterExplosion": {...}}.

#include <map>
#include <memory>
#include <vector>

#include "game/combat/Explosion.h"
#include "game/foundation/Engine.h"
#include "game/foundation/PrefabCache.h"

namespace game {

class ExplosionCache {
public:
    // The pool of one template.
    class ExplosionPrefabCache : public PrefabCache<Explosion> {};

    // What the level lists for one pool.
    struct PoolDefinition {
        std::shared_ptr<Prefab> m_Prefab;
        int m_InitialCacheSize = 0;
    };

    ExplosionCache() = default;
    ExplosionCache(const ExplosionCache&) = delete;
    ExplosionCache& operator=(const ExplosionCache&) = delete;

    void Init();
    // An active explosion of the template at `position`, its blocking test exempting the given
    // nodes; null (logged) for a template with no pool, or when no instance can be made.
    Explosion* Get(const std::shared_ptr<Prefab>& inTemplate, Vector3 position, Quaternion rotation,
                   std::vector<Ref<Transform>> noBlocking);
    Explosion* Get(const std::shared_ptr<Prefab>& inTemplate, Vector3 position, Quaternion rotation, Transform* noBlocking);
    Explosion* Get(const std::shared_ptr<Prefab>& inTemplate, Vector3 position, Quaternion rotation);
    Explosion* GetWaterExplosion(Vector3 position, Quaternion rotation);
    void Return(Explosion* explosion);
    void Reset();
    void Clear();

    bool Initialised() const { return m_Initialised; }
    // Free instances in the template's pool; -1 for a template without one.
    int FreeCount(const std::shared_ptr<Prefab>& inTemplate) const;

    // ----- Given with the level -----
    PoolDefinition WaterExplosion;
    std::vector<PoolDefinition> Definition;

private:
    void AddPool(const PoolDefinition& definition);

    std::map<const Prefab*, std::unique_ptr<ExplosionPrefabCache>> _Cache;
    bool m_Initialised = false;
};

}  // namespace game
