// The shipped zombie templates as the enemy pool takes them, and their ragdoll versions: the hit
// zones and analytic shapes on the named bones, collected by the coarse box, decide which body
// part a shot from the front strikes; the ragdoll versions hold a kinematic body on each part,
// jointed to the body above it.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/data/ContentCheck.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Prefab.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/physics/Rigidbody.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "game/ai/ComponentEnemy.h"
#include "game/ai/E_AgentType.h"
#include "game/ai/EnemySettings.h"
#include "game/combat/DummyCollider.h"
#include "game/combat/DummyColliderBox.h"
#include "game/combat/DummyColliderCollection.h"
#include "game/combat/DummyColliderSphere.h"
#include "game/combat/HitInfo.h"
#include "game/combat/HitZone.h"
#include "game/combat/HitZoneEffects.h"
#include "game/characters/AgentHuman.h"
#include "game/core/CoreFixture.h"
#include "game/core/GameplayData.h"
#include "game/foundation/SceneObjectUtils.h"

namespace {

using engine::SceneObject;
using engine::Transform;
using engine::Vector3;

// The zones the enemy component maps to body parts, by the names of their bones.
const std::vector<std::string> kZones = {"Head",  "Spine01", "Larm",   "Lforearm", "Rarm",
                                         "Rforearm", "Lthigh", "Lcalf", "Rthigh",   "Rcalf"};
// The bones that carry a ragdoll body.
const std::vector<std::string> kBodies = {"pelvis", "Spine02", "Head",   "Larm",  "Lforearm", "Rarm",
                                          "Rforearm", "Lthigh", "Lcalf", "Rthigh", "Rcalf"};

// Both helpers return references and so cannot hand back null. They throw when a template or bone
// is absent, because the fatal ASSERT macros of googletest only work in functions returning void.
// A thrown exception fails the running test and ends it, so callers use the results without
// checking them.
class ZombieTemplatesTest : public test::CoreTest {
protected:
    // Every template path of the enemy settings, each kind's variants.
    static std::vector<std::string> Paths() {
        // Without enemy settings the list stays empty, and loops over it would then check nothing.
        // The first test guards against that by demanding at least nine paths before it loops.
        std::vector<std::string> paths;
        const game::EnemySettings* settings = game::GameplayData::Instance().enemySettings();
        if (settings == nullptr) return paths;
        for (const game::EnemySettings::Info& info : settings->data())
            for (const game::EnemySettings::Prefab& prefab : info.prefabs) paths.push_back(prefab.prefab);
        return paths;
    }
    SceneObject& Make(const std::string& path) {
        // The check takes the file name with folder and extension, while the load below takes the
        // bare resource path. Content problems are only an expectation, so a template with a
        // complaint is still loaded and the rest of its checks run too.
        EXPECT_EQ(engine::ContentCheck::CheckFile("Resources/" + path + ".json"), std::vector<std::string>{}) << path;
        std::shared_ptr<engine::Prefab> prefab = engine::Resources::Load<engine::Prefab>(path);
        if (prefab == nullptr) throw std::runtime_error("no template " + path);
        return engine::Instantiate(*prefab);
    }
    static Transform& Bone(SceneObject& zombie, const std::string& name) {
        Transform* bone = game::SceneObjectUtils::FindChildByName(&zombie.GetTransform(), name);
        if (bone == nullptr) throw std::runtime_error("no bone " + name);
        return *bone;
    }
};

TEST_F(ZombieTemplatesTest, EveryKindHasItsHitZonesOnTheNamedBonesAndShotsFindThePartStruck) {
    const std::vector<std::string> paths = Paths();
    // The log is printed on failure, since a short list usually means that the settings failed to
    // load and the reason stands there.
    ASSERT_GE(paths.size(), 9u) << log.Text();
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        SceneObject& zombie = Make(path);
        for (const std::string& zone : kZones) {
            SceneObject& bone = Bone(zombie, zone).Owner();
            EXPECT_NE(bone.GetComponent<game::HitZone>(), nullptr) << zone;
            EXPECT_NE(bone.GetComponent<game::DummyCollider>(), nullptr) << zone;
        }
        // The eyes' own clip player switches the glow.
        auto* eyes = Bone(zombie, "Eyes").Owner().GetComponent<engine::Animation>();
        // The checks below dereference the player, so its absence must end the test here.
        ASSERT_NE(eyes, nullptr);
        EXPECT_EQ(eyes->GetClipCount(), 6);
        // The order matters: the first clip brings the red glow to full scale, and the second must
        // then take it from 1 back to 0. Run the other way round, the off clip could pass without
        // changing anything.
        for (const auto& [clip, lit] : std::vector<std::pair<std::string, float>>{{"eye_red", 1.f}, {"eye_red_off", 0.f}}) {
            ASSERT_TRUE(eyes->Play(clip)) << clip;
            // Sampling applies the clip's pose at once, so the scales can be read without stepping
            // a frame. They are compared exactly, as the expected values are the clips' own 1 and
            // 0.
            eyes->Sample();
            EXPECT_EQ(Bone(zombie, "EyeGlowRed").LocalScale().x, lit) << clip;
            // The green glow has to stay at zero under both red clips, so that two colours never
            // show together.
            EXPECT_EQ(Bone(zombie, "EyeGlowGreen").LocalScale().x, 0.f) << clip;
        }
        // The voice, steps, injuries and deaths come from the generated sounds; the looks from the
        // agent's materials.
        const auto* agent = zombie.GetComponent<game::AgentHuman>();
        const auto* enemy = zombie.GetComponent<game::ComponentEnemy>();
        ASSERT_NE(agent, nullptr);
        ASSERT_NE(enemy, nullptr);
        // The clips must be complete, without null entries and in numbered order. With a count of
        // 4 and the stem "Groan" the names run from Groan1 at index 0 to Groan4 at index 3; a
        // swapped pair fails just as a missing one does.
        const auto loaded = [](const auto& clips, size_t count, const std::string& stem) {
            if (clips.size() != count) return false;
            for (size_t i = 0; i < clips.size(); ++i)
                if (clips[i] == nullptr || clips[i]->Name() != stem + std::to_string(i + 1)) return false;
            return true;
        };
        EXPECT_TRUE(loaded(enemy->SoundSetup.Idles, 4, "Groan"));
        EXPECT_TRUE(loaded(enemy->SoundSetup.SeeEnemy, 3, "Shout"));
        EXPECT_TRUE(loaded(enemy->SoundSetup.Attacks, 3, "Attack"));
        // The kind is read off the path by substring, so every variant whose path contains one of
        // these names counts. Those kinds carry exactly one spit sound and the others must carry
        // none.
        const bool vomits = path.find("Vomitter1") != std::string::npos || path.find("Boss1") != std::string::npos;
        EXPECT_EQ(enemy->SoundSetup.Spits.size(), vomits ? 1u : 0u);
        EXPECT_TRUE(loaded(agent->SoundSetup.Steps, 4, "Step"));
        EXPECT_TRUE(loaded(agent->SoundSetup.Injuries, 3, "Injury"));
        EXPECT_TRUE(loaded(agent->SoundSetup.InjuryCritical, 2, "InjuryCrit"));
        EXPECT_TRUE(loaded(agent->SoundSetup.Deaths, 3, "Death"));
        EXPECT_TRUE(loaded(agent->SoundSetup.DeathsAlien, 1, "DeathAlien"));
        ASSERT_NE(agent->DiffuseMaterial, nullptr);
        ASSERT_NE(agent->FadeoutMaterial, nullptr);
        EXPECT_EQ(agent->FadeoutMaterial->GetShader()->ShaderName(), "Mannequin/Dissolve");
        // Addresses are compared, not names: the reference has to lead to the bone of this very
        // instance. One still pointing into the template, or into another zombie, would fail.
        EXPECT_EQ(agent->TransformEye.Get(), &Bone(zombie, "Eyes"));
        EXPECT_EQ(agent->TransformTarget.Get(), &Bone(zombie, "Spine02"));
        EXPECT_EQ(agent->RagdollRoot.Get(), nullptr) << "no ragdoll in the plain version";
        for (const std::string& zone : kZones) {
            const auto* effects = Bone(zombie, zone).Owner().GetComponent<game::HitZoneEffects>();
            ASSERT_NE(effects, nullptr) << zone;
            EXPECT_NE(effects->DestroyParticle, nullptr) << zone << ": blood bursts where the part comes off";
        }
        Transform* box = zombie.GetTransform().Find("_Box");
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->Owner().Layer(), 15) << "the coarse box is on the EnemyBox layer";
        const auto* boxCollider = box->Owner().GetComponent<engine::BoxCollider>();
        ASSERT_NE(boxCollider, nullptr);
        ASSERT_NE(boxCollider->SharedMaterial(), nullptr) << "shots into the body play the impacts of a body";
        EXPECT_EQ(boxCollider->SharedMaterial()->Name(), "Body");
        auto* collection = box->Owner().GetComponent<game::DummyColliderCollection>();
        ASSERT_NE(collection, nullptr);
        std::set<std::string> collected;
        for (const game::DummyColliderCollection::Record& record : collection->Records()) {
            ASSERT_NE(record.m_HitZone.Get(), nullptr);
            // A record pairs the shape a ray meets with the zone that is reported as struck. Were
            // the two on different bones, a hit on one part would be credited to another.
            EXPECT_EQ(&record.m_HitZone->Owner(), &record.m_Collider->Owner()) << "zone and shape on one bone";
            collected.insert(record.m_Collider->Owner().Name());
        }
        // Comparing sets shows that no zone is missing and that no other bone is collected. The
        // order of the records does not matter, and two records on one bone count as one name.
        EXPECT_EQ(collected, std::set<std::string>(kZones.begin(), kZones.end()));

