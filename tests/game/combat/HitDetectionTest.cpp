// The combat casts over a small scene: a trigger, a crate with a hit zone, a zombie whose coarse box
// is refined to the bone struck (with a plain plate inside that box), a wall, and an object on the
// "Ignore Raycast" layer. Then the aim-assist searches built on them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "game/combat/CollisionUtils.h"
#include "game/combat/DummyColliderBox.h"
#include "game/combat/DummyColliderCollection.h"
#include "game/combat/DummyColliderSphere.h"
#include "game/combat/HitDetection.h"
#include "game/combat/HitZone.h"
#include "support/EngineFixture.h"

using engine::SceneObject;
using engine::Vector3;
using game::CollisionUtils;
using game::HitDetection;
using game::HitInfo;

namespace {

constexpr float kTol = 1e-3f;
constexpr float kShotZ = 10.f;  // shots start here and fly along -Z
constexpr float kChestY = 1.f;
constexpr float kHeadY = 1.8f;
const Vector3 kForward(0, 0, -1);

SceneObject& Box(const char* name, Vector3 position, Vector3 size, bool trigger = false) {
    SceneObject& object = SceneObject::Create(name);
    object.GetTransform().SetPosition(position);
    auto& box = object.AddComponent<engine::BoxCollider>();
    box.SetSize(size);
    box.SetIsTrigger(trigger);
    return object;
}

class HitDetectionTest : public test::EngineTest {
protected:
    HitDetectionTest() {
        Box("Trigger", {0, 1, 8}, {2, 4, 0.2f}, true);
        crateZone = &Box("Crate", {0, 0.5f, 6}, {1, 2, 1}).AddComponent<game::HitZone>();
        Box("Hidden", {0, 1, 4}, {2, 4, 0.2f}).SetLayer(2);  // "Ignore Raycast"
        MakeZombie();
        Box("Plate", {0, 1, 0.35f}, {0.2f, 0.2f, 0.1f});  // inside the zombie's coarse box
        Box("Wall", {0, 1, -3}, {10, 10, 1});
    }

    void MakeZombie() {
        SceneObject& body = SceneObject::Create("Zombie");
        body.GetTransform().SetPosition({0, 0, 0});
        auto& coarse = body.AddComponent<engine::BoxCollider>();
        coarse.SetSize({1, 4, 1});
        coarse.SetCenter({0, 1, 0});
        SceneObject& hips = Child("Hips", body, {0, 1, 0});
        SceneObject& chest = Child("Chest", hips, {0, kChestY - 1, 0});
        chest.AddComponent<game::DummyColliderBox>().Size = {0.4f, 0.4f, 0.4f};
        chestZone = &chest.AddComponent<game::HitZone>();
        SceneObject& head = Child("Head", hips, {0, kHeadY - 1, 0});
        head.AddComponent<game::DummyColliderSphere>().Radius = 0.15f;
        headZone = &head.AddComponent<game::HitZone>();
        body.SetActive(false);
        auto& collection = body.AddComponent<game::DummyColliderCollection>();
        collection.m_Root = &hips.GetTransform();
        body.SetActive(true);
    }

    static SceneObject& Child(const char* name, SceneObject& parent, Vector3 localPos) {
        SceneObject& child = SceneObject::Create(name);
        child.GetTransform().SetParent(&parent.GetTransform());
        child.GetTransform().SetLocalPosition(localPos);
        return child;
    }

    static std::string Names(const std::vector<HitInfo>& hits) {
        std::string names;
        for (const HitInfo& hit : hits)
            names += (names.empty() ? "" : " ") + hit.data.GetSceneObject()->Name();
        return names;
    }

