/*
 * Checks what an agent looks and sounds like: sound locks, looped sounds, footsteps, eye clips,
 * renderer materials and the ragdoll. Each test builds its agent from bare components, calls the
 * agent directly and then runs fixed frames, because locks, fades and the dissolve finish over
 * time rather than inside the call. Checks are placed just before and just after the moment
 * something should change, so the amounts of time passed to Run matter as much as the expected
 * values. The ragdoll tests extend the same fixture with a small skeleton, and they address its
 * bodies by index in the order the bones were created.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/ai/SpawnManager.h"
#include "game/ai/SpawnPointEnemy.h"
#include "game/characters/AgentActionDeath.h"
#include "game/characters/AgentActionFactory.h"
#include "game/characters/AgentHuman.h"
#include "game/characters/AnimStateDeath.h"
#include "CharactersFixture.h"

namespace {

using engine::SceneObject;
using engine::Vector3;
using engine::Vector4;
using game::AgentHuman;
using game::E_AgentType;

// The clip gets 100 samples per second, so 0.5 s becomes 50 samples and reports the 0.5 s length
// that the tests expect back. The cast cuts off anything finer than a hundredth of a second.
std::shared_ptr<engine::AudioClip> Clip(const std::string& name, float seconds) {
    return engine::AudioClip::Create(name, static_cast<int>(seconds * 100.f), 1, 100);
}

class AgentPresentationTest : public test::CharactersTest {
protected:
    // Run adds a half before its cast so that it rounds to the nearest whole frame: 0.5 s is 25
    // steps and 1.9 s is 95, even when the float division lands slightly below the whole number.
    static constexpr float kFrame = 0.02f;

    // The audio source is added before the agent so that it is already there when the agent
    // component is created. Several tests dereference Audio() straight after this returns.
    AgentHuman& Make(const std::string& name, E_AgentType type = E_AgentType::ZombieSlow1) {
        SceneObject& object = SceneObject::Create(name);
        object.AddComponent<engine::AudioSource>();
        auto& agent = object.AddComponent<AgentHuman>();
        agent.SetAgentType(type);
        return agent;
    }
    // Seconds of frames at the fixed step.
    void Run(float seconds) { StepFrames(static_cast<int>(seconds / kFrame + 0.5f), kFrame); }
};

TEST_F(AgentPresentationTest, AUniqueSoundHoldsItsLockForItsDuration) {
    AgentHuman& agent = Make("Zombie");
    engine::AudioSource& audio = *agent.Audio();
    const auto groan = Clip("Groan1", 0.5f);

    // The return value is the length of the clip that was started, or 0 when the lock refused it.
    // The lock lasts for the duration passed in (2 s), not for the 0.5 s clip.
    EXPECT_FLOAT_EQ(agent.SoundUniquePlay(groan, 2.f, "X"), 0.5f);
    EXPECT_FLOAT_EQ(agent.SoundUniquePlay(groan, 2.f, "X"), 0.f);
    EXPECT_EQ(audio.OneShotCount(), 1);
    // Another name is not held back.
    EXPECT_FLOAT_EQ(agent.SoundUniquePlay(groan, 2.f, "Y"), 0.5f);
    // 1.9 s leaves the 2 s lock on "X" just in force, and the next 0.2 s carries it to 2.1 s. The
    // refused calls in between must not extend it, or the last play would fail as well.
    Run(1.9f);
    EXPECT_FLOAT_EQ(agent.SoundUniquePlay(groan, 2.f, "X"), 0.f);
    Run(0.2f);
    EXPECT_FALSE(agent.SoundLocks.contains("X"));
    EXPECT_FLOAT_EQ(agent.SoundUniquePlay(groan, 2.f, "X"), 0.5f);

    // A negative duration plays and holds nothing; no clip plays nothing.
    agent.SoundLocks.clear();
    EXPECT_FLOAT_EQ(agent.SoundUniquePlay(groan, -1.f, "Z"), 0.5f);
    EXPECT_FALSE(agent.SoundLocks.contains("Z"));
    EXPECT_FLOAT_EQ(agent.SoundUniquePlay(nullptr, 2.f, "Z"), 0.f);
    EXPECT_FLOAT_EQ(agent.SoundPlay(nullptr), 0.f);
    // Without a name the clip's name is the lock, without a duration its length.
    EXPECT_FLOAT_EQ(agent.SoundUniquePlay(groan), 0.5f);
    EXPECT_TRUE(agent.SoundLocks.contains("Groan1"));
    // The lock taken from the clip's own length lasts 0.5 s, so 0.6 s is just past its end.
    Run(0.6f);
    EXPECT_FALSE(agent.SoundLocks.contains("Groan1"));
}

TEST_F(AgentPresentationTest, APooledZombieLosesItsSoundLocksWithItsReset) {
    AgentHuman& agent = Make("Zombie");
    const auto hit = Clip("Injury1", 1.f);
    // Each lock is taken for 5 s while only 0.1 s passes before the second play, so that play can
    // succeed only if Deactivate dropped the lock. The closing Deactivate clears the agent for the
    // next name.
    for (const char* lock : {"Hit", "Injury", "PickupDrop"}) {
        SCOPED_TRACE(lock);
        ASSERT_GT(agent.SoundUniquePlay(hit, 5.f, lock), 0.f);
        agent.Deactivate();  // stops the routines that would have released the lock
        EXPECT_TRUE(agent.SoundLocks.empty());
        Run(0.1f);
        EXPECT_GT(agent.SoundUniquePlay(hit, 5.f, lock), 0.f);
        agent.Deactivate();
    }
}

TEST_F(AgentPresentationTest, ALoopedSoundFadesInHoldsAndFadesOut) {
    AgentHuman& agent = Make("Zombie");
    engine::AudioSource& audio = *agent.Audio();
    const auto loop = Clip("Chainsaw_Loop", 1.f);
    // After the clip come the delay, the playing time and the two fades, all in seconds. The
    // playing time counts from the end of the delay. The checks below fall 0.1, 0.8, 1.6, 2.2 and
    // 2.7 s after this call, one for each phase, and the last comes after the loop has ended.
    agent.PlayLoopedSound(loop, 0.5f, 2.f, 0.5f, 0.5f);
    Run(0.1f);
    EXPECT_EQ(audio.Clip(), loop);
    EXPECT_TRUE(audio.Loop());
    EXPECT_FALSE(audio.IsPlaying());  // the delay
    EXPECT_FLOAT_EQ(audio.Volume(), 0.f);
    Run(0.7f);  // 0.2 s into the fade-in
    EXPECT_TRUE(audio.IsPlaying());
    EXPECT_GT(audio.Volume(), 0.2f);
    EXPECT_LT(audio.Volume(), 0.7f);
    Run(0.8f);  // holding
    EXPECT_FLOAT_EQ(audio.Volume(), 1.f);
    Run(0.6f);  // 0.3 s into the fade-out
    EXPECT_LT(audio.Volume(), 0.7f);
    Run(0.5f);
    EXPECT_FALSE(audio.IsPlaying());
    EXPECT_FLOAT_EQ(audio.Volume(), 1.f);  // back for the next sound
    EXPECT_FALSE(agent.LoopedSoundRunning());

    // Shorter than its two fades: no hold at all, and the loop is over after the fades.
    agent.PlayLoopedSound(loop, 0.f, 0.2f, 0.5f, 0.5f);
    // Only 0.2 s of playing was asked for, but the two fades of 0.5 s still run in full. The loop
    // therefore ends after about 1 s, and 1.2 s is past it.
    Run(1.2f);
    EXPECT_FALSE(audio.IsPlaying());
    EXPECT_FALSE(agent.LoopedSoundRunning());

    // Stopping ends the loop for good, volume restored.
    agent.PlayLoopedSound(loop, 0.f, 100.f, 1.f, 1.f);
    // Stopping 0.3 s into a 1 s fade-in catches the volume below full, so the check for 1 shows
    // that the stop restores it.
    Run(0.3f);
    agent.StopLoopedSound();
    EXPECT_FALSE(audio.IsPlaying());
    EXPECT_FLOAT_EQ(audio.Volume(), 1.f);
    // If the fade routine had survived the stop, it would still be at work on this 100 s loop
    // during these two seconds.
    Run(2.f);
    EXPECT_FALSE(audio.IsPlaying());
    // IsSoundPlaying compares against the clip assigned to the source, so it holds even though the
    // source has stopped. SoundIsPlaying, used below, asks whether the source is playing.
    EXPECT_TRUE(agent.IsSoundPlaying(loop));  // still assigned
    // A one-shot is no loop: stopping a loop leaves it alone, SoundStop does not.
    audio.SetLoop(false);
    // The same source and clip are reused, so the loop flag is what tells the two cases apart:
    // StopLoopedSound spares the source with the flag off, while SoundStop ends it regardless.
    audio.Play();
    agent.StopLoopedSound();
    EXPECT_TRUE(agent.SoundIsPlaying());
    agent.SoundStop();
    EXPECT_FALSE(agent.SoundIsPlaying());
}

TEST_F(AgentPresentationTest, StepsSoundByTheFloorAndComeAtTheMotionsPace) {
    AgentHuman& agent = Make("Walker");
    agent.GetTransform().SetPosition({0.f, 0.f, 0.f});
    engine::AudioSource& audio = *agent.Audio();
    agent.SoundSetup.Steps = {Clip("Step1", 0.2f)};
    auto& steps = agent.BlackBoard.StepsSetup;
    steps.WalkMinDelay = 0.4f;
    steps.WalkMaxDelay = 0.6f;
    // With equal bounds the delay has only one possible value, which allows the exact check of now
    // + 0.25 below. The walking delay can only be checked as a range.
    steps.RunMinDelay = steps.RunMaxDelay = 0.25f;
    agent.BlackBoard.MotionType = game::E_MotionType::Walk;

    // No floor below: nothing, and the test repeats.
    agent.UpdateStepSounds();
    EXPECT_EQ(audio.OneShotCount(), 0);
    EXPECT_FLOAT_EQ(agent.StepTime, 0.f);

    SceneObject& floor = SceneObject::Create("Floor");
    // Layer 29 makes this floor count as metal. That is why nothing plays at first, although the
    // ordinary Steps list has a clip.
    floor.SetLayer(29);
    // The box is 1 m high and centred at -0.5, which puts its top at y = 0, right under the
    // agent's feet.
    floor.GetTransform().SetPosition({0.f, -0.5f, 0.f});
    floor.AddComponent<engine::BoxCollider>().SetSize({10.f, 1.f, 10.f});
    // The collider was placed through its transform, so physics has to take over the new position
    // before the step test can find the floor.
    engine::Physics::SyncTransforms();
    Run(0.1f);
    // A metal floor without metal steps plays nothing, but the next step is scheduled.
    const float now = engine::Time::TimeSinceLevelLoad();
    agent.StepTime = 0.f;
    agent.UpdateStepSounds();
    EXPECT_EQ(audio.OneShotCount(), 0);
    EXPECT_GE(agent.StepTime, now + 0.4f);
    EXPECT_LE(agent.StepTime, now + 0.6f);
    agent.SoundSetup.StepsMetal = {Clip("StepMetal1", 0.2f)};
    agent.StepTime = 0.f;
    agent.UpdateStepSounds();
    EXPECT_EQ(audio.OneShotCount(), 1);
    // Not due yet: nothing more.
    agent.UpdateStepSounds();
    EXPECT_EQ(audio.OneShotCount(), 1);
    // Running paces by the run delays; standing makes no steps.
    agent.BlackBoard.MotionType = game::E_MotionType::Run;
    agent.StepTime = 0.f;
    agent.UpdateStepSounds();
    EXPECT_FLOAT_EQ(agent.StepTime, now + 0.25f);
    agent.BlackBoard.MotionType = game::E_MotionType::None;
    agent.StepTime = 0.f;
    agent.UpdateStepSounds();
    // StepTime keeps the 0 it was just given, so standing neither plays a step nor schedules one.
    EXPECT_FLOAT_EQ(agent.StepTime, 0.f);
}

// The agent's kind picks the colour and the flag picks the suffix. Hiding the eyes also plays a
// clip: an Athlete with show set to false plays "eye_red_off".
TEST_F(AgentPresentationTest, EyesGlowInTheColourOfTheKind) {
    struct Case {
        E_AgentType type;
        bool show;
        const char* clip;
    };
    const std::vector<Case> cases = {
        {E_AgentType::Walker1, false, "eye_green_off"}, {E_AgentType::Walker1, true, "eye_green"},
        {E_AgentType::ZombieFast1, true, "eye_orange"}, {E_AgentType::Vomitter1, false, "eye_orange_off"},
        {E_AgentType::Berserker1, true, "eye_red"},     {E_AgentType::Boss1_small, true, "eye_red"},
        {E_AgentType::Athlete, false, "eye_red_off"},   {E_AgentType::ZombieSlow1, true, "eye_green"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clip);
        // Every case gets a new agent and eye node, so a clip started by an earlier case cannot
        // satisfy the check.
        AgentHuman& agent = Make("Zombie", c.type);
        SceneObject& eyes = SceneObject::Create("Eyes");
        eyes.GetTransform().SetParent(&agent.GetTransform());
        auto& clips = eyes.AddComponent<engine::Animation>();
        for (const char* name : {"eye_green", "eye_green_off", "eye_orange", "eye_orange_off", "eye_red", "eye_red_off"})
            clips.AddClip(engine::AnimationClip::Create(name, 1.f));
        agent.SetEyes(c.show);  // no eye node yet: nothing
        EXPECT_FALSE(clips.IsPlaying());
        agent.TransformEye = &eyes.GetTransform();
        agent.SetEyes(c.show);
        EXPECT_TRUE(clips.IsPlaying(c.clip));
    }
}

TEST_F(AgentPresentationTest, FadeAndFirstPersonMaterialsAreSetPerRenderer) {
    auto shader = engine::Shader::Create(
        "Test/Mannequin", {{"_Params", engine::ShaderValue::OfVector({0.5f, 0.f, 0.25f, 0.75f}), ""},
                           {"_TimeOffs", engine::ShaderValue::OfFloat(0.f), ""},
                           {"_Invert", engine::ShaderValue::OfFloat(0.f), ""},
                           {"_Duration", engine::ShaderValue::OfFloat(0.f), ""},
                           {"_FXColor", engine::ShaderValue::OfColor({1.f, 1.f, 1.f, 1.f}), ""}});
    SceneObject& object = SceneObject::Create("Zombie");
    // Both renderers are in place before the agent is added, and the agent must take the one on
    // its own object as Renderer(). Make is not used here because it would create the agent first.
    auto& body = object.AddComponent<engine::SkinnedMeshRenderer>();
    SceneObject& lod = SceneObject::Create("Lod1");
    lod.GetTransform().SetParent(&object.GetTransform());
    auto& lodRenderer = lod.AddComponent<engine::SkinnedMeshRenderer>();
    auto& agent = object.AddComponent<AgentHuman>();
    agent.SetAgentType(E_AgentType::ZombieSlow1);
    ASSERT_EQ(agent.Renderer(), &body);
    agent.DiffuseMaterial = engine::Material::Create(shader);
    agent.FadeoutMaterial = engine::Material::Create(shader);

    agent.ResetMaterial();
    EXPECT_EQ(body.GetSharedMaterial(), agent.DiffuseMaterial);
    EXPECT_EQ(lodRenderer.GetSharedMaterial(), agent.DiffuseMaterial);

    // The first-person flag keeps the other three parts of the main material's "_Params".
    agent.SetFPVLayer(true);
    // Only the second component carries the flag: {0.5, 0, 0.25, 0.75} becomes {0.5, 1, 0.25,
    // 0.75}. The write goes to each renderer's own material, which keeps the shared diffuse
    // material as it was.
    EXPECT_EQ(body.GetMaterial()->GetVector("_Params"), (Vector4{0.5f, 1.f, 0.25f, 0.75f}));
    EXPECT_EQ(lodRenderer.GetMaterial()->GetVector("_Params"), (Vector4{0.5f, 1.f, 0.25f, 0.75f}));
    agent.SetFPVLayer(false);
    EXPECT_FLOAT_EQ(body.GetMaterial()->GetVector("_Params").y, 0.f);
    EXPECT_EQ(agent.DiffuseMaterial->GetVector("_Params"), (Vector4{0.5f, 0.f, 0.25f, 0.75f}));  // shared one untouched

    // With the override switched on, its green replaces the shader's default white in "_FXColor".
    agent.FadeoutOverride = {true, {0.f, 1.f, 0.f, 1.f}};
    // The arguments end up in "_TimeOffs", "_Invert" and "_Duration", in that order, on the
    // object's own renderer and on the child's.
    agent.SetFadeoutMaterial(-3.f, 1.f, 2.f);
    for (engine::SkinnedMeshRenderer* renderer : {&body, &lodRenderer}) {
        const auto material = renderer->GetMaterial();
        EXPECT_FLOAT_EQ(material->GetFloat("_TimeOffs"), -3.f);
        EXPECT_FLOAT_EQ(material->GetFloat("_Invert"), 1.f);
        EXPECT_FLOAT_EQ(material->GetFloat("_Duration"), 2.f);
        EXPECT_EQ(material->GetColor("_FXColor"), (engine::Color{0.f, 1.f, 0.f, 1.f}));
    }
    EXPECT_FLOAT_EQ(agent.FadeoutMaterial->GetFloat("_TimeOffs"), 0.f);  // each renderer has its own copy

    // The teleport fade-in builds the model up over a second, then the diffuse material is back.
    agent.TeleportFadeIn();
    EXPECT_FLOAT_EQ(body.GetMaterial()->GetFloat("_Invert"), 1.f);
    // 55 frames of 0.02 s make 1.1 s, just past the one-second fade-in.
    StepFrames(55, kFrame);
    EXPECT_EQ(body.GetSharedMaterial(), agent.DiffuseMaterial);

    // A pooled zombie spawned again after its dissolve is drawn whole.
    agent.SetFadeoutMaterial(-3.f, 0.f, 2.f);
    auto& spawn = SceneObject::Create("Spawn").AddComponent<game::SpawnPointEnemy>();
    agent.Activate(&spawn);
    EXPECT_EQ(body.GetSharedMaterial(), agent.DiffuseMaterial);
    EXPECT_EQ(lodRenderer.GetSharedMaterial(), agent.DiffuseMaterial);

    agent.ShowModel(false);
    EXPECT_FALSE(body.Enabled());
    EXPECT_FALSE(lodRenderer.Enabled());
    agent.ShowModel(true);
    EXPECT_TRUE(lodRenderer.Enabled());
}

// A ragdoll of a pelvis with a spine, and two legs of which the left one was shot off (scale 0).
class AgentRagdollTest : public AgentPresentationTest {
protected:
    // Bones are created parent first and branch by branch, which gives RigidBodies its order: 0
    // pelvis, 1 spine, 2 and 3 the left thigh and calf, 4 and 5 the right ones. The tests rely on
    // these indices, so a bone added in the middle shifts them.
    AgentRagdollTest() {
        SceneObject& object = SceneObject::Create("Zombie");
        object.AddComponent<engine::Animation>();
        root = &Bone("Pelvis", object, {0.f, 1.f, 0.f});
        Bone("Spine", *root, {0.f, 0.4f, 0.f});
        SceneObject& thigh = Bone("LeftThigh", *root, {-0.2f, -0.1f, 0.f});
        Bone("LeftCalf", thigh, {0.f, -0.45f, 0.f});
        SceneObject& right = Bone("RightThigh", *root, {0.2f, -0.1f, 0.f});
        Bone("RightCalf", right, {0.f, -0.45f, 0.f});
        // The calf hangs below the thigh and inherits its zero scale, so the whole leg counts as
        // removed although only the thigh is scaled.
        thigh.GetTransform().SetLocalScale(Vector3::Zero());
        agent = &object.AddComponent<AgentHuman>();
        agent->SetAgentType(E_AgentType::ZombieSlow1);
        agent->RagdollRoot = &root->GetTransform();
        agent->Awake();  // the ragdoll root was set after creation
    }
    // Bodies start kinematic and without gravity, so the skeleton keeps its pose until the ragdoll
    // is switched on. The pelvis is the root and has no joint. The other joints start unconnected,
    // and EnableRagdoll links those of the limbs that are still there to their parent's body.
    SceneObject& Bone(const std::string& name, SceneObject& parent, Vector3 local) {
        SceneObject& bone = SceneObject::Create(name);
        bone.GetTransform().SetParent(&parent.GetTransform());
        bone.GetTransform().SetLocalPosition(local);
        bone.AddComponent<engine::SphereCollider>().SetRadius(0.08f);
        auto& body = bone.AddComponent<engine::Rigidbody>();
        body.SetIsKinematic(true);
        body.SetUseGravity(false);
        if (name != "Pelvis") bone.AddComponent<engine::CharacterJoint>();
        return bone;
    }
    SceneObject* root = nullptr;
    AgentHuman* agent = nullptr;
};

TEST_F(AgentRagdollTest, TheRagdollFallsFromItsPoseAndARemovedLimbStaysLimp) {
    // This has to be an assertion that stops the test, because the code below indexes the list up
    // to 5.
    ASSERT_EQ(agent->RigidBodies.size(), 6u);
    engine::Physics::SyncTransforms();
    std::vector<Vector3> pose;
    for (const auto& body : agent->RigidBodies) pose.push_back(body->GetTransform().Position());

    agent->EnableRagdoll(true);
    // The swap keeps the pose: nothing moved when the bodies turned physical.
    for (size_t i = 0; i < pose.size(); ++i) EXPECT_EQ(agent->RigidBodies[i]->GetTransform().Position(), pose[i]);
    struct Case {
        const char* bone;
        bool physical;
        const char* connectedTo;  // the joint's body; null for none
    };
    // Rows follow the order of RigidBodies, and the name check in the loop stops the test if the
    // two ever drift apart.
    const std::vector<Case> cases = {
        {"Pelvis", true, nullptr},   {"Spine", true, "Pelvis"},      {"LeftThigh", false, nullptr},
        {"LeftCalf", false, nullptr}, {"RightThigh", true, "Pelvis"}, {"RightCalf", true, "RightThigh"},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].bone);
        engine::Rigidbody& body = *agent->RigidBodies[i];
        ASSERT_EQ(body.Owner().Name(), cases[i].bone);
        EXPECT_EQ(body.IsKinematic(), !cases[i].physical);
        EXPECT_EQ(body.UseGravity(), cases[i].physical);
        // The pelvis has no joint and skips this block, so its null connectedTo is never compared.
        if (auto* joint = body.Owner().GetComponent<engine::CharacterJoint>()) {
            const engine::Rigidbody* connected = joint->ConnectedBody();
            if (cases[i].connectedTo == nullptr) {
                EXPECT_EQ(connected, nullptr);
            } else {
                ASSERT_NE(connected, nullptr);
                EXPECT_EQ(connected->Owner().Name(), cases[i].connectedTo);
            }
        }
    }
    // The ragdoll falls; the shot-off leg does not fall on its own but is carried by the pelvis.
    const Vector3 thighLocal = agent->RigidBodies[2]->GetTransform().LocalPosition();
    const Vector3 calfLocal = agent->RigidBodies[3]->GetTransform().LocalPosition();
    // There is no floor in this test, so the fall goes on unhindered and the 0.1 m asked of the
    // pelvis leaves a wide margin. Unchanged local positions show that the removed leg moved only
    // with its parent.
    Run(0.5f);
    EXPECT_LT(agent->RigidBodies[0]->GetTransform().Position().y, pose[0].y - 0.1f);
    EXPECT_EQ(agent->RigidBodies[2]->GetTransform().LocalPosition(), thighLocal);
    EXPECT_EQ(agent->RigidBodies[3]->GetTransform().LocalPosition(), calfLocal);

    // Off again: every body kinematic, asleep and unjointed.
    agent->EnableRagdoll(false);
    for (const auto& body : agent->RigidBodies) {
        EXPECT_TRUE(body->IsKinematic());
        EXPECT_FALSE(body->UseGravity());
        if (auto* joint = body->Owner().GetComponent<engine::CharacterJoint>()) {
            EXPECT_EQ(joint->ConnectedBody(), nullptr);
        }
    }
}

TEST_F(AgentRagdollTest, AShotgunDeathThrowsTheRagdollAndDissolvesItAfterItLies) {
    auto& spawn = *game::SpawnManager::CreateInstance({});
    int despawned = 0;
    // The handler keeps a reference to the local counter, so the manager has to be destroyed
    // before this function returns.
    spawn.OnEnemyDespawn.Add([&](AgentHuman*) { ++despawned; });
    agent->RigidBodyForce = agent->RigidBodies[1].Get();  // the spine takes the blow
    game::AnimStateDeath death(agent->GetAnimation(), agent);
    auto* action = game::AgentActionFactory::Create<game::AgentActionDeath>(game::E_AgentActionType::Death);
    // The fields are set explicitly because the factory can hand out an action that still carries
    // values from an earlier use.
    action->WeaponType = game::E_WeaponType::Shotgun;
    action->Impuls = {0.f, 0.f, -4.f};
    action->BodyDisintegrated = false;
    action->FromWeapon = game::E_WeaponID::Winchester;
    // The test calls the state only this once. The push, the wait and the dissolve then happen
    // during the frames run below.
    death.OnActivate(action);

    EXPECT_FALSE(agent->RigidBodies[0]->IsKinematic());
    EXPECT_TRUE(agent->RigidBodies[2]->IsKinematic());  // the leg shot off
    Run(0.1f);
    // The spine starts at z = 0 and the impulse points along negative z, so even a small negative
    // position shows the direction of the push.
    EXPECT_LT(agent->RigidBodies[1]->GetTransform().Position().z, -0.003f) << "pushed along the blow";
    // This brings the time since the death to 2.4 s, just short of the 2.5 s at which the body
    // goes. The next 0.2 s reaches 2.6 s, by when the despawn must have been reported exactly
    // once.
    Run(2.3f);
    EXPECT_EQ(despawned, 0);
    Run(0.2f);
    EXPECT_EQ(despawned, 1) << "dissolved 2.5 s after it fell";
    game::SpawnManager::DestroyInstance();
}

}  // namespace
