/*
 * Keeps pools of ready-made agents and lends them out by agent type. InitPlayer and InitEnemies
 * build the pools, m_CacheDict lists the pools that serve each type, and m_HashTable remembers
 * which pool each lent instance came from. SpitOut adds an entry there and Swallow uses it to give
 * the instance back, so only objects obtained from SpitOut can be returned.
 */
#include "game/ai/AgentsCache2.h"

#include <algorithm>
#include <cmath>

#include "game/foundation/DeviceInfo.h"
#include "game/foundation/Log.h"

namespace game {

AgentsCache2::AgentsCache2() {
    m_HashTable.reserve(9);
    m_HashTable.max_load_factor(0.7f);
}

AgentsCache2::~AgentsCache2() = default;

// Later calls do nothing, so the player's pool and a lent player survive a new InitEnemies.
void AgentsCache2::InitPlayer() {
    if (m_PlayerCache != nullptr) return;
    m_PlayerCache = std::make_unique<ResourceCache>(m_PlayerResName, 1, 0);
    m_CacheDict[E_AgentType::Player] = {m_PlayerCache.get()};
}

// Replaces all enemy pools. Data is changed in place: on the strongest grade the caller's paths
// get the "_R" suffix.
void AgentsCache2::InitEnemies(int MaxEnemiesNum, std::vector<EnemyData>& Data) {
    // Auto (a grade not settled yet) is not a strong device.
    s_UsesRagdolls = DeviceInfo::PerformanceGrade() == DeviceInfo::Performance::UltraHigh;
    if (s_UsesRagdolls)
        for (EnemyData& entry : Data)
            for (std::string& path : entry.m_Prefabs) path += "_R";

    // Instances handed out by the pools being replaced can no longer be given back to them.
    for (auto it = m_HashTable.begin(); it != m_HashTable.end();)
        it = it->second.cache == m_PlayerCache.get() ? std::next(it) : m_HashTable.erase(it);
    // These lists hold bare pointers to the pools, so they go before m_Prefabs, which owns the
    // enemy pools, is cleared.
    for (auto it = m_CacheDict.begin(); it != m_CacheDict.end();)
        it = it->first == E_AgentType::Player ? std::next(it) : m_CacheDict.erase(it);
    m_Prefabs.clear();

    for (const EnemyData& entry : Data) {
        if (entry.m_Prefabs.empty()) {
            Log::Warning(E_LogGroup::Quill, "AgentsCache2::InitEnemies() ... Prefab(s) not defined for '" +
                                                std::string(NameOf(entry.m_Type)) + "'!");
            continue;
        }
        // The type's expected share is split evenly over its prefabs, and the 0.51 pushes it
        // upwards. With probability 0.5, 8 enemies and 2 prefabs: 0.5 * 8 / 2 + 0.51 = 2.51, so 3
        // instances each. A probability of 0 still gives 1.
        const float perPath = entry.m_MaxSpawnProb * static_cast<float>(MaxEnemiesNum) /
                                  static_cast<float>(entry.m_Prefabs.size()) +
                              0.51f;
        const int count = static_cast<int>(std::nearbyint(perPath));
        for (const std::string& path : entry.m_Prefabs) AddPrefab(path, count);
    }

    // Pools are made only once every entry is counted, because types may share a path: counts of 3
    // and 2 give one pool of 5.
    int total = 0;
    for (PrefabData& prefab : m_Prefabs) {
        prefab.m_Cache = std::make_unique<ResourceCache>(prefab.m_Name, prefab.m_Count, 0);
        total += prefab.m_Count;
    }

    for (const EnemyData& entry : Data) {
        // A type without prefabs still gets an empty list here, so SpitOut reports no free
        // instance for it instead of an invalid type.
        std::vector<ResourceCache*>& pools = m_CacheDict[entry.m_Type];
        for (const std::string& path : entry.m_Prefabs) {
            // Never null: the loop above added every path.
            ResourceCache* cache = FindPrefabData(path)->m_Cache.get();
            if (std::find(pools.begin(), pools.end(), cache) == pools.end()) pools.push_back(cache);
        }
    }

    Log::Info(E_LogGroup::Quill, "AgentsCache2::InitEnemies() ... Number of enemy prefabs (instance) : " +
                                     std::to_string(m_Prefabs.size()) + " (" + std::to_string(total) + ")");
}

SceneObject* AgentsCache2::SpitOut(E_AgentType Type) {
    const auto found = m_CacheDict.find(Type);
    if (found == m_CacheDict.end()) {
        Log::Warning(E_LogGroup::Quill,
                     "AgentsCache2::SpitOut() ... Type '" + std::string(NameOf(Type)) + "' is invalid!");
        return nullptr;
    }
    const std::vector<ResourceCache*>& pools = found->second;
    SceneObject* instance = nullptr;
    ResourceCache* source = nullptr;
    if (!pools.empty()) {
        const int count = static_cast<int>(pools.size());
        // A random first pool varies the prefabs; the others follow in a circle, so one free
        // instance anywhere is found. With 3 pools and start 2 the order is 2, 0, 1.
        const int start = Random::Range(0, count);
        for (int i = 0; i < count && instance == nullptr; ++i) {
            ResourceCache* cache = pools[static_cast<size_t>((start + i) % count)];
            if (cache->GetFreeNum() == 0) continue;  // an empty pool would warn
            instance = cache->Get();
            source = cache;
        }
    }
    if (instance == nullptr) {
        Log::Warning(E_LogGroup::Quill, "AgentsCache2::SpitOut() ... Free instance for '" +
                                            std::string(NameOf(Type)) + "' not found!");
        return nullptr;
    }
    // Assignment also overwrites a stale entry left by a destroyed object at the same address.
    m_HashTable[instance] = Handed{instance, source};
    return instance;
}

void AgentsCache2::Swallow(SceneObject* Obj) {
    if (Obj == nullptr) return;
    const auto found = m_HashTable.find(Obj);
    // The key is a bare address that a new object may reuse, so the stored reference must still
    // lead to this object.
    if (found == m_HashTable.end() || found->second.object.Get() != Obj) {
        if (found != m_HashTable.end()) m_HashTable.erase(found);  // a destroyed object's stale entry
        Log::Error(E_LogGroup::Quill,
                   "AgentsCache2::Swallow() ... Cache that created '" + Obj->Name() + "' not found!");
        return;
    }
    // Read before the erase, which invalidates the iterator. With the entry gone, a second Swallow
    // of the same object logs an error instead of returning it twice.
    ResourceCache* cache = found->second.cache;
    m_HashTable.erase(found);
    cache->Return(Obj);
}

int AgentsCache2::Available(E_AgentType Type) const {
    const auto found = m_CacheDict.find(Type);
    if (found == m_CacheDict.end()) return 0;
    int free = 0;
    // A pool shared by several types counts in full for each, so the results for different types
    // can't be added up.
    for (const ResourceCache* cache : found->second) free += cache->GetFreeNum();
    return free;
}

bool AgentsCache2::HasPools(E_AgentType Type) const {
    const auto found = m_CacheDict.find(Type);
    return found != m_CacheDict.end() && !found->second.empty();
}

void AgentsCache2::AddPrefab(const std::string& ResName, int Count) {
    if (PrefabData* prefab = FindPrefabData(ResName)) {
        prefab->m_Count += Count;
        return;
    }
    PrefabData prefab;
    prefab.m_Name = ResName;
    prefab.m_Count = Count;
    m_Prefabs.push_back(std::move(prefab));
}

// The pointer refers into m_Prefabs and is valid only until the next prefab is added or the list
// is cleared.
AgentsCache2::PrefabData* AgentsCache2::FindPrefabData(const std::string& ResName) {
    for (PrefabData& prefab : m_Prefabs)
        if (prefab.m_Name == ResName) return &prefab;
    return nullptr;
}

const AgentsCache2::PrefabData* AgentsCache2::FindPrefab(const std::string& ResName) const {
    return const_cast<AgentsCache2*>(this)->FindPrefabData(ResName);
}

}  // namespace game