    game::HitZone* crateZone = nullptr;
    game::HitZone* chestZone = nullptr;
    game::HitZone* headZone = nullptr;
};

TEST_F(HitDetectionTest, ARayReportsEveryContactNearestFirstWithTheBoneStruck) {
    const std::vector<HitInfo> hits = HitDetection::RayCast({0, kChestY, kShotZ}, kForward, 60.f);
    // The zombie's coarse box is entered at 9.5 m, before the plate at 9.65 m, but its chest bone
    // only at 9.8 m: the refined contact is sorted after the plate.
    ASSERT_EQ(Names(hits), "Trigger Crate Plate Zombie Wall");
    const struct {
        float distance;
        game::HitZone* zone;
    } expected[] = {{1.9f, nullptr}, {3.5f, crateZone}, {9.6f, nullptr}, {9.8f, chestZone}, {12.5f, nullptr}};
    for (size_t i = 0; i < hits.size(); ++i) {
        EXPECT_NEAR(hits[i].data.distance, expected[i].distance, kTol) << i;
        EXPECT_EQ(hits[i].hitZone.Get(), expected[i].zone) << i;
    }
    EXPECT_NEAR(hits[3].data.point.z, 0.2f, kTol);
    EXPECT_NEAR(hits[3].data.normal.z, 1.f, kTol);
    EXPECT_NE(hits[3].dummyCollider.Get(), nullptr);
    EXPECT_NE(hits[3].dummyColliderCollection.Get(), nullptr);
    EXPECT_EQ(hits[1].dummyCollider.Get(), nullptr);

    // Triggers are reported whatever the global query setting says.
    engine::Physics::SetQueriesHitTriggers(false);
    EXPECT_EQ(Names(HitDetection::RayCast({0, kChestY, kShotZ}, kForward, 60.f)),
              "Trigger Crate Plate Zombie Wall");
    engine::Physics::SetQueriesHitTriggers(true);
}

TEST_F(HitDetectionTest, ACoarseContactWithoutABoneStruckIsDroppedAndTheRestRemain) {
    const struct {
        const char* name;
        Vector3 origin;
        float distance;
        int mask;
        const char* hits;
    } rows[] = {
        {"beside the bones, inside the coarse box",
         {0.4f, 1.4f, kShotZ},
         60.f,
         HitDetection::DefaultLayersMask,
         "Trigger Crate Wall"},
        {"bone beyond the range",
         {0, kChestY, kShotZ},
         9.7f,
         HitDetection::DefaultLayersMask,
         "Trigger Crate Plate"},
        {"every layer", {0.4f, 1.4f, kShotZ}, 60.f, -1, "Trigger Crate Hidden Wall"},
        {"nothing struck", {0, 50.f, kShotZ}, 60.f, HitDetection::DefaultLayersMask, ""},
    };
    for (const auto& row : rows)
        EXPECT_EQ(Names(HitDetection::RayCast(row.origin, kForward, row.distance, row.mask)), row.hits)
            << row.name;
}

TEST_F(HitDetectionTest, ASweptSphereIsRefinedToTheHead) {
    const std::vector<HitInfo> hits = HitDetection::SphereCast({0.3f, kHeadY, kShotZ}, 0.25f, kForward, 20.f);
    ASSERT_EQ(Names(hits), "Trigger Zombie Wall");
    EXPECT_EQ(hits[1].hitZone.Get(), headZone);
    // Point on the head's surface, where the swept sphere first touches it.
    EXPECT_NEAR((hits[1].data.point - Vector3(0, kHeadY, 0)).Magnitude(), 0.15f, kTol);
    EXPECT_LT(HitDetection::CompareHits(hits[0], hits[1]), 0);
    EXPECT_GT(HitDetection::CompareHits(hits[2], hits[1]), 0);
    EXPECT_EQ(HitDetection::CompareHits(hits[1], hits[1]), 0);
}

TEST_F(HitDetectionTest, FirstCollisionOnRayJudgesOnlyTheNearestSolidContact) {
    const engine::Ray ray({0, kChestY, kShotZ}, kForward);
    EXPECT_EQ(CollisionUtils::FirstCollisionOnRay(ray, 60.f, nullptr)->Name(), "Crate");
    // Raw contacts: the zombie's coarse box counts as it stands.
    EXPECT_EQ(CollisionUtils::FirstCollisionOnRay(ray, 60.f, SceneObject::Find("Crate"))->Name(), "Zombie");
    EXPECT_EQ(CollisionUtils::FirstCollisionOnRay(ray, 3.f, nullptr), nullptr);

    CollisionUtils::HitData data;
    const auto anyZone = [](const engine::RaycastHit&, game::HitZone* zone) { return zone != nullptr; };
    EXPECT_TRUE(CollisionUtils::FirstCollisionOnRay(ray, 60.f, nullptr, anyZone, data));
    EXPECT_EQ(data.hitObj->Name(), "Crate");

    // The nearest solid contact is refused: the search fails although the chest behind would pass.
    game::HitZone* chest = chestZone;
    const auto chestOnly = [chest](const engine::RaycastHit&, game::HitZone* zone) { return zone == chest; };
    EXPECT_FALSE(CollisionUtils::FirstCollisionOnRay(ray, 60.f, nullptr, chestOnly, data));
    EXPECT_EQ(data.hitObj->Name(), "Crate");
    EXPECT_NEAR(data.distance, 3.5f, kTol);
    // Past the crate the plate in front of the chest is the nearest solid contact, and it is refused.
    EXPECT_FALSE(CollisionUtils::FirstCollisionOnRay(ray, 60.f, SceneObject::Find("Crate"), chestOnly, data));
    EXPECT_EQ(data.hitObj->Name(), "Plate");
}

class AccurateSphereSearchTest : public test::EngineTest {
protected:
    AccurateSphereSearchTest() {
        SceneObject& target = SceneObject::Create("Target");
        target.GetTransform().SetPosition({0.6f, 0, 5});
        target.AddComponent<engine::SphereCollider>().m_Radius = 0.3f;
        target.AddComponent<game::HitZone>();
    }
    static bool Zoned(const engine::RaycastHit&, game::HitZone* zone) { return zone != nullptr; }
};

TEST_F(AccurateSphereSearchTest, ACandidateCountsOnlyWhenInPlainSight) {
    const engine::Ray ray({0, 0, 0}, {0, 0, 1});
    CollisionUtils::HitData plain;
    ASSERT_TRUE(CollisionUtils::SphereCollisionOnRayAccurate(ray, 13.f, 0.4f, nullptr, Zoned, plain, 0.f));
    EXPECT_EQ(plain.hitObj->Name(), "Target");

    // Shifted start: the distance is still measured from the ray's own origin.
    CollisionUtils::HitData shifted;
    ASSERT_TRUE(CollisionUtils::SphereCollisionOnRayAccurate(ray, 13.f, 0.4f, nullptr, Zoned, shifted, 2.f));
    EXPECT_NEAR(shifted.distance, plain.distance, kTol);
    EXPECT_FALSE(CollisionUtils::SphereCollisionOnRayAccurate(ray, 13.f, 0.4f, SceneObject::Find("Target"),
                                                              Zoned, shifted, 0.f));

    // A post on the straight line to the target hides it, though the sphere touched the target.
    Box("Post", plain.hitPos * 0.5f, {0.1f, 1, 0.1f});
    CollisionUtils::HitData hidden;
    EXPECT_FALSE(CollisionUtils::SphereCollisionOnRayAccurate(ray, 13.f, 0.4f, nullptr, Zoned, hidden, 0.f));
    EXPECT_EQ(hidden.hitObj.Get(), nullptr);
}

}  // namespace
