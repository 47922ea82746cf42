// The spawn manager: which spawn points may be used, the alive, total and run limits, the plan of
// kinds, the kinds that cannot come, the counters of scheduled and direct spawns, and the player's
// health reaching the director.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "SpawnLevel.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"

namespace {

using engine::Vector3;
using game::E_AgentType;
using game::SpawnManager;

// Allows what it is told to and records what it hears.
class TestDirector : public SpawnManager::Director {
public:
    SpawnManager::E_SpawnPointSelection GetSpawnPointSelection() override { return selection; }
    void Init() override { ++inits; }
    // Permission is constant unless a test changes it, so what holds a spawn back here is the
    // manager's own limits, points and pools, not a wave's delay.
    bool IsEnemySpawnAllowed() override { return allow; }
    void OnEnemyDeath(game::AgentHuman*) override { ++deaths; }
    void OnEnemyDespawn(game::AgentHuman*) override { ++despawns; }
    void OnEnemyInjured(game::AgentHuman*, float damage) override { injuries.push_back(damage); }
    void OnEnemySpawn(game::AgentHuman*) override { ++spawns; }
    void OnPlayerHealthChange(float change) override { healthChanges.push_back(change); }
    void Update(float) override { ++updates; }

    SpawnManager::E_SpawnPointSelection selection = SpawnManager::E_SpawnPointSelection::Randomized;
    bool allow = true;
    int inits = 0, deaths = 0, despawns = 0, spawns = 0, updates = 0;
    std::vector<float> injuries, healthChanges;
};

// Runs a real spawn manager against a director that only obeys and records. Start hands over the
// director and the run limit, Run moves the clock and the manager on frame by frame, and Kill and
// Despawn send the reports about a zombie's end. The usual order is manager, spawn zone, one Step,
// Enable, Start: a zone registers when it starts, and for that the manager has to exist already.
class SpawnManagerTest : public test::SpawnLevel {
protected:
    // Spawning started with the test director and the limit.
    void Start(SpawnManager& manager, int limit = 0) {
        SpawnManager::SpawnData data;
        data.m_Director = &director;
        data.m_EnemiesLimit = limit;
        manager.StartSpawning(data);
    }
    // One manager update per frame for `frames` frames.
    void Run(SpawnManager& manager, int frames) {
        for (int i = 0; i < frames; ++i) {
            // The clock moves first, so that the manager's update already sees the new time; 30 *
            // 10 frames make ten seconds.
            Step(kFrame);
            manager.Update(kFrame);
        }
    }
    // Zombies placed by the manager's last updates, in the order they came.
    std::vector<game::AgentHuman*> Spawned() const {
        std::vector<game::AgentHuman*> agents;
        for (const engine::Ref<game::Agent>& agent : zone->Enemies())
            if (auto* human = dynamic_cast<game::AgentHuman*>(agent.Get())) agents.push_back(human);
        return agents;
    }
    static void Kill(SpawnManager& manager, game::AgentHuman& zombie) {
        // Health goes to zero before the report, so the zombie is already dead when the manager
        // hears of it.
        zombie.BlackBoard.Health = 0.f;
        manager.EnemyDied(&zombie);
    }
    void Despawn(SpawnManager& manager, game::AgentHuman& zombie) {
        manager.EnemyDespawned(&zombie);
        mission->ReturnAgentToCache(&zombie.Owner());
    }

