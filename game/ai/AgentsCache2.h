#pragma once
// The level's pool of agent objects, owned by the mission: one instance of the player's template
// and, for every zombie kind of the mission, a fixed number of instances of each of its model
// variants (templates by resource path). Nothing is made or destroyed once the pools exist; the
// pools never grow. A request for a kind takes a free instance from one of its variants, starting
// at a random variant; an instance stays recorded with the pool that made it until it is given
// back. Messages go to the log group Quill.

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "game/ai/E_AgentType.h"
#include "game/foundation/Engine.h"
#include "game/foundation/ResourceCache.h"

namespace game {

class AgentsCache2 {
public:
    // One zombie kind of the mission.
    struct EnemyData {
        E_AgentType m_Type = E_AgentType::None;
        float m_MaxSpawnProb = 0.f;          // normalised share of the mission's enemies, 0..1
        std::vector<std::string> m_Prefabs;  // resource paths of the kind's model variants
    };

    // A distinct template path and how many instances of it are pooled.
    struct PrefabData {
        std::string m_Name;
        int m_Count = 0;
        std::unique_ptr<ResourceCache> m_Cache;  // null until the pools are made
    };

    AgentsCache2();
    ~AgentsCache2();
    AgentsCache2(const AgentsCache2&) = delete;
    AgentsCache2& operator=(const AgentsCache2&) = delete;

    // The player's pool of one instance of m_PlayerResName; nothing when it exists already.
    void InitPlayer();
    // Makes the zombie pools. Per entry and variant, round(share x MaxEnemiesNum / variants +
    // 0.51) instances (halves to even), so every listed variant has at least one; a path listed
    // more than once (by several kinds, or twice by one) is pooled once with the summed count. On
    // devices of grade UltraHigh every path gets "_R" (the ragdoll variant), in the entries too.
    // A kind listed twice draws from the pools of both entries. Earlier zombie pools are dropped.
    void InitEnemies(int MaxEnemiesNum, std::vector<EnemyData>& Data);
    // A free instance of the kind (still inactive), or null with a warning.
    SceneObject* SpitOut(E_AgentType Type);
    // Gives an instance back to the pool that made it; another object is logged and left alone.
    void Swallow(SceneObject* Obj);

    // Free instances of the kind over all its variants.
    int Available(E_AgentType Type) const;
    // The kind has at least one variant pool (free or not).
    bool HasPools(E_AgentType Type) const;
    // The pooled paths with their counts, in the order they were first listed.
    const std::vector<PrefabData>& Prefabs() const { return m_Prefabs; }
    // Null when the path is not pooled.
    const PrefabData* FindPrefab(const std::string& ResName) const;

    static bool UsesRagdolls() { return s_UsesRagdolls; }
    static void SetUsesRagdolls(bool uses) { s_UsesRagdolls = uses; }

    const std::string m_PlayerResName = "Player/PlayerFPV";

private:
    struct Handed {
        Ref<SceneObject> object;
        ResourceCache* cache = nullptr;
    };

    void AddPrefab(const std::string& ResName, int Count);
    PrefabData* FindPrefabData(const std::string& ResName);

    std::unique_ptr<ResourceCache> m_PlayerCache;
    std::map<E_AgentType, std::vector<ResourceCache*>> m_CacheDict;
    std::unordered_map<const SceneObject*, Handed> m_HashTable;  // instances handed out
    std::vector<PrefabData> m_Prefabs;

    static inline bool s_UsesRagdolls = false;
};

}  // namespace game
