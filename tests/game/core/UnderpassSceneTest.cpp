// The shipped level "underpass" booted headless with the shipped data, as `korvanth --scene
// underpass` boots it: it loads and plays its first seconds with no error, the player stands at its
// spawn point on the street, the navigation mesh reaches every enemy marker and no side alley, the
// level script starts the kill goal and the spawning and ends the mission on the goal's success,
// and the kill-zombies variant "GamePlay1" is the one that runs, with or without a subtype chosen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "CoreFixture.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/data/ContentCheck.h"
#include "engine/data/SceneLoader.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsMaterial.h"
#include "game/ai/BlackBoard.h"
#include "game/ai/SpawnManager.h"
#include "game/ai/SpawnPointEnemy.h"
#include "game/ai/SpawnPointPlayer.h"
#include "game/ai/SpawnZone.h"
#include "game/characters/AgentHuman.h"
#include "game/core/CarryFWObject.h"
#include "game/core/GameFlowObjective.h"
#include "game/core/GameFlowSupport.h"
#include "game/core/GameZone.h"
#include "game/core/Mission.h"
#include "game/core/MissionResult.h"
#include "game/core/ObjectLayer.h"

namespace {

using engine::SceneObject;
using engine::Vector3;

constexpr float kFrame = 1.f / 30.f;

std::string Text(const Vector3& v) {
    return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) + ")";
}

class UnderpassScene : public test::CoreTest {
protected:
    UnderpassScene() { game::ObjectLayer::Setup(); }

    // The run-wide game as the command line makes it (standalone, no city map), then the level,
    // played until the player is in it.
    void Boot(const std::string& subtype = {}) {
        game::Game& made = SceneObject::Create("Game").AddComponent<game::Game>();
        made.MissionSubtype = subtype;
        ASSERT_TRUE(engine::SceneLoader::LoadSceneNow("underpass")) << log.Text();
        mission = game::Mission::Instance();
        ASSERT_NE(mission, nullptr);
        ASSERT_TRUE(StepUntil([&] { return mission->PlayerAgent() != nullptr; }, 6.f)) << log.Text();
    }
    bool StepUntil(const std::function<bool()>& done, float seconds) {
        for (float t = 0.f; !done(); t += kFrame) {
            if (t > seconds) return false;
            Step(kFrame);
        }
        return true;
    }
    static game::GameFlowSupport& Root() {
        SceneObject* root = SceneObject::Find("Level/_GameZone/KillZombies");
        EXPECT_NE(root, nullptr);
        return *root->GetComponent<game::GameFlowSupport>();
    }
    static std::vector<game::SpawnPointEnemy*> Markers() {
        std::vector<game::SpawnPointEnemy*> found;
        for (const char* zone : {"Level/_GameZone/SpawnZoneFront", "Level/_GameZone/SpawnZoneBehind"}) {
            SceneObject* object = SceneObject::Find(zone);
            EXPECT_NE(object, nullptr) << zone;
            if (object != nullptr)
                for (game::SpawnPointEnemy* point : object->GetComponentsInChildren<game::SpawnPointEnemy>(true))
                    found.push_back(point);
        }
        return found;
    }

    game::Mission* mission = nullptr;
};

TEST_F(UnderpassScene, TheSceneFileIsSound) {
    EXPECT_TRUE(engine::ContentCheck::CheckFile("Scenes/underpass.json").empty()) << log.Text();
    const auto& scenes = engine::ProjectSettings::Current().Scenes();
    const auto listed = std::find(scenes.begin(), scenes.end(), "underpass");
    ASSERT_NE(listed, scenes.end());
    EXPECT_NE(listed, scenes.begin()) << "the level is never the first scene";
}

TEST_F(UnderpassScene, PlaysItsFirstSecondsWithThePlayerOnTheStreetAndNoError) {
    Boot();
    for (int i = 0; i < 90; ++i) Step(kFrame);  // three seconds in play

    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
    EXPECT_EQ(engine::SceneLoader::LoadedLevelName(), "underpass");
    ASSERT_NE(mission->CurrentGameZone(), nullptr);
    EXPECT_EQ(mission->CurrentGameZone()->Owner().Name(), "_GameZone");

    // Standing where the zone's spawn point puts it, on the road rather than under or above it.
    const game::SpawnPointPlayer* spawn = mission->CurrentGameZone()->PlayerSpawn.Get();
    ASSERT_NE(spawn, nullptr);
    const Vector3 at = mission->PlayerAgent()->GetTransform().Position();
    const Vector3 from = spawn->GetTransform().Position();
    EXPECT_LT(Vector3::Distance(Vector3(at.x, 0.f, at.z), Vector3(from.x, 0.f, from.z)), 0.5f) << Text(at);
    EXPECT_NEAR(at.y, 0.f, 0.2f);
    engine::RaycastHit ground;
    const std::uint32_t notPlayer = ~(1u << 8);  // past the player's own capsule
    ASSERT_TRUE(engine::Physics::Raycast(at + Vector3(0.f, 1.f, 0.f), Vector3::Down(), ground, 3.f, notPlayer));
    EXPECT_EQ(ground.GetCollider()->Owner().Layer(), 14) << "the player stands on the floor layer";
    EXPECT_NEAR(ground.point.y, at.y, 0.1f);
}