        // Shots from 3 m in front (the zombie faces +Z) at the middle of each part's shape.
        struct Shot {
            const char* aimAt;    // the bone whose shape's centre is aimed at
            const char* struck;   // the zone expected
        };
        // Six of the ten zones are tried: head, lower spine, and one upper and one lower part of
        // both an arm and a leg, with left and right mixed.
        const Shot shots[] = {{"Head", "Head"},         {"Spine01", "Spine01"}, {"Lthigh", "Lthigh"},
                              {"Rcalf", "Rcalf"},       {"Lforearm", "Lforearm"}, {"Rarm", "Rarm"}};
        // No frame is stepped in this test, so the collection is brought up to the bones' current
        // places by hand before any ray is cast.
        collection->UpdateTransforms();
        for (const Shot& shot : shots) {
            Transform& bone = Bone(zombie, shot.aimAt);
            Vector3 centre = bone.Position();
            // The shape's centre is an offset in the bone's own space and has to be turned into a
            // world position. A bone with neither a box nor a sphere is aimed at by its own
            // position.
            if (auto* box = bone.Owner().GetComponent<game::DummyColliderBox>()) centre = bone.TransformPoint(box->Center);
            if (auto* ball = bone.Owner().GetComponent<game::DummyColliderSphere>()) centre = bone.TransformPoint(ball->Center);
            game::HitInfo hit;
            // The ray starts 3 m ahead of the centre and runs straight back along Z, so it would
            // reach the centre at distance 3. A shape reaching 0.1 m forward is struck at 2.9,
            // inside the 2.5 to 3 allowed below; a hit on something standing further out in front
            // would fall short of 2.5.
            const Vector3 origin = centre + Vector3(0.f, 0.f, 3.f);
            ASSERT_TRUE(collection->VerifyRayCast(hit, origin, Vector3(0.f, 0.f, -1.f), 10.f)) << shot.aimAt;
            ASSERT_NE(hit.hitZone.Get(), nullptr);
            EXPECT_EQ(hit.hitZone->Owner().Name(), shot.struck) << "aimed at " << shot.aimAt;
            EXPECT_LT(hit.data.distance, 3.f);
            EXPECT_GT(hit.data.distance, 2.5f) << "struck at the shape's front face";
        }
        // A shot past the zombie's side strikes nothing.
        game::HitInfo miss;
        // The ray runs parallel to Z, so it stays 1.5 m to the side along its whole length, at a
        // height of 1 m.
        EXPECT_FALSE(collection->VerifyRayCast(miss, zombie.GetTransform().Position() + Vector3(1.5f, 1.f, 3.f),
                                               Vector3(0.f, 0.f, -1.f), 10.f));
        // Each zombie goes before the next template is made, so that they never stand inside one
        // another.
        engine::DestroyImmediate(zombie);
    }
    // Checked once after the loop, so an error logged by any of the templates fails the test.
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

