// The player's use of a level object through its animation machine: the step to the object's entry
// over 0.2 s, the user clip, the object's interaction and the end when the object says so; a
// cutscene object's entry taken at once; uses that cannot run.

#include <gtest/gtest.h>

#include <memory>

#include "PlayerFixture.h"
#include "engine/anim/AnimationClip.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "game/characters/AgentActionUse.h"
#include "game/characters/AnimComponent.h"
#include "game/characters/AnimStateUse.h"
#include "game/core/InteractionObjectCutscene.h"
#include "game/core/InteractionObjectUse.h"

namespace {

using UseState = game::AnimStateUse::E_State;

// Puts a player with a running animation machine on a floor and supplies objects to use, each with
// an entry point and a clip.
class PlayerUseStateTest : public test::PlayerTest {
protected:
    void SetUp() override {
        engine::SceneObject& floor = engine::SceneObject::Create("Floor");
        floor.GetTransform().SetPosition({0.f, -0.5f, 0.f});
        floor.AddComponent<engine::BoxCollider>().SetSize({40.f, 1.f, 40.f});
        Animate();
        // The floor was placed through its transform, so physics must take that over before the
        // player spawns on it.
        engine::Physics::SyncTransforms();
        Spawn();
        StepFrames(2);
    }
    // Null as soon as the current state is not a use, which the tests read as the use being over.
    const game::AnimStateUse* State() const {
        return dynamic_cast<const game::AnimStateUse*>(agent->AnimComponent()->CurrentAnimState());
    }
    // An object of kind T with an entry at `at` facing `facing`, and the clip the user plays.
    template <class T>
    T& Object(const std::string& name, engine::Vector3 at, engine::Vector3 facing, float userClip) {
        // The entry is an object of its own, so its place and facing do not depend on the used
        // object. The clip takes the object's name: "Lever" plays "LeverClip", which the tests
        // look up later.
        engine::SceneObject& entry = engine::SceneObject::Create(name + "Entry");
        entry.GetTransform().SetPosition(at);
        entry.GetTransform().SetRotation(engine::Quaternion::LookRotation(facing));
        T& object = engine::SceneObject::Create(name).AddComponent<T>();
        object.EntryTransform = &entry.GetTransform();
        object.UserAnimationClip = engine::AnimationClip::Create(name + "Clip", userClip);
        return object;
    }
    // The action is handled within ActionAdd, so the new state, or a refusal, shows before the
    // next step. The object may be null, which one test uses to provoke a failure.
    game::AgentActionUse* Use(game::InteractionObject* object) {
        auto* use = game::AgentActionFactory::Create<game::AgentActionUse>(game::E_AgentActionType::Use);
        use->InterObj = object;
        agent->BlackBoard.ActionAdd(use);
        return use;
    }
    // Compares only x and z, so the small height changes of a player settling on the floor do not
    // count as distance.
    static float Flat(engine::Vector3 a, engine::Vector3 b) {
        a.y = b.y = 0.f;
        return (a - b).Magnitude();
    }
};

TEST_F(PlayerUseStateTest, ThePlayerStepsToTheEntryPlaysTheClipAndWaitsForTheObject) {
    const engine::Vector3 start = agent->GetTransform().Position();
    const engine::Vector3 entryAt = start + engine::Vector3{1.f, 0.f, 1.f};
    auto& lever = Object<game::InteractionObjectUse>("Lever", entryAt, engine::Vector3::Right(), 1.f);
    // The trigger is held down on purpose: starting the use has to release it, as checked below.
    agent->BlackBoard.Desires.WeaponTriggerOn = true;
    game::AgentActionRef<> held = Use(&lever);
    ASSERT_NE(State(), nullptr);
    EXPECT_EQ(State()->GetState(), UseState::E_PREPARING_FOR_USE);
    EXPECT_FALSE(agent->BlackBoard.ReactOnHits);
    EXPECT_TRUE(agent->BlackBoard.BusyAction);
    EXPECT_FALSE(agent->BlackBoard.Desires.WeaponTriggerOn);

    // Half-way in time the eased step is past half-way in distance.
    StepFrames(6);
    ASSERT_NE(State(), nullptr);
    EXPECT_EQ(State()->GetState(), UseState::E_PREPARING_FOR_USE);
    const float gone = Flat(agent->GetTransform().Position(), start) / Flat(entryAt, start);
    // Six of the twelve frames are done. A step at even speed would be at 0.5, which the lower
    // bound rules out, and the upper bound rules out a jump straight to the entry.
    EXPECT_GT(gone, 0.55f);
    EXPECT_LT(gone, 0.95f);

    // Starts at 6 because those frames were stepped above; the whole approach should take 0.2 s,
    // which is 12 frames.
    int frames = 6;
    while (State() != nullptr && State()->GetState() == UseState::E_PREPARING_FOR_USE && frames < 60) {
        Step();
        ++frames;
    }
    EXPECT_NEAR(frames / 60.f, 0.2f, 1.5f / 60.f);
    EXPECT_LT(Flat(agent->GetTransform().Position(), entryAt), 0.02f);
    // Turning the forward axis by the desired rotation gives the direction the player wants to
    // face; x near 1 is the entry's right.
    const engine::Vector3 facing = agent->BlackBoard.Desires.Rotation * engine::Vector3::Forward();
    EXPECT_NEAR(facing.x, 1.f, 1e-3f);
    // The clip, added to the player's clips, fades in; the object's interaction has begun.
    engine::Animation& animation = *agent->GetAnimation();
    ASSERT_NE(animation.State("LeverClip"), nullptr);
    EXPECT_TRUE(animation.IsPlaying("LeverClip"));
    // The moment the approach ended is the zero point for the interaction, which lasts the 1 s
    // clip less 0.3 s.
    const float used = engine::Time::TimeSinceLevelLoad();
    EXPECT_NEAR(lever.EndOfInteraction(), used + 1.f - 0.3f, 1e-4f);

    // The state lasts until the object says the interaction is over.
    while (State() != nullptr && frames < 200) {
        Step();
        ++frames;
    }
    // 0.7 s is 42 frames; two frames of slack cover the whole frames on which the end is noticed.
    EXPECT_NEAR(engine::Time::TimeSinceLevelLoad() - used, 0.7f, 2.f / 60.f);
    EXPECT_TRUE(!held || held->IsSuccess());
    EXPECT_TRUE(agent->BlackBoard.ReactOnHits);
    EXPECT_FALSE(agent->BlackBoard.BusyAction);
}

TEST_F(PlayerUseStateTest, ACutsceneObjectTakesThePlayerToItsEntryAtOnce) {
    const engine::Vector3 entryAt = agent->GetTransform().Position() + engine::Vector3{2.f, 0.f, 3.f};
    auto& console = Object<game::InteractionObjectCutscene>("Console", entryAt, engine::Vector3::Left(), 1.f);
    // Without fades the cutscene needs no waiting time, so the single step below is enough to
    // start it.
    console.FadeInTime = console.FadeOutTime = 0.f;
    Use(&console);
    ASSERT_NE(State(), nullptr);
    EXPECT_TRUE(State()->IsPositionOK());
    // No frame has run since the use was added, so the move must have happened on activation.
    // Height counts here too, unlike in Flat.
    EXPECT_LT((agent->GetTransform().Position() - entryAt).Magnitude(), 1e-4f);
    EXPECT_NEAR((agent->BlackBoard.Desires.Rotation * engine::Vector3::Forward()).x, -1.f, 1e-3f);

    // Its first update starts the clip and the cutscene, which holds the player still.
    Step();
    EXPECT_TRUE(agent->GetAnimation()->IsPlaying("ConsoleClip"));
    EXPECT_FALSE(console.IsInteractionFinished());
    EXPECT_TRUE(agent->BlackBoard.Stop);
}

TEST_F(PlayerUseStateTest, AUseWithoutAnObjectFailsAndASecondUseIsRefused) {
    // The references are expected to be either empty or failed, as a finished action may already
    // have been given back by the time it is checked.
    game::AgentActionRef<> empty = Use(nullptr);
    Step();
    EXPECT_EQ(State(), nullptr);
    EXPECT_TRUE(!empty || empty->IsFailed());
    EXPECT_TRUE(agent->BlackBoard.ReactOnHits);
    EXPECT_FALSE(agent->BlackBoard.BusyAction);

    // The entry is where the player already stands, and the 2 s clip keeps the first use going
    // when the second one arrives.
    auto& lever = Object<game::InteractionObjectUse>("Lever", agent->GetTransform().Position(),
                                                     engine::Vector3::Forward(), 2.f);
    game::AgentActionRef<> first = Use(&lever);
    Step();
    ASSERT_NE(State(), nullptr);
    game::AgentActionRef<> second = Use(&lever);
    EXPECT_TRUE(!second || second->IsFailed());
    EXPECT_TRUE(!first || first->IsSuccess());
}

TEST_F(PlayerUseStateTest, ThePlayersUseOrderRunsThroughThePlannerToTheObject) {
    const engine::Vector3 entryAt = agent->GetTransform().Position() + engine::Vector3{0.f, 0.f, 1.f};
    auto& lever = Object<game::InteractionObjectUse>("Lever", entryAt, engine::Vector3::Forward(), 0.8f);
    Step();  // the lever's first frame
    // This goes the whole way round: the order sets a world property, the planner turns it into an
    // action, and the action starts the state. The tests above add the action directly.
    player->ActionUseObject(&lever);
    ASSERT_TRUE(Prop(game::E_PropKey::UseWorldObject, true));

    int frames = 0;
    // The lever stops being usable once its interaction has begun, so the loop ends at that
    // moment, after the player has reached the entry.
    while (lever.InteractionObjectUsable() && frames < 60) {
        Step();
        ++frames;
    }
    ASSERT_FALSE(lever.InteractionObjectUsable()) << "the lever was never used";
    EXPECT_EQ(agent->BlackBoard.InteractionObject.Get(), &lever);
    EXPECT_TRUE(agent->BlackBoard.BusyAction);
    EXPECT_LT(Flat(agent->GetTransform().Position(), entryAt), 0.02f);

    // Waits for both signs of the use to clear, since the state and the busy flag are separate
    // values.
    while ((State() != nullptr || agent->BlackBoard.BusyAction) && frames < 200) {
        Step();
        ++frames;
    }
    EXPECT_LT(frames, 200);
    StepFrames(2);  // the planner collects the finished use
    EXPECT_EQ(State(), nullptr);
    EXPECT_FALSE(agent->BlackBoard.BusyAction);
    // The finished order must leave nothing behind: an object still set, or a property still true,
    // would stand for a use that is over.
    EXPECT_TRUE(agent->BlackBoard.InteractionObject.IsNull());
    EXPECT_TRUE(Prop(game::E_PropKey::UseWorldObject, false));
    EXPECT_TRUE(agent->BlackBoard.ReactOnHits);
}

}  // namespace