// Shots into the level show and sound the surface they strike: every solid collider of the level's
// geometry names its physics material, by what the prop is made of.
TEST_F(UnderpassScene, EverySolidOfTheGeometryNamesTheSurfaceItIsMadeOf) {
    ASSERT_TRUE(engine::SceneLoader::LoadSceneNow("underpass")) << log.Text();
    const SceneObject* geometry = SceneObject::Find("Geometry");
    ASSERT_NE(geometry, nullptr);
    const auto material = [](const char* name) {
        return engine::Resources::Load<engine::PhysicsMaterial>(std::string("PhysicMaterials/") + name);
    };
    int solids = 0;
    std::function<void(const SceneObject&)> visit = [&](const SceneObject& object) {
        for (const engine::Collider* collider : object.GetComponents<engine::Collider>()) {
            if (collider->IsTrigger()) continue;
            ++solids;
            EXPECT_NE(collider->SharedMaterial(), nullptr) << object.Name() << " names no surface";
        }
        for (const engine::Transform* child : object.GetTransform().Children()) visit(child->Owner());
    };
    visit(*geometry);
    EXPECT_GT(solids, 50);
    const struct {
        const char* path;
        const char* surface;
    } rows[] = {{"Ground/Road", "Concrete"},        {"Props/CarParked1", "Metal"},
                {"Props/Crate1", "Wood"},           {"Props/BarricadeNorth1", "Wood"},
                {"Props/BarricadeSouth1", "Concrete"}, {"Lamps/LampWest1", "Metal"},
                {"Underpass/Deck", "Concrete"}};
    for (const auto& row : rows) {
        const SceneObject* prop = SceneObject::Find(std::string("Geometry/") + row.path);
        ASSERT_NE(prop, nullptr) << row.path;
        const engine::Collider* collider = prop->GetComponent<engine::Collider>();
        ASSERT_NE(collider, nullptr) << row.path;
        EXPECT_EQ(collider->SharedMaterial(), material(row.surface)) << row.path;
    }
}

TEST_F(UnderpassScene, TheStreetIsWalkableToEveryEnemyMarkerInSightAndClosedToTheSides) {
    Boot();
    ASSERT_TRUE(engine::NavMesh::HasData());
    const Vector3 start = mission->CurrentGameZone()->PlayerSpawn->GetTransform().Position();
    const std::vector<game::SpawnPointEnemy*> markers = Markers();
    ASSERT_GE(markers.size(), 8u);
    // A zombie that cannot see the player stands where it came; every marker must be in sight range.
    const float sight = game::BlackBoard::BaseSettings{}.SightRangeInCombat;
    for (const game::SpawnPointEnemy* marker : markers) {
        const Vector3 point = marker->GetTransform().Position();
        EXPECT_TRUE(engine::NavMesh::IsReachable(point, start)) << marker->Owner().Name() << " at " << Text(point);
        EXPECT_LT(Vector3::Distance(point, start), sight) << marker->Owner().Name() << " at " << Text(point);
        EXPECT_LT(Vector3::Angle(marker->GetTransform().Forward(), start - point), 45.f) << "faces the player";
    }
    // Cars and barricades close the side alleys (their paving is walkable, but cut off), and the
    // bridge deck is no walkway at all.
    const struct {
        const char* what;
        Vector3 point;
        bool onMesh;
    } closed[] = {{"west alley south", {-11.f, 0.15f, 18.f}, true}, {"east alley south", {11.f, 0.15f, 18.f}, true},
                  {"west alley north", {-11.f, 0.15f, 52.f}, true}, {"east alley north", {11.f, 0.15f, 52.f}, true},
                  {"bridge deck", {0.f, 6.f, 35.f}, false}};
    for (const auto& place : closed) {
        engine::NavMeshHit hit;
        EXPECT_EQ(engine::NavMesh::SamplePosition(place.point, hit, 0.5f, engine::NavMesh::AllAreas), place.onMesh)
            << place.what;
        EXPECT_FALSE(engine::NavMesh::IsReachable(start, place.point)) << place.what;
    }
    // The underpass is open: the way from behind it runs under the deck, not round the buildings.
    engine::NavMeshPath path;
    ASSERT_TRUE(engine::NavMesh::CalculatePath(markers.back()->GetTransform().Position(), start,
                                               engine::NavMesh::AllAreas, path));
    EXPECT_EQ(path.Status(), engine::NavMeshPathStatus::PathComplete);
    EXPECT_LT(path.Length(), 90.f);
}

