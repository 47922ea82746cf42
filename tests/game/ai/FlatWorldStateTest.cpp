// The plan search's flat world states: they read, compare and copy as pooled states do, across
// both forms, while taking no property from the pool and sharing their values within one arena.

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <vector>

#include "game/ai/WorldState.h"
#include "game/characters/AgentHuman.h"
#include "support/EngineFixture.h"

namespace {

using engine::Vector3;
using game::E_BodyPose;
using game::E_EventTypes;
using game::E_PropKey;
using game::WorldState;
using game::WorldStateArena;
using game::WorldStatePropFactory;

using FlatWorldStateTest = test::EngineTest;

using Fill = std::function<void(WorldState&)>;

// Pairs of states written the same way into a pooled and a flat state: every comparison between
// any two of them must give the same count whatever the forms.
const std::vector<Fill>& Fills() {
    static const std::vector<Fill> fills = {
        [](WorldState&) {},
        [](WorldState& s) { s.SetWSProperty(E_PropKey::SeeEnemy, true); },
        [](WorldState& s) { s.SetWSProperty(E_PropKey::SeeEnemy, false); },
        [](WorldState& s) { s.SetWSProperty(E_PropKey::SeeEnemy, int32_t{0}); },  // an int never equals a bool
        [](WorldState& s) {
            s.SetWSProperty(E_PropKey::SeeEnemy, true);
            s.SetWSProperty(E_PropKey::BodyPose, E_BodyPose::Crawl);
            s.SetWSProperty(E_PropKey::TargetNode, Vector3(1.f, 2.f, 3.f));
        },
        [](WorldState& s) {
            s.SetWSProperty(E_PropKey::SeeEnemy, true);
            s.SetWSProperty(E_PropKey::BodyPose, E_BodyPose::Stand);
            s.SetWSProperty(E_PropKey::TargetNode, Vector3(1.000001f, 2.f, 3.f));  // within the tolerance
        },
        [](WorldState& s) {
            s.SetWSProperty(E_PropKey::Event, E_EventTypes::EnemyFire);
            s.SetWSProperty(E_PropKey::UseGadget, false);
            s.SetWSProperty(E_PropKey::CoverState, game::E_CoverState::Edge);
        },
        [](WorldState& s) { s.SetWSProperty(E_PropKey::TargetNode, std::numeric_limits<float>::quiet_NaN()); },
    };
    return fills;
}

TEST_F(FlatWorldStateTest, BothFormsCompareAlike) {
    WorldStateArena arena;
    const std::vector<Fill>& fills = Fills();
    for (size_t i = 0; i < fills.size(); ++i)
        for (size_t j = 0; j < fills.size(); ++j) {
            SCOPED_TRACE(testing::Message() << "states " << i << " and " << j);
            WorldState pooledA, pooledB, flatA(arena), flatB(arena);
            fills[i](pooledA);
            fills[i](flatA);
            fills[j](pooledB);
            fills[j](flatB);
            const int differences = pooledA.GetNumWorldStateDifferences(pooledB);
            const int unsatisfied = pooledA.GetNumUnsatisfiedWorldStateProps(pooledB);
            for (const WorldState* a : {&pooledA, &flatA})
                for (const WorldState* b : {&pooledB, &flatB}) {
                    EXPECT_EQ(a->GetNumWorldStateDifferences(*b), differences);
                    EXPECT_EQ(a->GetNumUnsatisfiedWorldStateProps(*b), unsatisfied);
                    EXPECT_EQ(a->IsSatisfiedBy(*b), unsatisfied == 0);
                }
            EXPECT_EQ(flatA.ToString(), pooledA.ToString());
        }
}

TEST_F(FlatWorldStateTest, FlatStatesTakeNoPooledPropertyAndCopyAcrossForms) {
    WorldState agent;  // an agent's pooled state
    agent.SetWSProperty(E_PropKey::SeeEnemy, true);
    agent.SetWSProperty(E_PropKey::BodyPose, E_BodyPose::Crawl);
    agent.SetWSProperty(E_PropKey::TargetNode, Vector3(4.f, 0.f, 2.f));
    const uint32_t pooled = WorldStatePropFactory::FreeCount();

    WorldStateArena arena;
    WorldState node(arena), next(arena);
    node.CopyWorldState(agent);
    node.SetWSProperty(E_PropKey::KillTarget, false);
    node.SetWSProperty(E_PropKey::Event, E_EventTypes::Alert);
    next.CopyWorldState(node);
    next.CopyWSProperties(agent, WorldState::KeyBit(E_PropKey::BodyPose) | WorldState::KeyBit(E_PropKey::Patrol));
    next.ResetWSProperty(E_PropKey::SeeEnemy);
    EXPECT_EQ(WorldStatePropFactory::FreeCount(), pooled) << "no property taken or returned";

    EXPECT_EQ(node.GetNumWorldStateDifferences(agent), 2);  // KillTarget and Event
    ASSERT_NE(next.GetWSProperty(E_PropKey::TargetNode), nullptr);
    EXPECT_EQ(next.GetWSProperty(E_PropKey::TargetNode)->GetVector(), Vector3(4.f, 0.f, 2.f));
    EXPECT_EQ(next.GetWSProperty(E_PropKey::BodyPose)->GetBodyPose(), E_BodyPose::Crawl);
    EXPECT_EQ(next.GetWSProperty(E_PropKey::KillTarget)->PropType, game::E_PropType::Bool);
    EXPECT_FALSE(next.GetWSProperty(E_PropKey::KillTarget)->GetBool());
    EXPECT_EQ(next.GetWSProperty(E_PropKey::KillTarget)->PropKey, E_PropKey::KillTarget);
    EXPECT_FALSE(next.IsWSPropertySet(E_PropKey::SeeEnemy));
    EXPECT_FALSE(next.IsWSPropertySet(E_PropKey::Patrol)) << "a key the source lacks stays unset";
    EXPECT_TRUE(node.IsWSPropertySet(E_PropKey::SeeEnemy)) << "a copy is its own";
    EXPECT_EQ(next.SetKeys(), node.SetKeys() & ~WorldState::KeyBit(E_PropKey::SeeEnemy));

    // Back into a pooled state: properties of its own from the pool, equal to the flat ones.
    const uint32_t before = WorldStatePropFactory::FreeCount();
    const uint32_t taken = before >= 4u ? before - 4u : 0u;  // four keys; new ones when the pool runs dry
    {
        WorldState copy;
        copy.CopyWorldState(next);
        EXPECT_EQ(copy.GetNumWorldStateDifferences(next), 0);
        EXPECT_EQ(WorldStatePropFactory::FreeCount(), taken);
    }
    EXPECT_EQ(WorldStatePropFactory::FreeCount(), taken + 4u) << "given back when the pooled state goes";
}

}  // namespace
