// The enemy pool: instance counts per kind and variant, drawing across variants, taking instances
// back, ragdoll variants on the strongest devices, and kinds listed twice.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/ai/AgentsCache2.h"
#include "game/core/CoreFixture.h"
#include "game/foundation/DeviceInfo.h"

namespace {

using game::AgentsCache2;
using game::E_AgentType;

// Each test describes its enemies as a list of entries built here, hands the list to InitEnemies
// with a limit of 8, then checks the pools through Prefabs, Available, SpitOut and Swallow. The
// pool is filled once up front, and later draws and returns only move instances between free and
// taken, so the expected numbers follow from the entries' shares. The prefab list is taken by
// value and moved into the entry. Most tests end by checking the fixture's log, since a refused
// return shows up there and not as a return value.
AgentsCache2::EnemyData Entry(E_AgentType type, float share, std::vector<std::string> prefabs) {
    AgentsCache2::EnemyData entry;
    entry.m_Type = type;
    entry.m_MaxSpawnProb = share;
    entry.m_Prefabs = std::move(prefabs);
    return entry;
}

class EnemyPoolTest : public test::CoreTest {
protected:
    // A fixed seed makes any draw from the engine's random generator repeat from run to run.
    EnemyPoolTest() { engine::Random::Seed(3); }
};

TEST_F(EnemyPoolTest, EachVariantGetsItsShareOfTheLimitAndAtLeastOne) {
    struct Case {
        float share;
        int variants;
        int perVariant;  // round(8 x share / variants + 0.51)
    };
    const std::vector<std::string> paths = {"Zombies/Walker1_1", "Zombies/Walker1_2"};
    // Rounding is per variant, so a kind can exceed its share: 0.5 over two variants gives 8 x 0.5
    // / 2 + 0.51 = 2.51, hence 3 each and 6 in all, not 4. A share of 0 leaves 0.51, which still
    // rounds to 1.
    for (const Case& c : {Case{0.5f, 2, 3}, Case{1.f, 1, 9}, Case{0.f, 1, 1}, Case{0.1f, 1, 1},
                          Case{0.25f, 2, 2}, Case{0.3f, 1, 3}, Case{0.75f, 2, 4}}) {
        AgentsCache2 pool;
        std::vector<AgentsCache2::EnemyData> data = {
            Entry(E_AgentType::Walker1, c.share,
                  std::vector<std::string>(paths.begin(), paths.begin() + c.variants))};
        pool.InitEnemies(8, data);
        ASSERT_EQ(pool.Prefabs().size(), static_cast<size_t>(c.variants)) << c.share;
        for (const AgentsCache2::PrefabData& prefab : pool.Prefabs()) {
            EXPECT_EQ(prefab.m_Count, c.perVariant) << c.share << " " << prefab.m_Name;
            // Straight after InitEnemies nothing has been drawn, so the free number equals the
            // full count.
            EXPECT_EQ(prefab.m_Cache->GetFreeNum(), c.perVariant) << c.share;
        }
        EXPECT_EQ(pool.Available(E_AgentType::Walker1), c.perVariant * c.variants);
    }
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

TEST_F(EnemyPoolTest, AKindDrawsFromEveryVariantUntilAllAreOut) {
    AgentsCache2 pool;
    std::vector<AgentsCache2::EnemyData> data = {
        Entry(E_AgentType::Walker1, 0.5f, {"Zombies/Walker1_1", "Zombies/Walker1_2"})};
    pool.InitEnemies(8, data);
    std::vector<engine::SceneObject*> out;
    int fromFirst = 0;
    // Six draws empty both pools of three, so the split checked below holds whatever order the
    // variants are picked in.
    for (int i = 0; i < 6; ++i) {
        engine::SceneObject* agent = pool.SpitOut(E_AgentType::Walker1);
        ASSERT_NE(agent, nullptr) << i;
        EXPECT_FALSE(agent->ActiveSelf());  // the mission activates what it takes
        fromFirst += agent->Name().find("Walker1_1") != std::string::npos;
        out.push_back(agent);
    }
    EXPECT_EQ(fromFirst, 3);
    // An exhausted kind yields null instead of growing the pool, and the log check at the end
    // shows that this is not reported as an error.
    EXPECT_EQ(pool.SpitOut(E_AgentType::Walker1), nullptr);
    EXPECT_EQ(pool.SpitOut(E_AgentType::Swat), nullptr);  // a kind without pools

    // With everything else still out, the returned instance is the only free one, so the next draw
    // must give back the same pointer.
    pool.Swallow(out[4]);
    EXPECT_EQ(pool.Available(E_AgentType::Walker1), 1);
    EXPECT_EQ(pool.SpitOut(E_AgentType::Walker1), out[4]);
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

TEST_F(EnemyPoolTest, AnInstanceGivenBackTwiceIsRefusedTheSecondTime) {
    AgentsCache2 pool;
    std::vector<AgentsCache2::EnemyData> data = {Entry(E_AgentType::Walker1, 0.1f, {"Zombies/Walker1_1"})};
    pool.InitEnemies(8, data);
    engine::SceneObject* agent = pool.SpitOut(E_AgentType::Walker1);
    ASSERT_NE(agent, nullptr);
    EXPECT_EQ(pool.SpitOut(E_AgentType::Walker1), nullptr);  // share 0.1: one instance
    pool.Swallow(agent);
    // The instance is already free here. Accepting it again would raise the available count to 2
    // and let two callers draw the same object.
    pool.Swallow(agent);
    EXPECT_EQ(log.Count(engine::LogLevel::Error,
                        "AgentsCache2::Swallow() ... Cache that created '" + agent->Name() + "' not found!"),
              1)
        << log.Text();
    EXPECT_EQ(pool.Available(E_AgentType::Walker1), 1);
    engine::SceneObject& stranger = engine::SceneObject::Create("Stranger");
    pool.Swallow(&stranger);
    // The count is cumulative: one error from the double return and one from the object no pool
    // created.
    EXPECT_EQ(log.ErrorCount(), 2);
    EXPECT_EQ(pool.Available(E_AgentType::Walker1), 1);
}

TEST_F(EnemyPoolTest, SharedPathsArePooledOnceAndAKindListedTwiceUsesBothEntries) {
    AgentsCache2 pool;
    // Two kinds share a path; the boss is listed twice (its own share and the boss entry at 0).
    std::vector<AgentsCache2::EnemyData> data = {
        Entry(E_AgentType::Walker1, 0.5f, {"Zombies/Walker1_1"}),
        Entry(E_AgentType::ZombieSlow1, 0.25f, {"Zombies/Walker1_1", "Zombies/ZombieSlow1_1"}),
        Entry(E_AgentType::Boss1, 0.25f, {"Zombies/Boss1_1"}),
        Entry(E_AgentType::Boss1, 0.f, {"Zombies/Boss1_small_1"}),
    };
    pool.InitEnemies(8, data);
    // Five paths are listed but only four are distinct, and the shared one keeps the position of
    // its first appearance.
    ASSERT_EQ(pool.Prefabs().size(), 4u);
    EXPECT_EQ(pool.Prefabs()[0].m_Name, "Zombies/Walker1_1");
    EXPECT_EQ(pool.Prefabs()[0].m_Count, 5 + 2);  // round(4.51) + round(1.51)
    EXPECT_EQ(pool.FindPrefab("Zombies/ZombieSlow1_1")->m_Count, 2);
    EXPECT_EQ(pool.FindPrefab("Zombies/Boss1_1")->m_Count, 3);
    EXPECT_EQ(pool.FindPrefab("Zombies/Boss1_small_1")->m_Count, 1);
    EXPECT_EQ(pool.Available(E_AgentType::Walker1), 7);
    // Available counts a shared pool in full for each kind using it: 7 + 2 here. Adding the kinds
    // together would therefore count the seven shared instances twice.
    EXPECT_EQ(pool.Available(E_AgentType::ZombieSlow1), 9);  // the shared pool and its own
    EXPECT_EQ(pool.Available(E_AgentType::Boss1), 4);        // both entries' pools

    // Walker1 can take all seven, including the two that ZombieSlow1's entry contributed, because
    // a shared pool reserves nothing per kind.
    for (int i = 0; i < 7; ++i) ASSERT_NE(pool.SpitOut(E_AgentType::Walker1), nullptr);
    EXPECT_EQ(pool.Available(E_AgentType::ZombieSlow1), 2);  // the walkers took the shared ones
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

TEST_F(EnemyPoolTest, TheStrongestDevicesPoolTheRagdollVariants) {
    struct Case {
        game::DeviceInfo::Performance grade;
        const char* path;
    };
    for (const Case& c : {Case{game::DeviceInfo::Performance::High, "Zombies/Walker1_1"},
                          Case{game::DeviceInfo::Performance::UltraHigh, "Zombies/Walker1_1_R"}}) {
        // The grade has to be set before InitEnemies, which picks the paths. The entries are also
        // rebuilt on each pass because that call rewrites them in place.
        game::DeviceInfo::Initialize(c.grade);
        AgentsCache2 pool;
        std::vector<AgentsCache2::EnemyData> data = {Entry(E_AgentType::Walker1, 1.f, {"Zombies/Walker1_1"})};
        pool.InitEnemies(8, data);
        EXPECT_EQ(data[0].m_Prefabs[0], c.path);  // the caller's entries carry the paths used
        ASSERT_EQ(pool.Prefabs().size(), 1u);
        EXPECT_EQ(pool.Prefabs()[0].m_Name, c.path);
        EXPECT_EQ(AgentsCache2::UsesRagdolls(), c.grade == game::DeviceInfo::Performance::UltraHigh);
    }
    // The device grade and the ragdoll flag are static and outlive the pool, so both are put back
    // to keep the last case's UltraHigh setup out of later tests.
    game::DeviceInfo::Reset();
    AgentsCache2::SetUsesRagdolls(false);
}

}  // namespace