// Once the level script has started the spawning: zombies of the variant's mix come to the
// markers of both spawn zones, within the kill goal's limit, and walk the street to the player.
TEST_F(UnderpassScene, ZombiesComeFromTheMarkersToThePlayerWithinTheGoalsLimit) {
    Boot();
    game::AgentHuman* player = mission->PlayerAgent()->GetComponent<game::AgentHuman>();
    ASSERT_NE(player, nullptr);
    player->BlackBoard.BaseSetup.MaxHealth = 1e6f;  // stands whatever the zombies do
    player->BlackBoard.Health = 1e6f;
    game::SpawnManager* manager = game::SpawnManager::Instance();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->ActiveSpawnPoints().size(), Markers().size()) << "the initializer enabled both zones";

    const Vector3 start = player->GetTransform().Position();
    float nearest = 1e9f;
    int most = 0;
    for (float t = 0.f; t < 30.f; t += kFrame) {
        Step(kFrame);
        most = std::max(most, manager->CounterAlive());
        for (const engine::Ref<game::Agent>& enemy : mission->CurrentGameZone()->Enemies())
            if (enemy.Get() != nullptr && enemy->IsAlive())
                nearest = std::min(nearest, Vector3::Distance(enemy->GetTransform().Position(), start));
    }
    EXPECT_GE(manager->CounterSpawned(), 3);
    EXPECT_LE(manager->CounterSpawned(), 8) << "the kill goal's limit";
    EXPECT_LE(most, game::SpawnManager::AliveEnemies);
    EXPECT_LT(nearest, 3.f) << "zombies reached the player from 20 m and more away";
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

// The level script on its own: the player's first steps in the start trigger activate the kill
// goal (8 zombies, the spawn limit too) and start spawning; the goal's success ends the mission as
// a success.
TEST_F(UnderpassScene, TheStartTriggerStartsTheKillGoalAndSpawningAndSuccessEndsTheMissionWithItsTune) {
    Boot();
    for (int i = 0; i < 30; ++i) Step(kFrame);
    SceneObject* variant = SceneObject::Find("Level/_GameZone/KillZombies/GamePlay1");
    ASSERT_NE(variant, nullptr);
    game::GameFlowObjective* objective = variant->GetComponent<game::GameFlowObjective>();
    ASSERT_NE(objective, nullptr);
    EXPECT_EQ(objective->KilledZombiesLimit, 8);
    EXPECT_EQ(Root().EnemySpawnCount(), 8);
    game::SpawnManager* manager = game::SpawnManager::Instance();
    ASSERT_NE(manager, nullptr);
    EXPECT_TRUE(manager->IsSpawning());
    EXPECT_EQ(manager->EnemiesLimit(), 8);

    objective->ForceSuccess();
    EXPECT_TRUE(StepUntil([&] { return mission->EndOfMissionActive(); }, 2.f));
    EXPECT_EQ(game::Game::Instance()->MissionResultData.Result, game::MissionResult::Type::SUCCESS);
    const engine::AudioSource* jingle = mission->GetComponent<engine::AudioSource>();
    ASSERT_NE(jingle, nullptr);
    ASSERT_NE(jingle->Clip(), nullptr);
    EXPECT_EQ(jingle->Clip()->Name(), "MissionSuccess");
    EXPECT_TRUE(jingle->IsPlaying());
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

TEST_F(UnderpassScene, TheKillZombiesVariantGamePlay1RunsWithOrWithoutASubtype) {
    for (const std::string subtype : {"", "GamePlay1"}) {
        SCOPED_TRACE("subtype '" + subtype + "'");
        Restart();
        log.Clear();
        Boot(subtype);
        game::GameFlowSupport& root = Root();
        ASSERT_NE(root.ActualGameplay(), nullptr);
        EXPECT_EQ(root.ActualGameplay()->Name(), "GamePlay1");
        EXPECT_TRUE(root.ActualGameplay()->ActiveInHierarchy());
        EXPECT_NE(game::SpawnManager::Instance(), nullptr) << "the variant's spawn settings made the manager";
        EXPECT_EQ(log.Count(engine::LogLevel::Info, "Enabled GamePlay: GamePlay1"), 1);
        EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
    }
}

}  // namespace
