#pragma once
// The level's pool of agent objects by kind, owned by the mission. An object given out stays known
// to the pool by its kind until it is taken back. Only the player's agent is pooled so far: it is
// instantiated once from the prefab "Player/PlayerFPV" and kept switched off while pooled.

#include <array>
#include <vector>

#include "game/ai/E_AgentType.h"
#include "game/foundation/Engine.h"

namespace game {

class AgentsCache2 {
public:
    static constexpr const char* PlayerPrefab = "Player/PlayerFPV";

    // Instantiates the player's agent (switched off) unless the pool already has one; a missing
    // prefab is logged and leaves the pool without a player.
    void InitPlayer();
    // A pooled object of that kind, or null when none is left (the kind is noted for Swallow).
    SceneObject* SpitOut(E_AgentType type);
    // Takes back an object this pool gave out; another object is logged and left alone.
    void Swallow(SceneObject* agent);
    // Pooled objects of a kind, not counting those given out.
    int Available(E_AgentType type) const;

private:
    struct OutEntry {
        Ref<SceneObject> object;
        E_AgentType type = E_AgentType::None;
    };
    static constexpr int Kinds = static_cast<int>(E_AgentType::Max);

    std::array<std::vector<Ref<SceneObject>>, Kinds> m_Pool;
    std::vector<OutEntry> m_Out;
};

}  // namespace game