TEST_F(ZombieTemplatesTest, EveryRagdollVersionHoldsKinematicBodiesJointedToTheBodyAbove) {
    for (const std::string& path : Paths()) {
        SCOPED_TRACE(path + "_R");
        SceneObject& zombie = Make(path + "_R");
        for (const std::string& zone : kZones)
            EXPECT_NE(Bone(zombie, zone).Owner().GetComponent<game::HitZone>(), nullptr) << zone;
        // Kept by bone name, because the joints are later compared with these very body pointers.
        std::map<std::string, engine::Rigidbody*> bodies;
        for (const std::string& name : kBodies) {
            SceneObject& bone = Bone(zombie, name).Owner();
            auto* body = bone.GetComponent<engine::Rigidbody>();
            ASSERT_NE(body, nullptr) << name;
            EXPECT_TRUE(body->IsKinematic()) << name << ": the animation moves it until the ragdoll is on";
            EXPECT_FALSE(body->UseGravity()) << name;
            const auto* collider = bone.GetComponent<engine::Collider>();
            ASSERT_NE(collider, nullptr) << name;
            EXPECT_TRUE(collider->SharedMaterial() != nullptr && collider->SharedMaterial()->Name() == "Body") << name;
            EXPECT_NE(bone.GetComponent<game::HitZone>(), nullptr) << name << ": what strikes the body reaches the agent";
            bodies[name] = body;
        }
        // The loop has found a body on each listed bone, so an equal total means that no other
        // bone carries one.
        EXPECT_EQ(zombie.GetComponentsInChildren<engine::Rigidbody>(true).size(), kBodies.size());
        const auto* agent = zombie.GetComponent<game::AgentHuman>();
        ASSERT_NE(agent, nullptr);
        EXPECT_EQ(agent->RagdollRoot.Get(), &Bone(zombie, "pelvis"));
        EXPECT_EQ(agent->RigidBodyForce.Get(), bodies.at("Spine02"));
        EXPECT_EQ(Bone(zombie, "pelvis").Owner().GetComponent<engine::CharacterJoint>(), nullptr) << "the root body";
        // Every body but the pelvis hangs on one other, which makes a tree with the pelvis as its
        // root: Lcalf leads to Lthigh, and that to the pelvis.
        const std::map<std::string, std::string> above = {
            {"Spine02", "pelvis"}, {"Head", "Spine02"},  {"Larm", "Spine02"},   {"Lforearm", "Larm"}, {"Rarm", "Spine02"},
            {"Rforearm", "Rarm"},  {"Lthigh", "pelvis"}, {"Lcalf", "Lthigh"}, {"Rthigh", "pelvis"}, {"Rcalf", "Rthigh"}};
        for (const auto& [name, parent] : above) {
            auto* joint = Bone(zombie, name).Owner().GetComponent<engine::CharacterJoint>();
            ASSERT_NE(joint, nullptr) << name;
            EXPECT_EQ(joint->ConnectedBody(), bodies.at(parent)) << name;
            // The twist range must have some width; equal or swapped limits fail.
            EXPECT_LT(joint->m_LowTwistLimit, joint->m_HighTwistLimit) << name;
        }
        engine::DestroyImmediate(zombie);
    }
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

TEST_F(ZombieTemplatesTest, ARagdollLetGoFallsToTheFloorWithItsJointsHolding) {
    SceneObject& floor = SceneObject::Create("Floor");
    // The box is 1 m thick and centred at -0.5, so its top lies at height 0. The later check that
    // the pelvis ends above 0 rests on this.
    floor.GetTransform().SetPosition({0.f, -0.5f, 0.f});
    floor.AddComponent<engine::BoxCollider>().SetSize({20.f, 1.f, 20.f});
    SceneObject& zombie = Make("Zombies/Walker1_1_R");
    engine::Physics::SyncTransforms();
    StepFrames(2);

    // The rest distances of each jointed bone from the bone of the body above it.
    const std::map<std::string, std::string> above = {
        {"Spine02", "pelvis"}, {"Head", "Spine02"}, {"Lforearm", "Larm"}, {"Rforearm", "Rarm"},
        {"Lthigh", "pelvis"},  {"Lcalf", "Lthigh"}, {"Rthigh", "pelvis"}, {"Rcalf", "Rthigh"}};
    // Measured while the bodies are still kinematic, so these are the lengths of the animated
    // pose. Larm and Rarm appear only as parents here.
    std::map<std::string, float> rest;
    for (const auto& [name, parent] : above)
        rest[name] = (Bone(zombie, name).Position() - Bone(zombie, parent).Position()).Magnitude();
    const float pelvisStart = Bone(zombie, "pelvis").Position().y;

    // What turning the ragdoll on does to each body.
    for (engine::Rigidbody* body : zombie.GetComponentsInChildren<engine::Rigidbody>()) {
        // A kinematic body ignores forces, so this comes off first; gravity then has something to
        // act on, and waking makes sure that a body at rest takes part in the next step.
        body->SetIsKinematic(false);
        body->SetUseGravity(true);
        body->WakeUp();
    }
    StepFrames(180);  // 3 s
    const float pelvisEnd = Bone(zombie, "pelvis").Position().y;
    EXPECT_LT(pelvisEnd, pelvisStart - 0.4f) << "the body fell";
    EXPECT_GT(pelvisEnd, 0.f) << "onto the floor, not through it";
    for (const auto& [name, parent] : above) {
        const float now = (Bone(zombie, name).Position() - Bone(zombie, parent).Position()).Magnitude();
        // Only the length is compared, so limbs may swing freely about their joints. The 5 cm
        // leave room for the give of the joint solver.
        EXPECT_NEAR(now, rest[name], 0.05f) << name << " stays joined to " << parent;
    }
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

}  // namespace
