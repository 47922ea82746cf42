#include "game/ai/AgentsCache2.h"

#include <algorithm>
#include <string>

namespace game {

void AgentsCache2::InitPlayer() {
    std::vector<Ref<SceneObject>>& players = m_Pool[static_cast<size_t>(E_AgentType::Player)];
    std::erase_if(players, [](const Ref<SceneObject>& object) { return object.IsNull(); });
    if (!players.empty()) return;
    for (const OutEntry& entry : m_Out)
        if (entry.type == E_AgentType::Player && !entry.object.IsNull()) return;
    std::shared_ptr<Prefab> prefab = Resources::Load<Prefab>(PlayerPrefab);
    if (prefab == nullptr) {
        PlatformLog::Error(std::string("AgentsCache2: the player prefab \"") + PlayerPrefab +
                           "\" is missing from the data folder's Resources");
        return;
    }
    SceneObject& player = Instantiate(*prefab);
    player.SetActive(false);
    players.emplace_back(&player);
}

SceneObject* AgentsCache2::SpitOut(E_AgentType type) {
    const int index = static_cast<int>(type);
    if (index < 0 || index >= Kinds) return nullptr;
    std::vector<Ref<SceneObject>>& pool = m_Pool[static_cast<size_t>(index)];
    while (!pool.empty()) {
        Ref<SceneObject> object = pool.back();
        pool.pop_back();
        if (object.IsNull()) continue;
        m_Out.push_back({object, type});
        return object.Get();
    }
    return nullptr;
}

void AgentsCache2::Swallow(SceneObject* agent) {
    if (agent == nullptr) return;
    auto it = std::find_if(m_Out.begin(), m_Out.end(),
                           [agent](const OutEntry& entry) { return entry.object.Get() == agent; });
    if (it == m_Out.end()) {
        PlatformLog::Error("AgentsCache2: \"" + agent->Name() + "\" was not given out by this pool; not taken");
        return;
    }
    m_Pool[static_cast<size_t>(it->type)].push_back(it->object);
    m_Out.erase(it);
}

int AgentsCache2::Available(E_AgentType type) const {
    const int index = static_cast<int>(type);
    if (index < 0 || index >= Kinds) return 0;
    const std::vector<Ref<SceneObject>>& pool = m_Pool[static_cast<size_t>(index)];
    return static_cast<int>(std::count_if(pool.begin(), pool.end(),
                                          [](const Ref<SceneObject>& object) { return !object.IsNull(); }));
}

}  // namespace game
