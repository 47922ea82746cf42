/*
 * Checks how a planner's world state stores its properties, compares itself with another and
 * prints itself. The states draw their properties from one shared pool, so the first test compares
 * the pool's free count before and after a change instead of expecting a fixed number. The other
 * tests fill two or three states and compare them through two counts: one for what is unsatisfied,
 * one for differences.
 */
#include <gtest/gtest.h>

#include "game/ai/WorldState.h"
#include "game/characters/AgentHuman.h"
#include "support/EngineFixture.h"

namespace {

using game::E_PropKey;
using game::WorldState;
using game::WorldStatePropFactory;

using WorldStateTest = test::EngineTest;

TEST_F(WorldStateTest, SettingReplacesThePropertyAndResetEmptiesThePool) {
    WorldState state;
    // Two properties in the pool, so that taking one never has to make a new one.
    state.SetWSProperty(E_PropKey::AtTargetPos, true);
    state.SetWSProperty(E_PropKey::SeeEnemy, true);
    state.Reset();
    state.SetWSProperty(E_PropKey::AtTargetPos, true);
    // Read with one property already taken: the Reset above gave back two, so at least one is left
    // for the swap below.
    const uint32_t free = WorldStatePropFactory::FreeCount();
    ASSERT_GE(free, 1u);
    state.SetWSProperty(E_PropKey::AtTargetPos, false);  // one taken, the old one given back
    EXPECT_EQ(WorldStatePropFactory::FreeCount(), free);
    EXPECT_FALSE(state.GetWSProperty(E_PropKey::AtTargetPos)->GetBool());
    state.SetWSProperty(E_PropKey::Event, game::E_EventTypes::Alert);
    const uint32_t before = WorldStatePropFactory::FreeCount();
    state.Reset();
    // AtTargetPos and Event are set at this point, so the reset gives back exactly two.
    EXPECT_EQ(WorldStatePropFactory::FreeCount(), before + 2);
    EXPECT_FALSE(state.IsWSPropertySet(E_PropKey::AtTargetPos));
    EXPECT_EQ(state.GetWSProperty(E_PropKey::Count), nullptr);
}

TEST_F(WorldStateTest, ComparisonsByKindAndValue) {
    WorldState wanted, have;
    wanted.SetWSProperty(E_PropKey::WeaponLoaded, true);
    // A property missing on the other side weighs 2, while one present with the wrong value weighs
    // 1, as the next check shows.
    EXPECT_EQ(wanted.GetNumUnsatisfiedWorldStateProps(have), 2);
    have.SetWSProperty(E_PropKey::WeaponLoaded, false);
    EXPECT_EQ(wanted.GetNumUnsatisfiedWorldStateProps(have), 1);
    have.SetWSProperty(E_PropKey::WeaponLoaded, true);
    have.SetWSProperty(E_PropKey::SeeEnemy, true);
    EXPECT_EQ(wanted.GetNumUnsatisfiedWorldStateProps(have), 0);
    // The extra SeeEnemy leaves nothing unsatisfied, yet it counts as a difference.
    EXPECT_EQ(wanted.GetNumWorldStateDifferences(have), 1);

    // A bool and an int never match; vectors within 1e-10 squared do.
    WorldState a, b;
    a.SetWSProperty(E_PropKey::Idling, false);
    b.SetWSProperty(E_PropKey::Idling, int32_t{0});
    EXPECT_EQ(a.GetNumWorldStateDifferences(b), 1);
    a.SetWSProperty(E_PropKey::TargetNode, engine::Vector3(1.f, 2.f, 3.f));
    b.CopyWorldState(a);
    EXPECT_EQ(a.GetNumWorldStateDifferences(b), 0);
    // Three offsets of about 1e-6 give a squared distance near 3e-12, under the limit; the 0.001
    // below gives 1e-6, over it.
    b.SetWSProperty(E_PropKey::TargetNode, engine::Vector3(1.000001f, 2.000001f, 3.000001f));
    EXPECT_EQ(a.GetNumWorldStateDifferences(b), 0);
    b.SetWSProperty(E_PropKey::TargetNode, engine::Vector3(1.001f, 2.f, 3.f));
    EXPECT_EQ(a.GetNumWorldStateDifferences(b), 1);
}

TEST_F(WorldStateTest, ADestroyedAgentEqualsNoneButNotAnotherDestroyedAgent) {
    auto& first = engine::SceneObject::Create("A").AddComponent<game::AgentHuman>();
    auto& second = engine::SceneObject::Create("B").AddComponent<game::AgentHuman>();
    WorldState one, two, none;
    one.SetWSProperty(E_PropKey::Idling, &first);
    two.SetWSProperty(E_PropKey::Idling, &second);
    none.SetWSProperty(E_PropKey::Idling, static_cast<game::AgentHuman*>(nullptr));
    EXPECT_EQ(one.GetNumWorldStateDifferences(none), 1);
    engine::DestroyImmediate(first.Owner());
    engine::DestroyImmediate(second.Owner());
    EXPECT_EQ(one.GetNumWorldStateDifferences(none), 0);
    // Both agents are gone, yet the states still differ, so equality with null does not carry over
    // from one to the other.
    EXPECT_EQ(one.GetNumWorldStateDifferences(two), 1);
    EXPECT_EQ(one.ToString(), "World state : \n  Idling: null\n");
}

}  // namespace