    TestDirector director;
};

TEST_F(SpawnManagerTest, APointIsRefusedWhenUsedRecentlyTooNearOrInView) {
    game::AgentHuman& player = SpawnPlayer();
    SpawnManager& manager = MakeWalkerManager();
    Zone spawns = MakeSpawnZone({{0.f, 0.f, 10.f}});
    Step(kFrame);
    spawns.zone->Enable();
    ASSERT_EQ(manager.ActiveSpawnPoints().size(), 1u);
    SpawnManager::SpawnPointRec& rec = *manager.ActiveSpawnPoints()[0];
    game::SpawnPointEnemy& marker = *spawns.points[0];
    engine::Transform& markerAt = marker.GetTransform();
    game::AgentHuman& other =
        SpawnZombie(TemplateOf(E_AgentType::Walker1), E_AgentType::Walker1, {20.f, 0.f, 0.f});
    // No frame passes in the loop below, so this one reading serves every case. A last use of 2.0
    // s ago lies on the limit and passes.
    const float now = engine::Time::TimeSinceLevelLoad();
    engine::SceneObject& wall = engine::SceneObject::Create("Wall");
    wall.GetTransform().SetPosition({0.f, 1.f, 5.f});
    // Spans y from -1 to 3 at z = 5, halfway between the player at the origin and a marker at z =
    // 10, so it cuts the line of sight. It stays off except in the walled case.
    wall.AddComponent<engine::BoxCollider>().SetSize({4.f, 4.f, 0.2f});
    wall.SetActive(false);

    struct Case {
        const char* what;
        Vector3 at;     // the marker's position
        float usedAgo;  // seconds since its last spawn
        bool checkVisibility;
        std::vector<E_AgentType> allowed;
        Vector3 other;  // the other zombie's position
        bool walled;
        bool usable;
    };
    const Vector3 far{20.f, 0.f, 0.f};
    // The limits are tried from both sides. The distance bound is 1.5 for the player and for
    // zombies, and standing exactly on it is enough. An empty list does not restrict the kind. At
    // (-10, eye height, 0) the direction to the marker is at right angles to the view along +z;
    // that does not yet count as behind, so the point is refused, while z = -10 passes.
    const std::vector<Case> cases = {
        {"used 1.9 s ago", {-10.f, 0.f, 0.f}, 1.9f, false, {}, far, false, false},
        {"used 2.0 s ago", {-10.f, 0.f, 0.f}, 2.0f, false, {}, far, false, true},
        {"1.49 m from the player", {-1.49f, 0.f, 0.f}, 10.f, false, {}, far, false, false},
        {"1.5 m from the player", {-1.5f, 0.f, 0.f}, 10.f, false, {}, far, false, true},
        {"1.49 m from a zombie", {-10.f, 0.f, 0.f}, 10.f, false, {}, {-10.f, 0.f, 1.49f}, false, false},
        {"1.5 m from a zombie", {-10.f, 0.f, 0.f}, 10.f, false, {}, {-10.f, 0.f, 1.5f}, false, true},
        {"a kind it does not allow", {-10.f, 0.f, 0.f}, 10.f, false, {E_AgentType::Swat}, far, false, false},
        {"a kind it allows",
         {-10.f, 0.f, 0.f},
         10.f,
         false,
         {E_AgentType::Swat, E_AgentType::Walker1},
         far,
         false,
         true},
        {"in front and in clear view", {0.f, 0.6f, 10.f}, 10.f, true, {}, far, false, false},
        {"level with the view plane",
         {-10.f, player.EyePosition().y, 0.f},
         10.f,
         true,
         {},
         far,
         false,
         false},
        {"behind the player", {0.f, 0.6f, -10.f}, 10.f, true, {}, far, false, true},
        {"in front behind a wall", {0.f, 0.6f, 10.f}, 10.f, true, {}, far, true, true},
        {"in front and seen, unchecked", {0.f, 0.6f, 10.f}, 10.f, false, {}, far, false, true},
    };
    for (const Case& c : cases) {
        markerAt.SetPosition(c.at);
        rec.m_LastSpawnTime = now - c.usedAgo;
        marker.m_CheckVisibility = c.checkVisibility;
        marker.m_AllowedTypes = c.allowed;
        other.GetTransform().SetPosition(c.other);
        wall.SetActive(c.walled);
        // The marker, the zombie and the wall changed without a frame in between, so the physics
        // scene has to be brought up to date by hand; otherwise a query could still answer for the
        // case before.
        engine::Physics::SyncTransforms();
        EXPECT_EQ(manager.CanBeUsed(rec, E_AgentType::Walker1), c.usable) << c.what;
    }
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

TEST_F(SpawnManagerTest, NothingSpawnsPastTheAliveOrTotalLimits) {
    SpawnSturdyPlayer();
    SpawnManager& manager = MakeWalkerManager();
    // Eight points against six living zombies, so that the limits and not a shortage of points end
    // the spawning.
    Zone spawns = MakeSpawnZone({{-8.f, 0.f, -8.f},
                                 {8.f, 0.f, -8.f},
                                 {-8.f, 0.f, 8.f},
                                 {8.f, 0.f, 8.f},
                                 {0.f, 0.f, -12.f},
                                 {0.f, 0.f, 12.f},
                                 {-12.f, 0.f, 0.f},
                                 {12.f, 0.f, 0.f}});
    Step(kFrame);
    spawns.zone->Enable();
    Start(manager);
    Run(manager, 30 * 10);
    EXPECT_EQ(manager.CounterAlive(), SpawnManager::AliveEnemies);
    EXPECT_EQ(LivingZombies(), SpawnManager::AliveEnemies);

    // Three die: 3 alive and 3 dead bodies, so two more may come (5 alive, 3 dead).
    std::vector<game::AgentHuman*> zombies = Spawned();
    for (int i = 0; i < 3; ++i) Kill(manager, *zombies[static_cast<size_t>(i)]);
    EXPECT_EQ(manager.CounterDead(), 3);
    Run(manager, 30 * 10);
    EXPECT_EQ(manager.CounterAlive(), 5);
    EXPECT_EQ(manager.CounterAlive() + manager.CounterDead(), SpawnManager::TotalEnemies);
    EXPECT_EQ(LivingZombies(), 5);

    // Fewer than 6 alive, yet nothing comes until a body despawns.
    Despawn(manager, *zombies[0]);
    EXPECT_EQ(manager.CounterDead(), 2);
    Run(manager, 30 * 5);
    EXPECT_EQ(manager.CounterAlive(), 6);
    // 6 at the start, 2 after the deaths and 1 after the despawn.
    EXPECT_EQ(director.spawns, 9);
    EXPECT_EQ(director.deaths, 3);
    EXPECT_EQ(director.despawns, 1);
}

TEST_F(SpawnManagerTest, TheRunLimitStopsScheduledSpawnsUntilTheNextStart) {
    SpawnSturdyPlayer();
    SpawnManager& manager = MakeWalkerManager();
    Zone spawns = MakeSpawnZone({{-8.f, 0.f, -8.f}, {8.f, 0.f, -8.f}, {-8.f, 0.f, 8.f}, {8.f, 0.f, 8.f}});
    Step(kFrame);
    spawns.zone->Enable();
    Start(manager, 3);
    Run(manager, 30 * 10);
    EXPECT_EQ(manager.CounterSpawned(), 3);
    EXPECT_EQ(manager.CounterAlive(), 3);

    manager.StopSpawning();
    Start(manager, 0);  // no limit: up to the alive limit
    Run(manager, 30 * 10);
    // The counter starts over with each run: the 3 of the second run join the 3 still alive from
    // the first, which makes the six. Without the restart it would read 6 here.
    EXPECT_EQ(manager.CounterSpawned(), 3);
    EXPECT_EQ(manager.CounterAlive(), SpawnManager::AliveEnemies);
    EXPECT_EQ(director.inits, 2);
}

TEST_F(SpawnManagerTest, APassPlansTenKindsAndTheNextGoesOnAfterTheLastVisited) {
    SpawnManager& manager = MakeManager({Entry(E_AgentType::Walker1, 0.5f, {"Zombies/Walker1_1"}),
                                         Entry(E_AgentType::ZombieSlow1, 0.3f, {"Zombies/ZombieSlow1_1"}),
                                         Entry(E_AgentType::ZombieFast1, 0.2f, {"Zombies/ZombieFast1_1"})});
    manager.SetSpawnProbability(
        {{E_AgentType::Walker1, 0.5f}, {E_AgentType::ZombieSlow1, 0.3f}, {E_AgentType::ZombieFast1, 0.2f}});
    std::vector<E_AgentType> order;
    for (const SpawnManager::EnemyTypeData& record : manager.EnemyData()) order.push_back(record.m_Type);
    EXPECT_EQ(order, (std::vector<E_AgentType>{E_AgentType::ZombieFast1, E_AgentType::ZombieSlow1,
                                               E_AgentType::Walker1}));  // ascending share
    const int records = 3;
    for (int pass = 0; pass < 2; ++pass) {
        const uint32_t before = manager.EnemyQueue().Count();
        manager.ScheduleNextEnemies();
        EXPECT_EQ(manager.EnemyQueue().Count() - before, 10u) << pass;
        // The pass ends right after it queued its tenth: the index stands on the next record.
        std::string text = manager.EnemyQueue().ToString();
        // The text ends with the index of the last queued record and one closing character, so the
        // digit is second from the end; this works while there are fewer than ten records. For
        // last = 2 the next index is (2 + 1) % 3 = 0, back at the first record.
        const int last = text[text.size() - 2] - '0';
        EXPECT_EQ((last + 1) % records, manager.PlanningIndex()) << text;
        for (const SpawnManager::EnemyTypeData& record : manager.EnemyData()) {
            // A record gathers its share until it is due for a place in the queue. Below 1 after
            // the pass means no whole place is still owed; not negative means none was given too
            // early.
            EXPECT_GE(record.m_SpawnProbAccum, 0.f);
            EXPECT_LT(record.m_SpawnProbAccum, 1.f);
        }
    }
}

TEST_F(SpawnManagerTest, KindsThatCannotComeAreSkippedAndAPlanOfNothingEnds) {
    SpawnSturdyPlayer();
    // One walker instance (share 0.1), eight slow ones, and a kind without templates.
    SpawnManager& manager = MakeManager({Entry(E_AgentType::Walker1, 0.1f, {"Zombies/Walker1_1"}),
                                         Entry(E_AgentType::ZombieSlow1, 0.9f, {"Zombies/ZombieSlow1_1"}),
                                         Entry(E_AgentType::Swat, 0.f, {})});
    Zone spawns = MakeSpawnZone({{-8.f, 0.6f, -8.f}, {8.f, 0.6f, -8.f}, {-8.f, 0.6f, 8.f}, {8.f, 0.6f, 8.f}});
    Step(kFrame);
    spawns.zone->Enable();
    Start(manager);
    // No shares set yet: nothing can be planned; the update ends and says so once.
    Run(manager, 30);
    EXPECT_TRUE(manager.EnemyQueue().IsEmpty());
    EXPECT_EQ(manager.CounterAlive(), 0);
    const std::string planned = "no zombie kind has a share and a pool";
    // Thirty updates give one message, as the report is not repeated while the shares stay the
    // same. Setting new shares allows it once more, hence the 2 further down.
    EXPECT_EQ(log.Count(engine::LogLevel::Error, planned), 1) << log.Text();

    // Only the kind without a pool has a share: the same.
    manager.SetSpawnProbability({{E_AgentType::Swat, 1.f}});
    Run(manager, 30);
    EXPECT_EQ(manager.CounterAlive(), 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, planned), 2);

    // Walkers planned nine times in ten: once the one walker is out, queued walkers are dropped
    // and the slow ones behind them come.
    manager.SetSpawnProbability({{E_AgentType::Walker1, 0.9f}, {E_AgentType::ZombieSlow1, 0.1f}});
    Run(manager, 30 * 10);
    // One walker and five slow ones make the six. A walker left waiting at the head of the queue
    // would block those behind it, and the count would stay under the limit.
    EXPECT_EQ(manager.CounterAlive(), SpawnManager::AliveEnemies);
    int walkers = 0;
    for (game::AgentHuman* agent : Spawned()) walkers += agent->AgentType() == E_AgentType::Walker1;
    EXPECT_EQ(walkers, 1);
}

TEST_F(SpawnManagerTest, ADirectSpawnStaysOutsideTheCountersThroughItsDeathAndDespawn) {
    SpawnSturdyPlayer();
    SpawnManager& manager = MakeManager({Entry(E_AgentType::Walker1, 1.f, {"Zombies/Walker1_1"}),
                                         Entry(E_AgentType::Boss1, 0.f, {"Zombies/Boss1_1"})});
    manager.SetSpawnProbability({{E_AgentType::Walker1, 1.f}});
    Zone spawns = MakeSpawnZone({{-8.f, 0.f, -8.f}, {8.f, 0.f, -8.f}, {0.f, 0.f, 12.f}});
    Step(kFrame);
    spawns.zone->Enable();
    // One walker uses up the limit of 1, so no scheduled spawn can change the counters for the
    // rest of the test, not even after that walker is gone.
    Start(manager, 1);
    Run(manager, 30 * 3);
    ASSERT_EQ(manager.CounterAlive(), 1);

    EXPECT_TRUE(manager.SpawnEnemy(E_AgentType::Boss1, spawns.points[2]));
    // Boss1 has a share of 0, which still gives it one instance in the pool; the call before took
    // it.
    EXPECT_FALSE(manager.SpawnEnemy(E_AgentType::Boss1, spawns.points[2]));  // its one instance is out
    EXPECT_FALSE(manager.SpawnEnemy(E_AgentType::Swat, spawns.points[2]));   // no record of the kind
    EXPECT_FALSE(manager.SpawnEnemy(E_AgentType::Walker1, nullptr));
    EXPECT_EQ(manager.CounterAlive(), 1);
    EXPECT_EQ(manager.CounterSpawned(), 1);
    EXPECT_EQ(director.spawns, 2);  // the director hears of the boss
    game::AgentHuman* boss = nullptr;
    for (game::AgentHuman* agent : Spawned())
        if (agent->AgentType() == E_AgentType::Boss1) boss = agent;
    ASSERT_NE(boss, nullptr);
    Kill(manager, *boss);
    Kill(manager, *boss);  // reported twice: heard once
    EXPECT_EQ(manager.CounterAlive(), 1);
    EXPECT_EQ(manager.CounterDead(), 0);
    EXPECT_EQ(director.deaths, 1);
    Despawn(manager, *boss);
    EXPECT_EQ(manager.CounterDead(), 0);

    // A zombie given back to the pool without its reports leaves the counts too.
    game::AgentHuman* walker = Spawned().front();
    mission->ReturnAgentToCache(&walker->Owner());
    // The update is what notices that the zombie has gone, since no report was sent.
    manager.Update(kFrame);
    EXPECT_EQ(manager.CounterAlive(), 0);
    EXPECT_EQ(manager.CounterDead(), 0);
}

TEST_F(SpawnManagerTest, SharesCountKindsWithoutARecordAndZombiesAlreadyInTheZone) {
    SpawnManager& manager = MakeManager({Entry(E_AgentType::Walker1, 1.f, {"Zombies/Walker1_1"}),
                                         Entry(E_AgentType::ZombieSlow1, 1.f, {"Zombies/ZombieSlow1_1"})});
    // Placed before the shares are set, because that call takes the zombies already in the zone
    // into account.
    for (int i = 0; i < 3; ++i)
        SpawnZombie(TemplateOf(E_AgentType::Walker1), E_AgentType::Walker1,
                    {5.f * static_cast<float>(i), 0.f, 10.f});
    manager.SetSpawnProbability({{E_AgentType::Walker1, 1.f},
                                 {E_AgentType::ZombieSlow1, 2.f},
                                 {E_AgentType::Swat, 1.f}});  // no record of Swat: it stays in the sum
    for (const SpawnManager::EnemyTypeData& record : manager.EnemyData()) {
        if (record.m_Type == E_AgentType::Walker1) {
            // 1 of 1 + 2 + 1 = 4 gives 0.25, and the slow kind's 2 gives 0.5; without Swat in the
            // sum they would be a third and two thirds. The walkers already there put their record
            // 0.75 below zero, to be made up before the next one is due. No slow one is there, so
            // that record starts at 0.
            EXPECT_FLOAT_EQ(record.m_SpawnProb, 0.25f);
            EXPECT_FLOAT_EQ(record.m_SpawnProbAccum, -0.75f);
        } else {
            EXPECT_FLOAT_EQ(record.m_SpawnProb, 0.5f);
            EXPECT_FLOAT_EQ(record.m_SpawnProbAccum, 0.f);
        }
    }
}

TEST_F(SpawnManagerTest, AKindListedTwiceHasOneRecordAndTheVariantsOfBoth) {
    SpawnManager& manager = MakeManager({Entry(E_AgentType::Boss1, 1.f, {"Zombies/Boss1_1"}),
                                         Entry(E_AgentType::Walker1, 1.f, {"Zombies/Walker1_1"}),
                                         Entry(E_AgentType::Boss1, 0.f, {"Zombies/Boss1_small_1"})});
    ASSERT_EQ(manager.EnemyData().size(), 2u);
    manager.SetSpawnProbability({{E_AgentType::Boss1, 1.f}, {E_AgentType::Walker1, 1.f}});
    for (const SpawnManager::EnemyTypeData& record : manager.EnemyData()) {
        EXPECT_FLOAT_EQ(record.m_SpawnProb, 0.5f);  // not twice its share
        // Entry does not set this type; the manager fills it in from the kind.
        EXPECT_EQ(record.m_Mods.m_Type, record.m_Type);
    }
    // Each entry makes instances by its own share and both end up under the one kind; the entry
    // with share 0 still adds one.
    EXPECT_EQ(mission->AgentsCache().Available(E_AgentType::Boss1), 5 + 1);  // round(4.51) + round(0.51)
}

TEST_F(SpawnManagerTest, ThePlayersHealthReachesTheDirectorThroughOneSubscription) {
    SpawnManager& manager = MakeWalkerManager();
    game::AgentHuman& player = SpawnPlayer();  // its activation subscribes the manager
    Start(manager);
    manager.PlayerActivated(&player);  // again: still one subscription
    EXPECT_EQ(player.OnHealthChanged.Count(), 1u);
    player.BlackBoard.Health -= 30.f;
    // The change is noticed in the next frame and reaches the director as a difference, -30, not
    // as the new health.
    Step(kFrame);
    EXPECT_EQ(director.healthChanges, (std::vector<float>{-30.f}));

    manager.PlayerDeactivated(&player);
    EXPECT_EQ(player.OnHealthChanged.Count(), 0u);
    manager.PlayerActivated(&player);
    // A handler left behind would call into a destroyed manager on the next change. The `manager`
    // reference must not be used after this line.
    game::SpawnManager::DestroyInstance();  // the manager goes: so does its handler
    EXPECT_EQ(player.OnHealthChanged.Count(), 0u);
    player.BlackBoard.Health -= 10.f;
    Step(kFrame);
    EXPECT_EQ(director.healthChanges.size(), 1u);
}

TEST_F(SpawnManagerTest, AFailedPlanIsReportedAfterFiveSeconds) {
    SpawnSturdyPlayer();
    SpawnManager& manager = MakeWalkerManager();
    // 1 m is under the bound of 1.5 m, so the only point there is gets refused.
    Zone spawns = MakeSpawnZone({{0.f, 0.f, 1.f}});  // too near the player
    Step(kFrame);
    spawns.zone->Enable();
    Start(manager);
    const std::string failed = "SpawnManager ... Planned spawning of 'Walker1' failed over passed 5s";
    // Four seconds are under the five and six in total are over, which leaves a second of room on
    // either side.
    Run(manager, 30 * 4);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, failed), 0);
    Run(manager, 30 * 2);
    EXPECT_GT(log.Count(engine::LogLevel::Error, failed), 0);
    director.allow = false;
    // A director that refuses is no failure of the plan: the timer goes back to 0, so time spent
    // waiting for permission is not counted.
    manager.Update(kFrame);
    EXPECT_EQ(manager.SpawnFailTimer(), 0.f);
}

}  // namespace
