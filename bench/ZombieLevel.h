#pragma once
// A flat test level for the benchmarks of zombies, headless: a fresh runtime over the shipped data
// folder and project settings with in-memory preferences and the shared random source seeded, a
// square floor with its navigation mesh, and agents made from their templates (inactive, as the
// pools keep them, with the given clips, each 1 s long) and spawned by the pools' messages.

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/data/DataPath.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Prefab.h"
#include "engine/data/ProjectSettings.h"
#include "engine/data/Resources.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshSurfaceSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/prefs/MemoryPreferences.h"
#include "engine/prefs/Preferences.h"
#include "game/ai/E_AgentType.h"
#include "game/ai/SpawnPointEnemy.h"
#include "game/ai/SpawnPointPlayer.h"
#include "game/characters/AgentHuman.h"
#include "game/characters/Player.h"
#include "game/core/GameplayData.h"
#include "game/core/ObjectLayer.h"

namespace bench {

class ZombieLevel {
public:
    // A floor `size` m square, its top at y = 0; `clips` are the names each agent's clips take.
    ZombieLevel(float size, std::vector<std::string> clips) : m_Clips(std::move(clips)) {
        engine::Random::Seed(12345);
        runtime.emplace();
        engine::DataPath::SetRoot(KORVANTH_DATA_DIR);
        engine::ProjectSettings::Load();
        engine::Preferences::Install(std::make_unique<engine::MemoryPreferences>());
        game::GameplayData::Reset();
        game::ObjectLayer::Setup();
        engine::SceneObject& floor = engine::SceneObject::Create("Floor");
        floor.SetLayer(14);
        floor.GetTransform().SetPosition({0.f, -0.5f, 0.f});
        floor.AddComponent<engine::BoxCollider>().SetSize({size, 1.f, size});
        floor.AddComponent<engine::NavMeshSurfaceSource>().m_Size = {size, 1.f, size};
        engine::Physics::SyncTransforms();
        engine::NavMesh::BuildFromScene();
    }
    ~ZombieLevel() {
        game::Player::ClearInstance();
        runtime.reset();
        engine::Resources::Clear();
    }
    ZombieLevel(const ZombieLevel&) = delete;
    ZombieLevel& operator=(const ZombieLevel&) = delete;

    // The player from its template at the origin facing +z; it cannot be hurt, so it stands to
    // the end.
    game::AgentHuman& SpawnPlayer() {
        player = &Make("Player/PlayerFPV");
        player->BlackBoard.DamageSetup.Invulnerable = true;
        player->Owner().SendMessage("Activate", &Point<game::SpawnPointPlayer>({}, engine::Vector3::Forward()));
        return *player;
    }
    // A zombie of `kind` from the template at `path` (100 health, 10 damage) at `at` facing `facing`.
    game::AgentHuman& SpawnZombie(const std::string& path, game::E_AgentType kind, const engine::Vector3& at,
                                  const engine::Vector3& facing) {
        game::AgentHuman& zombie = Make(path);
        game::AgentHuman::ModData data;
        data.m_Type = kind;
        data.m_Health = 100.f;
        data.m_AttackDamage = 10.f;
        zombie.Owner().SendMessage("ApplyModifications", data);
        zombie.Owner().SendMessage("Activate", &Point<game::SpawnPointEnemy>(at, facing));
        return zombie;
    }

    std::optional<engine::Runtime> runtime;
    game::AgentHuman* player = nullptr;

private:
    game::AgentHuman& Make(const std::string& path) {
        std::shared_ptr<engine::Prefab> prefab = engine::Resources::Load<engine::Prefab>(path);
        engine::SceneObject& object = engine::Instantiate(*prefab);
        object.SetActive(false);
        if (engine::Animation* animation = object.GetComponent<engine::Animation>())
            for (const std::string& clip : m_Clips) animation->AddClip(engine::AnimationClip::Create(clip, 1.f));
        return *object.GetComponent<game::AgentHuman>();
    }
    template <class T>
    T& Point(const engine::Vector3& at, const engine::Vector3& facing) {
        engine::SceneObject& object = engine::SceneObject::Create("Spawn");
        object.GetTransform().SetPosition(at);
        object.GetTransform().SetRotation(engine::Quaternion::LookRotation(facing));
        return object.AddComponent<T>();
    }

    std::vector<std::string> m_Clips;
};

}  // namespace bench
