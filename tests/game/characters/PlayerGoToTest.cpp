// The player's straight walk to a point without the navigation mesh: the quick turn, the slow-down
// to walking inside the last 1.5 m, arrival within 0.3 m on the ground plane, and reloads on top.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "PlayerFixture.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "game/characters/AgentActionGoTo.h"
#include "game/characters/AnimComponent.h"
#include "game/characters/AnimSetPlayer.h"
#include "game/characters/AnimStateGoToWithoutNavmesh.h"

namespace {

using engine::Vector3;
using Kind = game::E_AgentActionType;

// Posts go-to actions on the player's blackboard and follows them through the animation state that
// carries them out. SetUp lays a floor, adds the animation machine and spawns the player, so that
// GoTo can start a walk and State can report it in the same frame. The tests then step frames
// until State returns null, which is their sign that the walk has ended, and measure what is left
// of the way with the height taken out.
class PlayerGoToTest : public test::PlayerTest {
protected:
    void SetUp() override {
        engine::SceneObject& floor = engine::SceneObject::Create("Floor");
        // The box is 1 m high and centred at -0.5, so its top lies at y = 0.
        floor.GetTransform().SetPosition({0.f, -0.5f, 0.f});
        floor.AddComponent<engine::BoxCollider>().SetSize({40.f, 1.f, 40.f});
        Animate();
        engine::Physics::SyncTransforms();
        Spawn();
        StepFrames(2);
    }
    // The target and motion are filled in before ActionAdd, because the action is taken up inside
    // that call. A test that looks at the action later keeps it in an AgentActionRef.
    game::AgentActionGoTo& GoTo(Vector3 target, game::E_MotionType motion = game::E_MotionType::Run) {
        auto* go = game::AgentActionFactory::Create<game::AgentActionGoTo>(Kind::Goto);
        go->FinalPosition = target;
        go->Motion = motion;
        agent->BlackBoard.ActionAdd(go);
        return *go;
    }
    // Null when any other state is current, so the waiting loops use it as their end condition.
    game::AnimStateGoToWithoutNavmesh* State() {
        return dynamic_cast<game::AnimStateGoToWithoutNavmesh*>(agent->AnimComponent()->CurrentAnimState());
    }
    Vector3 Position() const { return agent->GetTransform().Position(); }
};

TEST_F(PlayerGoToTest, TurnsQuicklyRunsSlowsDownAndArrivesWithinThirtyCentimetres) {
    const Vector3 target{6.f, 0.f, 0.f};  // to the player's right
    game::AgentActionRef<> go = &GoTo(target);
    ASSERT_NE(State(), nullptr);
    StepFrames(6);  // 1/12 s at 60 frames a second is five frames
    EXPECT_NEAR(agent->GetTransform().EulerAngles().y, 90.f, 0.5f);
    EXPECT_FLOAT_EQ(State()->GetRotationProgress(), 1.f);
    EXPECT_FLOAT_EQ(State()->GetMaxSpeed(), agent->MaxRunSpeed());

    int frames = 0;
    // 2.25 is 1.5 m squared. The frame limit ends the loop if the player gets stuck.
    while (State() != nullptr && (target - Position()).SqrMagnitude() >= 2.25f && frames < 600) {
        Step();
        ++frames;
    }
    ASSERT_NE(State(), nullptr);
    Step();  // the first frame inside 1.5 m aims at the base walking speed
    if (State() != nullptr) {
        EXPECT_FLOAT_EQ(State()->GetMaxSpeed(), agent->BlackBoard.BaseSetup.MaxWalkSpeed);
    }

    while (State() != nullptr && frames < 900) {
        Step();
        ++frames;
    }
    ASSERT_EQ(State(), nullptr) << "still walking at x " << Position().x;
    Vector3 left = target - Position();
    left.y = 0.f;
    // One frame of travel at running speed is allowed on top of the arrival radius.
    EXPECT_LT(left.Magnitude(), 0.3f + agent->MaxRunSpeed() / 60.f);
    EXPECT_TRUE(!go || go->IsSuccess());
    EXPECT_EQ(agent->BlackBoard.MotionType, game::E_MotionType::None);
    EXPECT_FLOAT_EQ(agent->BlackBoard.Speed, 0.f);
}

// Both heights are further from the floor than the 0.3 m arrival radius, so a distance that
// counted height could never get small enough.
TEST_F(PlayerGoToTest, ATargetAboveOrBelowTheFloorIsStillReached) {
    for (const float height : {0.5f, -0.4f}) {
        const Vector3 target{0.f, height, 3.f};
        GoTo(target, game::E_MotionType::Walk);
        int frames = 0;
        while (State() != nullptr && frames < 900) {
            Step();
            ++frames;
        }
        EXPECT_EQ(State(), nullptr) << "height " << height << ": never arrived";
        Vector3 left = target - Position();
        left.y = 0.f;
        EXPECT_LT(left.Magnitude(), 0.35f) << "height " << height;
        // Back to the start for the next row.
        agent->GetTransform().SetPosition({0.f, 0.f, 0.f});
        // Physics has to learn of the jump back before the next frames move the player.
        engine::Physics::SyncTransforms();
        StepFrames(2);
    }
}

TEST_F(PlayerGoToTest, AReloadPlaysOnTopAndAnotherGoToRestartsTheWalk) {
    game::AgentActionRef<> first = &GoTo({0.f, 0.f, 8.f});
    StepFrames(10);
    auto* reload = game::AgentActionFactory::Create(Kind::Reload);
    game::AgentActionRef<> reloadRef = reload;
    agent->BlackBoard.ActionAdd(reload);
    EXPECT_NE(State(), nullptr);
    EXPECT_TRUE(!reloadRef || reloadRef->IsSuccess());

    // The new target lies behind the player, so the restarted walk must make a half turn, to a yaw
    // of 180, within six frames.
    game::AgentActionRef<> second = &GoTo({0.f, 0.f, -8.f});
    EXPECT_NE(State(), nullptr);
    EXPECT_TRUE(!first || first->IsSuccess());
    EXPECT_TRUE(second && second->IsActive());
    StepFrames(6);
    EXPECT_NEAR(std::fabs(agent->GetTransform().EulerAngles().y - 180.f), 0.f, 0.5f);
}

}  // namespace
