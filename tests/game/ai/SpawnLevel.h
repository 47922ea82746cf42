#pragma once
// The zombie test level with what spawning needs: a mission (switched off, so that only its pool
// and current zone serve), its current game zone, the player standing at the origin facing +z,
// a seeded random source, and helpers for spawn zones with markers and for the spawn manager made
// from a list of kinds.

#include <string>
#include <utility>
#include <vector>

#include "ZombieLevel.h"
#include "game/ai/SpawnManager.h"
#include "game/ai/SpawnPointEnemy.h"
#include "game/ai/SpawnZone.h"
#include "game/core/Game.h"
#include "game/core/GameZone.h"
#include "game/core/Mission.h"
#include "game/core/NESController.h"
#include "game/playerdata/PlayerPersistantInfo.h"

namespace test {

class SpawnLevel : public ZombieLevel {
protected:
    static constexpr float kFrame = 1.f / 30.f;

    SpawnLevel() {
        // The mission finds the level's flag controller beside itself, below the level's root.
        engine::SceneObject& level = engine::SceneObject::Create("Level");
        engine::SceneObject& flags = engine::SceneObject::Create("_GameZone");
        flags.GetTransform().SetParent(&level.GetTransform(), false);
        flags.AddComponent<game::NESController>();
        engine::SceneObject& missionObject = engine::SceneObject::Create("Mission");
        missionObject.GetTransform().SetParent(&level.GetTransform(), false);
        mission = &missionObject.AddComponent<game::Mission>();
        // The level's flow is not under test, only the mission's pool, current zone and posted
        // flag changes: switched off before its first frame, it never starts but runs routines.
        mission->SetEnabled(false);
        engine::SceneObject& zoneObject = engine::SceneObject::Create("Zone");
        zone = &zoneObject.AddComponent<game::GameZone>();
        mission->SetCurrentGameZone(zone);
        engine::Random::Seed(7);  // the mission seeds from the wall clock
    }
    ~SpawnLevel() override { game::SpawnManager::DestroyInstance(); }

    // A run-wide Game whose player has the rank.
    game::Game& MakeGame(int rank) {
        game::Game& made = engine::SceneObject::Create("Game").AddComponent<game::Game>();
        SetRank(made, rank);
        return made;
    }
    static void SetRank(game::Game& game, int rank) {
        game.PlayerPersistentInfo().PlayerData.Params.Experience =
            game::PlayerPersistantInfo::GetPlayerMinExperienceForRank(rank);
    }

    // A spawn zone below the game zone with one marker per position (facing the origin), started
    // (so registered and hidden) when a manager exists.
    struct Zone {
        game::SpawnZone* zone = nullptr;
        std::vector<game::SpawnPointEnemy*> points;
    };
    Zone MakeSpawnZone(const std::vector<engine::Vector3>& positions, const std::string& name = "Spawns") {
        Zone made;
        engine::SceneObject& object = engine::SceneObject::Create(name);
        object.GetTransform().SetParent(&zone->GetTransform(), false);
        made.zone = &object.AddComponent<game::SpawnZone>();
        for (size_t i = 0; i < positions.size(); ++i) {
            engine::SceneObject& marker = engine::SceneObject::Create("Point" + std::to_string(i));
            marker.GetTransform().SetParent(&object.GetTransform(), false);
            marker.GetTransform().SetPosition(positions[i]);
            engine::Vector3 facing = -positions[i];
            facing.y = 0.f;
            if (facing.SqrMagnitude() > 0.f)
                marker.GetTransform().SetRotation(engine::Quaternion::LookRotation(facing));
            made.points.push_back(&marker.AddComponent<game::SpawnPointEnemy>());
        }
        return made;
    }

    // An entry of the manager's initial data: the kind, its share and its templates.
    static game::SpawnManager::EnemyInitData Entry(game::E_AgentType type, float share,
                                                   std::vector<std::string> prefabs) {
        game::SpawnManager::EnemyInitData entry;
        entry.m_Type = type;
        entry.m_MaxSpawnProb = share;
        entry.m_Prefabs = std::move(prefabs);
        entry.m_Mods.m_Health = 100.f;
        entry.m_Mods.m_AttackDamage = 10.f;
        return entry;
    }
    game::SpawnManager& MakeManager(std::vector<game::SpawnManager::EnemyInitData> entries) {
        game::SpawnManager::InitData data;
        data.m_Enemies = std::move(entries);
        return *game::SpawnManager::CreateInstance(std::move(data));
    }
    // Walkers only, all at share 1.
    game::SpawnManager& MakeWalkerManager() {
        game::SpawnManager& manager =
            MakeManager({Entry(game::E_AgentType::Walker1, 1.f, {"Zombies/Walker1_1", "Zombies/Walker1_2"})});
        manager.SetSpawnProbability({{game::E_AgentType::Walker1, 1.f}});
        return manager;
    }

    // The player, able to stand whatever the zombies do to it for the length of a test.
    game::AgentHuman& SpawnSturdyPlayer() {
        game::AgentHuman& player = SpawnPlayer();
        player.BlackBoard.BaseSetup.MaxHealth = 1e6f;
        player.BlackBoard.Health = 1e6f;
        return player;
    }

    // Living agents of the zone, the player excluded.
    int LivingZombies() const {
        int living = 0;
        for (const engine::Ref<game::Agent>& agent : zone->Enemies())
            if (agent.Get() != nullptr && agent->IsAlive()) ++living;
        return living;
    }

    game::Mission* mission = nullptr;
    game::GameZone* zone = nullptr;
};

}  // namespace test
