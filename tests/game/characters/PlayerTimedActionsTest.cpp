// The player's timed actions through its animation machine: the weapon change (the pause, the old
// weapon's disarm clip, the switch and the new weapon's arm clip) and the gadget use (disarm, the
// gadget's clip with the throw at 80 %, arm), on their real-time lengths.

#include <gtest/gtest.h>

#include <memory>

#include "PlayerFixture.h"
#include "engine/anim/AnimationClip.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "game/characters/AgentActionWeaponChange.h"
#include "game/characters/AnimComponent.h"
#include "game/characters/AnimSetPlayer.h"
#include "game/characters/AgentActionUseItem.h"
#include "game/characters/AnimStateUseItem.h"
#include "game/characters/AnimStateWeaponChange.h"

namespace {

using game::E_WeaponID;

// Sets up a player with two weapons and clips of known lengths, so that each phase of a timed
// action falls on a frame that can be worked out beforehand.
class PlayerTimedActionsTest : public test::PlayerTest {
protected:
    // The order matters: clips, animation set, machine and weapons are all in place before the
    // spawn. SyncTransforms passes the moved floor to physics first, so the player has ground to
    // stand on from its first frame.
    void SetUp() override {
        engine::SceneObject& floor = engine::SceneObject::Create("Floor");
        floor.GetTransform().SetPosition({0.f, -0.5f, 0.f});
        floor.AddComponent<engine::BoxCollider>().SetSize({40.f, 1.f, 40.f});
        engine::SceneObject& object = agent->Owner();
        engine::Animation& animation = *object.GetComponent<engine::Animation>();
        // The tests' expected times come from these three lengths; changing one means working out
        // the sums in the tests again.
        animation.AddClip(engine::AnimationClip::Create("Colt1911_Disarm", 0.6f));
        animation.AddClip(engine::AnimationClip::Create("Colt1911_Arm", 0.8f));
        animation.AddClip(engine::AnimationClip::Create("throwGrenade", 1.5f));
        auto& set = object.AddComponent<game::AnimSetPlayer>();
        set.Anims.Idle = "Colt1911_Idle";
        set.Anims.Walk = "Colt1911_Walk";
        set.Anims.Run = "Colt1911_Run";
        set.Anims.Disarm = "Colt1911_Disarm";
        set.Anims.Arm = "Colt1911_Arm";
        auto machine = std::make_unique<game::AnimComponent>();
        machine->TypeOfFSM = game::E_AnimFSMTypes::Player;
        object.AddComponent(std::move(machine));
        Weapon(E_WeaponID::Colt1911, 8, 16);
        Weapon(E_WeaponID::M4, 30, 60, true);
        engine::Physics::SyncTransforms();
        Spawn(E_WeaponID::Colt1911);
        StepFrames(2);
    }
    // The cast gives null when another state, or none, is current, so a null result also serves as
    // the sign that the weapon change is over.
    const game::AnimStateWeaponChange* State() {
        return dynamic_cast<const game::AnimStateWeaponChange*>(agent->AnimComponent()->CurrentAnimState());
    }
    const game::AnimStateUseItem* UseState() {
        return dynamic_cast<const game::AnimStateUseItem*>(agent->AnimComponent()->CurrentAnimState());
    }
};

TEST_F(PlayerTimedActionsTest, PausesHidesSwitchesAndShowsOnTheClipsLengths) {
    ASSERT_EQ(weapons->CurrentWeapon, E_WeaponID::Colt1911);
    auto* change = game::AgentActionFactory::Create<game::AgentActionWeaponChange>(game::E_AgentActionType::WeaponChange);
    change->NewWeapon = E_WeaponID::M4;
    // The reference can be empty by the end, once the action has been given back, which is why the
    // last check accepts an empty one as well as a success.
    game::AgentActionRef<> held = change;
    agent->BlackBoard.ActionAdd(change);
    ASSERT_NE(State(), nullptr);
    EXPECT_EQ(State()->GetState(), game::AnimStateWeaponChange::E_State::Prepare);

    // 0.2 s pause, 0.6 s disarm, then 0.8 - 0.1 s arm: about 1.5 s in all.
    int frames = 0, switchedAt = -1;
    // The limit of 300 frames, 5 s, turns a state that never ends into a failed assertion instead
    // of an endless loop.
    while (State() != nullptr && frames < 300) {
        Step();
        ++frames;
        // Keeps only the first frame with the new weapon. The switch comes after the pause and the
        // disarm clip, 0.2 + 0.6 = 0.8 s, so near frame 48.
        if (switchedAt < 0 && weapons->CurrentWeapon == E_WeaponID::M4) switchedAt = frames;
    }
    ASSERT_EQ(State(), nullptr);
    // 0.2 + 0.6 + 0.7 = 1.5 s is 90 frames; three frames of slack allow for each phase ending on a
    // whole frame.
    EXPECT_NEAR(frames / 60.f, 1.5f, 3.f / 60.f);
    EXPECT_NEAR(switchedAt / 60.f, 0.8f, 3.f / 60.f);
    EXPECT_EQ(weapons->CurrentWeapon, E_WeaponID::M4);
    EXPECT_TRUE(!held || held->IsSuccess());
}

TEST_F(PlayerTimedActionsTest, ThePlayerKeepsWalkingWhileChanging) {
    // The state by itself, so that only its own walk moves the player.
    game::AnimStateWeaponChange state(agent->GetAnimation(), agent);
    auto* change = game::AgentActionFactory::Create<game::AgentActionWeaponChange>(game::E_AgentActionType::WeaponChange);
    change->NewWeapon = E_WeaponID::M4;
    state.OnActivate(change);
    const float startZ = agent->GetTransform().Position().z;
    for (int i = 0; i < 30; ++i) {
        Step();
        // The desires are written after Step and right before DoMove, so the state reads these
        // values whatever the step left there.
        agent->BlackBoard.Desires.MoveDirection = engine::Vector3::Forward();
        agent->BlackBoard.Desires.MoveSpeedModifier = 1.f;
        state.DoMove();
    }
    EXPECT_GT(agent->GetTransform().Position().z - startZ, 0.1f);
    EXPECT_GT(agent->BlackBoard.Speed, 0.f);
    EXPECT_EQ(agent->BlackBoard.MoveDir, engine::Vector3::Forward());
    // Closes the state that was activated by hand, as no machine will do it.
    state.OnDeactivate();
}

TEST_F(PlayerTimedActionsTest, AGadgetUseDisarmsThrowsAtEightyPercentAndArms) {
    using Phase = game::AnimStateUseItem::E_State;
    auto* use = game::AgentActionFactory::Create<game::AgentActionUseItem>(game::E_AgentActionType::UseItem);
    // A typed reference is needed here, because the loop reads the action's own Throw flag.
    game::AgentActionRef<game::AgentActionUseItem> held = use;
    agent->BlackBoard.ActionAdd(use);
    ASSERT_NE(UseState(), nullptr);
    EXPECT_FALSE(agent->BlackBoard.ReactOnHits);
    EXPECT_TRUE(agent->BlackBoard.BusyAction);
    // Disarm: 0.9 of 0.6 s; the gadget's 1.5 s clip, the throw at 1.2 s; arm: 0.9 of 0.8 s.
    int frames = 0, useAt = -1, throwAt = -1, armAt = -1;
    while (UseState() != nullptr && frames < 300) {
        Step();
        ++frames;
        const game::AnimStateUseItem* state = UseState();
        // The state may end inside the step just taken; that frame is already counted, and the
        // phase checks below need a state to read.
        if (state == nullptr) break;
        if (useAt < 0 && state->GetState() == Phase::Use) useAt = frames;
        // Throw is polled on the action rather than the state, and only while the reference still
        // holds one.
        if (throwAt < 0 && held && held->Throw) throwAt = frames;
        if (armAt < 0 && state->GetState() == Phase::Arm) armAt = frames;
    }
    const float frame = 1.f / 60.f;
    // 0.9 × 0.6 s = 0.54 s, about 32 frames. A phase that was never seen keeps its -1 and misses
    // these ranges by far.
    EXPECT_NEAR(useAt * frame, 0.54f, 2 * frame);
    // Counted from the start of the gadget's clip: 0.8 × 1.5 s = 1.2 s, or 72 frames.
    EXPECT_NEAR((throwAt - useAt) * frame, 1.2f, 2 * frame);
    EXPECT_NEAR((armAt - useAt) * frame, 1.5f, 2 * frame);
    // 0.9 × 0.8 s = 0.72 s, about 43 frames, from the start of the arm clip to the end of the
    // state.
    EXPECT_NEAR((frames - armAt) * frame, 0.72f, 2 * frame);
    EXPECT_TRUE(agent->BlackBoard.ReactOnHits);
    EXPECT_FALSE(agent->BlackBoard.BusyAction);
}

TEST_F(PlayerTimedActionsTest, AGadgetUseWithoutAGadgetClipFailsAndEnds) {
    // Removed only after the spawn, so the use begins as usual and fails when the disarm is over
    // and the gadget's clip is wanted.
    agent->GetAnimation()->RemoveClip("throwGrenade");
    auto* use = game::AgentActionFactory::Create<game::AgentActionUseItem>(game::E_AgentActionType::UseItem);
    game::AgentActionRef<> held = use;
    agent->BlackBoard.ActionAdd(use);
    StepFrames(40);  // past the disarm phase
    EXPECT_EQ(UseState(), nullptr);
    EXPECT_TRUE(!held || held->IsFailed());
    // The failed way out has to give the reaction to hits back too, or the player would stay
    // unmoved by later hits.
    EXPECT_TRUE(agent->BlackBoard.ReactOnHits);
}

}  // namespace
