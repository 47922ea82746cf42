/*
 * Checks what the eyes sensor writes to a zombie's world state, blackboard and memory as a player
 * moves in and out of sight. The fixture builds the zombie with fixed sight values, and each test
 * adds a player if it needs one, then the sensor. That order matters, because a sensor made with
 * no player has no enemy. Most tests call the sensor's Update directly and read the results back,
 * while the last one steps the engine to check how the component schedules its sensors.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/ai/AttackPoint.h"
#include "game/ai/ComponentSensors.h"
#include "game/ai/SensorEyesAI.h"
#include "game/characters/AgentHuman.h"
#include "game/characters/ComponentPlayer.h"
#include "game/characters/Player.h"
#include "game/core/DestructibleObject.h"
#include "support/EngineFixture.h"

namespace {

using game::E_EventTypes;
using game::E_PropKey;

class SensorEyesTest : public test::EngineTest {
protected:
    SensorEyesTest() : zombie(engine::SceneObject::Create("Zombie").AddComponent<game::AgentHuman>()) {
        zombie.TransformEye = &zombie.GetTransform();  // eyes and target at ground level: flat angles
        // The first fact alarms the zombie, which then sees with its combat values.
        zombie.BlackBoard.SightRange = zombie.BlackBoard.BaseSetup.SightRangeInCombat = 10.f;
        // Normal and combat values are set alike, so the limits stay the same whether or not the
        // zombie has been alarmed.
        zombie.BlackBoard.SightFov = zombie.BlackBoard.BaseSetup.SightFovInCombat = 120.f;
        sensors = &zombie.Owner().AddComponent<game::ComponentSensors>();
    }
    // The player instance is reached through static calls and would outlast the fixture, yet one
    // test relies on starting without a player.
    ~SensorEyesTest() override { game::Player::ClearInstance(); }

    game::AgentHuman& SpawnPlayer(engine::Vector3 position) {
        auto& object = engine::SceneObject::Create("Player");
        auto& agent = object.AddComponent<game::AgentHuman>();
        agent.SetAgentType(game::E_AgentType::Player);
        agent.TransformTarget = &agent.GetTransform();
        game::Player::SetInstance(&object.AddComponent<game::ComponentPlayer>());
        agent.GetTransform().SetPosition(position);
        return agent;
    }
    game::SensorEyesAI& Eyes() {
        sensors->AddSensor(game::E_SensorType::EyesAi, true);
        return static_cast<game::SensorEyesAI&>(*sensors->GetSensor(game::E_SensorType::EyesAi));
    }
    bool Flag(E_PropKey key) {
        const game::WorldStateProp* prop = zombie.WorldState().GetWSProperty(key);
        // A missing property reads as false, so an expectation of false also passes when the key
        // was never set.
        return prop != nullptr && prop->GetBool();
    }

    game::AgentHuman& zombie;
    game::ComponentSensors* sensors;
};

// A point `distance` metres away at `degrees` from the zombie's forward (+z) direction.
engine::Vector3 At(float distance, float degrees) {
    const float radians = degrees * engine::Mathf::Deg2Rad;
    // At(5, 90) gives about (5, 0, 0) and At(5, 180) about (0, 0, -5). Height stays 0, level with
    // the zombie's eyes.
    return engine::Vector3(std::sin(radians), 0.f, std::cos(radians)) * distance;
}

TEST_F(SensorEyesTest, SightRangeAndFieldOfViewEdges) {
    struct Case {
        const char* name;
        float distance, degrees;
        bool seen;
    };
    // The range limit is inclusive: 10 is seen and 10.1 is not. The 120 degrees are measured from
    // straight ahead rather than across the whole cone, so 119 is seen and 121 is not.
    const Case cases[] = {
        {"straight ahead", 5.f, 0.f, true},          {"at exactly the sight range", 10.f, 0.f, true},
        {"just beyond the sight range", 10.1f, 0.f, false}, {"inside the field of view", 5.f, 119.f, true},
        {"outside the field of view", 5.f, 121.f, false},   {"straight behind", 5.f, 180.f, false},
    };
    game::AgentHuman& player = SpawnPlayer(engine::Vector3());
    game::SensorEyesAI& eyes = Eyes();
    ASSERT_EQ(eyes.MyEnemy(), &player);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the facts left by the previous case, so that each position is judged afresh.
        zombie.Memory().Reset();
        player.GetTransform().SetPosition(At(c.distance, c.degrees));
        eyes.Update();
        EXPECT_EQ(Flag(E_PropKey::SeeEnemy), c.seen);
        EXPECT_EQ(zombie.BlackBoard.VisibleTarget.Get(), c.seen ? &player : nullptr);
        // The distance is expected for unseen positions too, such as 5 m straight behind. The
        // tolerance absorbs rounding from the sine and cosine.
        EXPECT_NEAR(zombie.BlackBoard.DistanceToTarget, c.distance, 1e-4f);
    }
}

TEST_F(SensorEyesTest, SeeingPostsASeenFactAndLosingSightALateLostFact) {
    game::AgentHuman& player = SpawnPlayer(At(1.5f, 0.f));
    game::SensorEyesAI& eyes = Eyes();
    eyes.Update();
    const game::Fact* seen = zombie.Memory().GetValidFact(E_EventTypes::EnemySee);
    ASSERT_NE(seen, nullptr);
    EXPECT_EQ(seen->Agent(), &player);
    EXPECT_FLOAT_EQ(seen->LiveTime, 100.f);
    EXPECT_TRUE(Flag(E_PropKey::InWeaponRange));  // 1.5 m < 2 m
    EXPECT_TRUE(Flag(E_PropKey::InContestRange));
    EXPECT_TRUE(Flag(E_PropKey::LookingAtTarget));
    EXPECT_TRUE(zombie.BlackBoard.Alarmed);  // the first fact alarmed it
    EXPECT_EQ(zombie.WorldState().GetWSProperty(E_PropKey::Event)->GetEvent(), E_EventTypes::EnemySee);

    // Twice the sight range of 10, so sight is lost by distance alone while the direction stays
    // straight ahead.
    player.GetTransform().SetPosition(At(20.f, 0.f));
    eyes.Update();
    EXPECT_FALSE(Flag(E_PropKey::SeeEnemy));
    EXPECT_FALSE(Flag(E_PropKey::InWeaponRange));
    EXPECT_EQ(zombie.Memory().GetFact(E_EventTypes::EnemySee), nullptr);
    // GetFact also finds a fact whose delay is still running, whereas GetValidFact passes over it.
    // The checks below need both to show that the fact is posted but not yet in force.
    const game::Fact* lost = zombie.Memory().GetFact(E_EventTypes::EnemyLost);
    ASSERT_NE(lost, nullptr);
    EXPECT_GE(lost->Delay, 0.2f);
    EXPECT_LE(lost->Delay, 0.6f);
    EXPECT_EQ(zombie.Memory().GetValidFact(E_EventTypes::EnemyLost), nullptr);  // valid after its delay

    // A second pass out of sight posts nothing new: no seen fact to lose.
    const float delay = lost->Delay;
    eyes.Update();
    EXPECT_FLOAT_EQ(zombie.Memory().GetFact(E_EventTypes::EnemyLost)->Delay, delay);
}

TEST_F(SensorEyesTest, WithoutAPlayerThePassFindsNothingAndLetsGoOfItsBarricade) {
    auto& barricadeObject = engine::SceneObject::Create("Barricade");
    // Kept inactive until its attack point, flag and versions are in place, and activated only
    // then.
    barricadeObject.SetActive(false);
    auto& point = engine::SceneObject::Create("AttackPoint0");
    point.GetTransform().SetParent(&barricadeObject.GetTransform());
    point.AddComponent<game::AttackPoint>();
    auto& barricade = barricadeObject.AddComponent<game::DestructibleObject>();
    barricade.m_IsImportantObject = true;  // zombies take its attack points
    barricade.m_Versions.resize(2);
    barricade.m_Versions[0].m_Health = 100.f;
    barricadeObject.SetActive(true);
    zombie.BlackBoard.SetImportantObject(&barricade);
    // Setting the object on the blackboard registers the zombie with the barricade. The later
    // counts of 0 mean something only because this one is 1.
    ASSERT_EQ(barricade.GetRegisteredAgentsCount(), 1);

    game::SensorEyesAI& eyes = Eyes();  // made while no player exists
    EXPECT_EQ(eyes.MyEnemy(), nullptr);
    EXPECT_EQ(barricade.GetRegisteredAgentsCount(), 0);  // the new sensor cleared it through the setter
    // Creating the sensor released the barricade, so it is assigned again to give the pass below
    // something to let go of.
    zombie.BlackBoard.SetImportantObject(&barricade);
    EXPECT_EQ(eyes.CheckForDestructibleObject(), nullptr);
    eyes.Update();
    EXPECT_FALSE(Flag(E_PropKey::DestroyObject));
    EXPECT_FALSE(Flag(E_PropKey::SeeEnemy));
    EXPECT_EQ(zombie.BlackBoard.ImportantObject(), nullptr);
    EXPECT_EQ(barricade.GetRegisteredAgentsCount(), 0);
    EXPECT_EQ(zombie.Memory().Count(), 0u);
    EXPECT_EQ(log.ErrorCount(), 0);
}

TEST_F(SensorEyesTest, TheComponentServesOneSlotPerTick) {
    SpawnPlayer(At(3.f, 0.f));
    Eyes();
    // Slot 0 holds the eyes; the next three ticks serve empty slots.
    int seenPasses = 0;
    // Eight steps make two rounds of four slots, so the eyes run twice. This counts on each step
    // of 0.06 producing one tick.
    for (int frame = 0; frame < 8; ++frame) {
        // A seen fact lives far longer than a step, so without this reset one pass would be
        // counted again in the frames after it.
        zombie.Memory().Reset();
        Step(0.06f);
        if (zombie.Memory().GetFact(E_EventTypes::EnemySee) != nullptr) ++seenPasses;
    }
    EXPECT_EQ(seenPasses, 2);
}

}  // namespace
