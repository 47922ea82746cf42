// A level played headless with its spawning: the level script opens a spawn zone by a level flag,
// the flow root's spawning brings zombies from the pools to valid markers within the limits, they
// chase the standing player, who kills what comes near; the flag zone's own zombies fall and it
// raises its flag, and the director paces the next wave until the run's count is reached.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "SpawnLevel.h"
#include "game/ai/SpawnDirector.h"
#include "game/ai/SpawnSettings.h"
#include "game/ai/SpawnZoneOnEvent.h"
#include "game/core/EventTarget.h"
#include "game/core/GameBlackboard.h"
#include "game/core/GameFlowSupport.h"

namespace {

using engine::Vector3;
using game::GameEvents;

// The level script's wiring for the test: when its flag turns on, the spawn zone's action
// "Enable" is called by name.
class OpenZoneOnFlag : public engine::Component {
public:
    void Start() override {
        m_Target.OnGameEvents = {{"ZoneOpen", GameEvents::E_State::True}};
        m_Target.OnActivate = [this] {
            if (game::SpawnZone* zone = Zone.Get()) zone->CallMethod("Enable");
        };
        m_Target.Initialize();
    }
    engine::Ref<game::SpawnZone> Zone;

private:
    game::EventTarget m_Target;
};

class SpawningScenarioTest : public test::SpawnLevel {};

TEST_F(SpawningScenarioTest, AFlagOpensAZoneWhoseZombiesComeWithinTheLimitsChaseAndFallWavesApart) {
    game::Game& game = MakeGame(1);
    game.MissionType = game::E_MissionType::KillZombies;
    auto& blackboard = engine::SceneObject::Create("Blackboard").AddComponent<game::GameBlackboard>();
    for (const char* flag : {"ZoneOpen", "ZoneCleared"})
        blackboard.GameEvents().Add(flag, GameEvents::E_State::False);

    game::AgentHuman& player = SpawnSturdyPlayer();  // it stands and takes what comes

    // The scheduled zombies' zone: markers around the player; the one straight ahead in view is
    // never to be used.
    const std::vector<Vector3> markers = {{-12.f, 0.6f, -6.f}, {12.f, 0.6f, -6.f}, {-10.f, 0.6f, 10.f},
                                          {10.f, 0.6f, 10.f},  {0.f, 0.6f, -14.f}, {0.f, 0.6f, 14.f}};
    Zone spawns = MakeSpawnZone(markers);
    spawns.points[5]->m_CheckVisibility = true;
    // A flag zone of three zombies of its own, started by the same flag, raising "ZoneCleared".
    engine::SceneObject& ownObject = engine::SceneObject::Create("Ambush");
    ownObject.GetTransform().SetParent(&zone->GetTransform(), false);
    auto& ambush = ownObject.AddComponent<game::SpawnZoneOnEvent>();
    ambush.GameEvents = {{"ZoneOpen", GameEvents::E_State::True}};
    ambush.GameEventsToSendWhenDone = {game::GameEvent("ZoneCleared", GameEvents::E_State::True, 0.f)};
    for (const Vector3& at :
         {Vector3{-14.f, 0.6f, 0.f}, Vector3{14.f, 0.6f, 0.f}, Vector3{0.f, 0.6f, -18.f}}) {
        engine::SceneObject& marker = engine::SceneObject::Create("AmbushPoint");
        marker.GetTransform().SetPosition(at);
        ambush.SpawnPoints.emplace_back(&marker.AddComponent<game::SpawnPointEnemy>());
    }
    engine::SceneObject& script = engine::SceneObject::Create("Script");
    script.AddComponent<OpenZoneOnFlag>().Zone = spawns.zone;

    // The flow root with its gameplay variant holding the kill-zombies settings.
    engine::SceneObject& root = engine::SceneObject::Create("KillZombies");
    root.SetActive(false);
    std::shared_ptr<engine::Prefab> settings =
        engine::Resources::Load<engine::Prefab>("SpawnSettings/KillZombies");
    ASSERT_NE(settings, nullptr);
    engine::SceneObject& variant = engine::Instantiate(*settings);
    variant.SetName("Alpha");
    variant.GetTransform().SetParent(&root.GetTransform(), false);
    auto& flow = root.AddComponent<game::GameFlowSupport>();
    root.SetActive(true);
    Step(kFrame);  // the root creates the director and the manager; the zones register
    game::SpawnManager* manager = game::SpawnManager::Instance();
    ASSERT_NE(manager, nullptr);
    ASSERT_EQ(manager->ActiveSpawnPoints().size(), 0u);

    constexpr int kRunCount = 10;
    flow.SetEnemySpawnCount(kRunCount);
    root.SendMessage("StartSpawning", std::string("normal"));
    Step(kFrame);
    Step(kFrame);
    EXPECT_EQ(manager->CounterAlive(), 0);  // no zone enabled yet: no point

    // Where each scheduled zombie came in.
    std::vector<Vector3> spawnedAt;
    std::vector<float> spawnTimes;
    manager->OnEnemySpawn.Add([&](game::AgentHuman* agent) {
        spawnedAt.push_back(agent->Position());
        spawnTimes.push_back(engine::Time::TimeSinceLevelLoad());
    });

    int deaths = 0;
    manager->OnEnemyDead.Add([&](game::AgentHuman*) { ++deaths; });
    blackboard.GameEvents().Update("ZoneOpen", GameEvents::E_State::True);
    Step(kFrame);
    EXPECT_EQ(manager->ActiveSpawnPoints().size(), markers.size());

    std::map<game::AgentHuman*, float> deadSince;
    std::map<game::AgentHuman*, float> nearestSeen;  // each zombie's least distance to the player
    int mostAlive = 0, mostInLevel = 0, kills = 0;
    float lastShot = 0.f;
    constexpr float kBodyTime = 15.f;  // seconds a body may lie before it is taken away
    const float end = engine::Time::TimeSinceLevelLoad() + 150.f;
    while (engine::Time::TimeSinceLevelLoad() < end) {
        Step(kFrame);
        const float now = engine::Time::TimeSinceLevelLoad();
        mostAlive = std::max(mostAlive, manager->CounterAlive());
        mostInLevel = std::max(mostInLevel, manager->CounterAlive() + manager->CounterDead());
        game::AgentHuman* target = nullptr;
        float targetDistance = 4.f;  // metres: only what has come near is shot
        for (const engine::Ref<game::Agent>& entry : zone->Enemies()) {
            auto* zombie = dynamic_cast<game::AgentHuman*>(entry.Get());
            if (zombie == nullptr || !zombie->Owner().ActiveInHierarchy()) continue;
            const float d = Vector3::Distance(zombie->Position(), player.Position());
            if (zombie->IsAlive()) {
                auto seen = nearestSeen.find(zombie);
                nearestSeen[zombie] = seen == nearestSeen.end() ? d : std::min(seen->second, d);
                if (d < targetDistance) {
                    target = zombie;
                    targetDistance = d;
                }
            }
        }
        for (auto it = deadSince.begin(); it != deadSince.end();) {
            if (now - it->second <= kBodyTime) {
                ++it;
                continue;
            }
            // A body still lying there long after its death fades out and goes back to the pool
            // here, as the agent's own dissolve would have done.
            game::AgentHuman* body = it->first;
            if (body->Owner().ActiveInHierarchy()) {
                manager->EnemyDespawned(body);
                mission->ReturnAgentToCache(&body->Owner());
            }
            it = deadSince.erase(it);
        }
        if (target != nullptr && now - lastShot > 0.5f) {
            target->TakeDamage(&player, 1e6f, nullptr, Vector3::Zero(), game::E_WeaponID::None,
                               game::E_WeaponType::Unknown, game::E_BodyPart::Body, false);
            ASSERT_FALSE(target->IsAlive());
            manager->EnemyDied(target);  // the agent reports its death too; a second report counts once
            deadSince[target] = now;
            lastShot = now;
            ++kills;
        }
        if (manager->CounterSpawned() == kRunCount && manager->CounterAlive() == 0 &&
            blackboard.GameEvents().GetState("ZoneCleared") == GameEvents::E_State::True)
            break;
    }

    // The run's count came, never more than the limits at once, each at a usable marker.
    EXPECT_EQ(manager->CounterSpawned(), kRunCount);
    EXPECT_LE(mostAlive, 4);  // every wave's live limit at rank 1
    EXPECT_LE(mostInLevel, game::SpawnManager::TotalEnemies);
    ASSERT_EQ(spawnedAt.size(), static_cast<size_t>(kRunCount) + 3);  // with the ambush's three
    int scheduledAtMarkers = 0;
    for (const Vector3& at : spawnedAt) {
        for (size_t m = 0; m < markers.size(); ++m) {
            const Vector3 flat{markers[m].x, 0.f, markers[m].z};
            if (Vector3::Distance(at, flat) < 0.1f) {
                EXPECT_NE(m, 5u) << "a marker in the player's view was used";
                ++scheduledAtMarkers;
            }
        }
    }
    EXPECT_EQ(scheduledAtMarkers, kRunCount);
    // They chased the player from at least 10 m to within shooting range, and all fell.
    for (const auto& [zombie, nearest] : nearestSeen) EXPECT_LT(nearest, 4.f) << zombie->Owner().Name();
    // Every death the manager heard of was a shot near the player. (Not every zombie need die: one
    // that leaves play otherwise leaves the counts too.)
    EXPECT_EQ(deaths, kills);
    EXPECT_GT(kills, kRunCount / 2);
    EXPECT_EQ(blackboard.GameEvents().GetState("ZoneCleared"), GameEvents::E_State::True);
    EXPECT_EQ(manager->CounterAlive(), 0);
    // The director built more than one wave (six zombies each) and ticked about once a second.
    const game::SpawnDirector* director = flow.Director();
    ASSERT_NE(director, nullptr);
    EXPECT_GT(director->CombatHistory().size(), 10u);
    EXPECT_GT(spawnTimes.back() - spawnTimes.front(), 5.f);
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

}  // namespace
