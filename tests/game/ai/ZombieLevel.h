#pragma once
// A small test level for zombie behaviour: a 60 m square floor with its navigation mesh, the
// player made from its template and standing still, and zombies made from the shipped templates,
// spawned by the pool's messages. Clips are made in code with the names the zombie sets ask for.

#include <memory>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Prefab.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshSurfaceSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "game/ai/EnemySettings.h"
#include "game/ai/GOAPActionAttackVomit.h"
#include "game/ai/SpawnPointEnemy.h"
#include "game/ai/SpawnPointPlayer.h"
#include "game/characters/AgentActionFactory.h"
#include "game/characters/AgentHuman.h"
#include "game/characters/CharactersFixture.h"
#include "game/characters/Player.h"
#include "game/combat/ProjectileManager.h"
#include "game/core/CoreFixture.h"
#include "game/core/GameplayData.h"
#include "game/core/ObjectLayer.h"

namespace test {

class ZombieLevel : public CoreTest {
protected:
    ZombieLevel() {
        game::AgentActionFactory::Clear();
        game::GOAPActionAttackVomit::ResetLevel();
        game::ObjectLayer::Setup();
        engine::SceneObject& floor = engine::SceneObject::Create("Floor");
        floor.SetLayer(14);
        floor.GetTransform().SetPosition({0.f, -0.5f, 0.f});
        floor.AddComponent<engine::BoxCollider>().SetSize({60.f, 1.f, 60.f});
        engine::NavMeshSurfaceSource& source = floor.AddComponent<engine::NavMeshSurfaceSource>();
        source.m_Size = {60.f, 1.f, 60.f};
        engine::Physics::SyncTransforms();
        EXPECT_TRUE(engine::NavMesh::BuildFromScene());
        // The level's projectiles, which the vomiting kinds spit.
        engine::SceneObject::Create("Projectiles").AddComponent<game::ProjectileManager>();
    }
    ~ZombieLevel() override { game::Player::ClearInstance(); }

    // An agent from its template, inactive as the pools keep them, with every clip a set asks for.
    game::AgentHuman& FromTemplate(const std::string& path) {
        std::shared_ptr<engine::Prefab> prefab = engine::Resources::Load<engine::Prefab>(path);
        EXPECT_NE(prefab, nullptr) << path;
        engine::SceneObject& object = engine::Instantiate(*prefab);
        object.SetActive(false);
        if (engine::Animation* animation = object.GetComponent<engine::Animation>())
            for (const std::string& clip : Clips()) animation->AddClip(engine::AnimationClip::Create(clip, 1.f));
        return *object.GetComponent<game::AgentHuman>();
    }
    template <class Point>
    Point& SpawnAt(const engine::Vector3& position, const engine::Vector3& facing) {
        engine::SceneObject& object = engine::SceneObject::Create("Spawn");
        object.GetTransform().SetPosition(position);
        object.GetTransform().SetRotation(engine::Quaternion::LookRotation(facing));
        return object.AddComponent<Point>();
    }
    // The player, standing at the origin and facing +z.
    game::AgentHuman& SpawnPlayer() {
        game::AgentHuman& player = FromTemplate("Player/PlayerFPV");
        player.Owner().SendMessage("Activate", &SpawnAt<game::SpawnPointPlayer>({}, engine::Vector3::Forward()));
        return player;
    }
    // A zombie of the kind from the template, spawned at `at` facing the origin.
    game::AgentHuman& SpawnZombie(const std::string& path, game::E_AgentType kind, const engine::Vector3& at) {
        game::AgentHuman& zombie = FromTemplate(path);
        game::AgentHuman::ModData data;
        data.m_Type = kind;
        data.m_Health = 100.f;
        data.m_AttackDamage = 10.f;
        zombie.Owner().SendMessage("ApplyModifications", data);
        engine::Vector3 facing = -at;
        facing.y = 0.f;
        zombie.Owner().SendMessage("Activate", &SpawnAt<game::SpawnPointEnemy>(at, facing.Normalized()));
        return zombie;
    }
    // The first template of each kind in the shipped enemy settings.
    static std::string TemplateOf(game::E_AgentType kind) {
        const game::EnemySettings* settings = game::GameplayData::Instance().enemySettings();
        if (settings == nullptr) return {};
        const game::EnemySettings::Info* info = settings->GetEnemyInfo(kind);
        return info != nullptr && !info->prefabs.empty() ? info->prefabs.front().prefab : std::string();
    }
    static std::vector<std::string> Clips() {
        struct Clips : CharactersTest {
            using CharactersTest::AllClips;
        };
        std::vector<std::string> clips = Clips::AllClips();
        for (const char* name : {"LookF", "LookL", "LookR", "BossIdle", "Colt1911_Reload"}) clips.push_back(name);
        return clips;
    }
};

}  // namespace test
