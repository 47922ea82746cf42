// The analytic shapes' closed-form casts (entry and exit contacts, an origin inside, grazing and
// parallel rays, the swept sphere snapped back onto a box), and the dummy colliders on a character's
// bones: which bone a shot strikes at unit and doubled bone scale, a shrunk bone taking no part,
// the earlier record winning a tie, and the collection's errors.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Prefab.h"
#include "game/combat/DummyColliderBox.h"
#include "game/combat/DummyColliderCollection.h"
#include "game/combat/DummyColliderSphere.h"
#include "game/combat/HitZone.h"
#include "game/combat/ShapeBox.h"
#include "game/combat/ShapeSphere.h"
#include "game/core/DestructibleObject.h"
#include "support/EngineFixture.h"

using engine::Quaternion;
using engine::SceneObject;
using engine::Vector3;
using game::Shape;
using game::ShapeBox;
using game::ShapeSphere;

namespace {

// Absolute tolerance shared by times, distances, points and normals. The largest values compared
// are about 5, where a float resolves far finer than 1e-4, so this absorbs rounding without hiding
// a wrong contact.
constexpr float kTol = 1e-4f;

// Uses a non-fatal check, so the remaining contacts of a row are still compared after a mismatch.
// The failure is reported inside this helper, which is why callers pass the row's name in `what`.
void ExpectNear(Vector3 actual, Vector3 expected, const std::string& what) {
    EXPECT_TRUE(Vector3::Approximately(actual, expected, kTol))
        << what << ": (" << actual.x << ", " << actual.y << ", " << actual.z << ") != (" << expected.x << ", "
        << expected.y << ", " << expected.z << ")";
}

ShapeBox UnitBoxAtOrigin() {
    ShapeBox box(Vector3(0.5f, 0.5f, 0.5f));
    box.SetRot(Quaternion::Identity());
    box.SetPos(Vector3::Zero());
    return box;
}

// The time counts multiples of the cast's direction vector. It equals metres only when that vector
// has unit length.
struct Contact {
    float time;
    Vector3 normal;
};

// One table row for a cast. `count` is the expected return value and says how many entries of
// `contacts` are meaningful; entries past it are filler that the loops never read.
struct CastCase {
    const char* name;
    Vector3 origin;
    Vector3 direction;
    int count;
    Contact contacts[2];
};

TEST(ShapeBoxTest, RayCastEntryAndExitContacts) {
    // From x = -2 the near face at -0.5 is 1.5 away and the far face at 0.5 is 2.5 away. A
    // direction of length 2 halves both times to 0.75 and 1.25. The rows parallel to the faces
    // have zero direction components, so there the origin alone decides: y = 0.6 lies outside the
    // slab, y = 0.2 inside. In the last row z has already grown from 0.7 to 0.85 when x reaches
    // -0.5, so the ray stays beside the box.
    const CastCase cases[] = {
        {"through the box", {-2, 0, 0}, {1, 0, 0}, 2, {{1.5f, {-1, 0, 0}}, {2.5f, {1, 0, 0}}}},
        {"direction not of unit length", {-2, 0, 0}, {2, 0, 0}, 2, {{0.75f, {-1, 0, 0}}, {1.25f, {1, 0, 0}}}},
        {"from above", {0.2f, 3, 0.1f}, {0, -1, 0}, 2, {{2.5f, {0, 1, 0}}, {3.5f, {0, -1, 0}}}},
        {"origin inside: the exit alone", {0, 0, 0}, {0, 0, 1}, 1, {{0.5f, {0, 0, 1}}, {}}},
        {"box behind the origin", {2, 0, 0}, {1, 0, 0}, 0, {}},
        {"along the faces, outside the slab", {-2, 0.6f, 0}, {1, 0, 0}, 0, {}},
        {"along the faces, between them",
         {-2, 0.2f, -0.3f},
         {1, 0, 0},
         2,
         {{1.5f, {-1, 0, 0}}, {2.5f, {1, 0, 0}}}},
        {"passing beside", {-2, 0, 0.7f}, {1, 0, 0.1f}, 0, {}},
    };
    for (const CastCase& c : cases) {
        ShapeBox box = UnitBoxAtOrigin();
        Shape::HitInfo hits[2];
        // Fatal on purpose: the loop below reads `count` entries of `hits`, which mean nothing if
        // the cast reported fewer.
        ASSERT_EQ(box.RayCast(c.origin, c.direction, hits), c.count) << c.name;
        for (int i = 0; i < c.count; ++i) {
            EXPECT_NEAR(hits[i].m_Time, c.contacts[i].time, kTol) << c.name << " #" << i;
            ExpectNear(hits[i].m_Normal, c.contacts[i].normal, std::string(c.name) + " normal");
            // The point is rebuilt with the direction as given, not normalised. For the direction
            // of length 2 the entry is -2 + 2 * 0.75 = -0.5, on the near face.
            ExpectNear(hits[i].m_Point, c.origin + c.direction * c.contacts[i].time,
                       std::string(c.name) + " point");
        }
    }
}

// The expected values follow from casting a ray at the box grown by the radius, then moving the
// contact to the nearest point of the real box and rejecting it beyond 1.3 * 0.25 = 0.325. In the
// corner case the centre enters at (-0.75, 0.7, 0.7) and the nearest corner is (-0.5, 0.5, 0.5).
// That is sqrt(0.0625 + 0.04 + 0.04), about 0.377, away, so the cast reports no contact.
TEST(ShapeBoxTest, SphereCastSnapsOntoTheBoxOrFailsPastACorner) {
    constexpr float kRadius = 0.25f;
    ShapeBox box = UnitBoxAtOrigin();
    Shape::HitInfo hits[2];

    // Head on: the contact lies on the box's face, not at the swept sphere's centre.
    ASSERT_EQ(box.SphereCast({-2, 0.1f, 0}, {1, 0, 0}, kRadius, hits), 2);
    // The grown face lies at x = -0.5 - 0.25 = -0.75, so the sphere's centre travels 1.25 from x =
    // -2 before it touches.
    EXPECT_NEAR(hits[0].m_Time, 1.25f, kTol);
    ExpectNear(hits[0].m_Point, {-0.5f, 0.1f, 0}, "head-on entry");
    ExpectNear(hits[0].m_Normal, {-1, 0, 0}, "head-on entry normal");
    ExpectNear(hits[1].m_Point, {0.5f, 0.1f, 0}, "head-on exit");
    // The same box serves the casts below. If the growth by the radius stayed in `m_Extents`, they
    // would run against a box that is too large.
    EXPECT_EQ(box.m_Extents, Vector3(0.5f, 0.5f, 0.5f)) << "the extents are restored";

    // Past an edge within 1.3 x radius: snapped diagonally.
    ASSERT_EQ(box.SphereCast({-2, 0.6f, 0}, {1, 0, 0}, kRadius, hits), 2);
    // The centre enters the grown box at (-0.75, 0.6, 0). The nearest point of the real box is on
    // the edge, 0.25 away in x and 0.1 in y, about 0.27 in all and so within 0.325.
    ExpectNear(hits[0].m_Point, {-0.5f, 0.5f, 0}, "edge entry");
    // The normal is the even diagonal of the two faces that meet at the edge. It is not the
    // direction from the contact to the sphere's centre, which would be proportional to (-0.25,
    // 0.1, 0).
    ExpectNear(hits[0].m_Normal, Vector3(-1, 1, 0).Normalized(), "edge entry normal");

    // Past a corner, inside the grown box but further than 1.3 x radius from this one.
    EXPECT_EQ(box.SphereCast({-2, 0.7f, 0.7f}, {1, 0, 0}, kRadius, hits), 0);
}

TEST(ShapeSphereTest, RayAndSphereCasts) {
    // All rows meet a unit sphere left at its default place, the origin. A ray at x = 1 is
    // tangent, so entry and exit coincide and are reported as a single contact with a sideways
    // normal. The values 1 and 3 are exact in a float, so rounding does not turn the graze into a
    // miss. From the centre the two solutions are -1 and 1, and the negative one is dropped.
    const CastCase cases[] = {
        {"through the sphere", {0, 0, -3}, {0, 0, 1}, 2, {{2.f, {0, 0, -1}}, {4.f, {0, 0, 1}}}},
        {"origin inside: the exit alone", {0, 0, 0}, {0, 0, 1}, 1, {{1.f, {0, 0, 1}}, {}}},
        {"grazing, sphere ahead", {1, 0, -3}, {0, 0, 1}, 1, {{3.f, {1, 0, 0}}, {}}},
        {"grazing, sphere behind", {1, 0, 3}, {0, 0, 1}, 0, {}},
        {"sphere behind", {0, 0, 3}, {0, 0, 1}, 0, {}},
        {"missing", {1.2f, 0, -3}, {0, 0, 1}, 0, {}},
    };
    for (const CastCase& c : cases) {
        ShapeSphere sphere(1.f);
        Shape::HitInfo hits[2];
        ASSERT_EQ(sphere.RayCast(c.origin, c.direction, hits), c.count) << c.name;
        for (int i = 0; i < c.count; ++i) {
            EXPECT_NEAR(hits[i].m_Time, c.contacts[i].time, kTol) << c.name << " #" << i;
            ExpectNear(hits[i].m_Normal, c.contacts[i].normal, std::string(c.name) + " normal");
        }
    }

    // A swept sphere of 0.5 m meets the unit sphere half a metre early, on the unit sphere's surface.
    ShapeSphere sphere(1.f);
    // Moved off the origin so that the sphere's own position has to enter both the time and the
    // contact point.
    sphere.SetPos({0, 1, 0});
    Shape::HitInfo hits[2];
    ASSERT_EQ(sphere.SphereCast({0, 1, -3}, {0, 0, 1}, 0.5f, hits), 2);
    // The radii add up to 1.5, so the centre stops at z = -1.5 after travelling 1.5 from z = -3.
    // The reported point is at z = -1, on the unit sphere itself.
    EXPECT_NEAR(hits[0].m_Time, 1.5f, kTol);
    ExpectNear(hits[0].m_Point, {0, 1, -1}, "swept entry point");
    ExpectNear(hits[0].m_Normal, {0, 0, -1}, "swept entry normal");
}

// A character: the coarse collider's object "Body" with the collection, bones Hips > Chest (a box
// turned 45 degrees about Y) and Hips > Neck > Head (a sphere), each bone with its hit zone.
class DummyColliderCollectionTest : public test::EngineTest {
protected:
    // World height of the chest bone's pivot, not of its box, whose centre sits 0.1 higher at unit
    // scale.
    static constexpr float kChestY = 1.2f;
    // At double scale the chest box is centred at 1.2 + 0.2 = 1.4 with a half height of 0.4, so it
    // ends at 1.8. The doubled head is centred at 2.2 with radius 0.3 and starts at 1.9, so a shot
    // at one bone cannot strike the other.
    static constexpr float kHeadY = 2.f;       // clear of the doubled chest box
    static constexpr float kShotZ = 5.f;       // shots come from here along -Z
    static constexpr float kShotRange = 10.f;  // metres

    // Builds the character in the order its parts depend on: the owner of the zones first, then
    // the bones with their colliders and zones, and last the collection, which gathers what
    // already exists below its root.
    DummyColliderCollectionTest() {
        SceneObject& body = SceneObject::Create("Body");
        // The collection expects a collider on its own object and logs an error without one, as
        // the test with the bare object shows.
        body.AddComponent<engine::BoxCollider>();
        // Inactive while the component is added, so `m_Versions` already has its one entry when
        // the object becomes active.
        body.SetActive(false);
        body.AddComponent<game::DestructibleObject>().m_Versions.resize(1);  // the zones' owner
        body.SetActive(true);
        SceneObject& hips = SceneObject::Create("Hips");
        hips.GetTransform().SetParent(&body.GetTransform());
        hips.GetTransform().SetLocalPosition({0, 1, 0});

        // The hips stand at y = 1, so 1 is subtracted from the world heights to get local ones:
        // 0.2 for the chest here and 1 for the neck below.
        chest = &Bone("Chest", hips, {0, kChestY - 1, 0});
        chest->GetTransform().SetLocalRotation(Quaternion::Euler(0, 45, 0));
        auto& box = chest->AddComponent<game::DummyColliderBox>();
        box.Size = {0.4f, 0.4f, 0.4f};
        // An offset in the bone's own space, so it scales with the bone: 0.1 m above the pivot at
        // unit scale, 0.2 m when doubled.
        box.Center = {0, 0.1f, 0};
        chestZone = &chest->AddComponent<game::HitZone>();

        SceneObject& neck = Bone("Neck", hips, {0, kHeadY - 1, 0});
        // The head sits exactly on the neck. Scaling it grows the sphere and its offset about that
        // pivot but leaves the pivot at `kHeadY`.
        head = &Bone("Head", neck, {});
        auto& sphere = head->AddComponent<game::DummyColliderSphere>();
        sphere.Radius = 0.15f;
        sphere.Center = {0, 0.1f, 0};
        headZone = &head->AddComponent<game::HitZone>();

        // Added while its object is inactive, so m_Root is set before it collects.
        body.SetActive(false);
        collection = &body.AddComponent<game::DummyColliderCollection>();
        collection->m_Root = &hips.GetTransform();
        body.SetActive(true);
    }

    // The local position is set after parenting, so the bone ends up at `localPos` relative to its
    // parent whatever SetParent did to its transform.
    static SceneObject& Bone(const char* name, SceneObject& parent, Vector3 localPos) {
        SceneObject& bone = SceneObject::Create(name);
        bone.GetTransform().SetParent(&parent.GetTransform());
        bone.GetTransform().SetLocalPosition(localPos);
        return bone;
    }

    // Scales the two bones that carry colliders and leaves hips and neck alone, so both pivots
    // keep their world heights. Without the step a cast would still meet the shapes of the
    // previous scale.
    void ScaleBones(float scale) {
        chest->GetTransform().SetLocalScale(Vector3::One() * scale);
        head->GetTransform().SetLocalScale(Vector3::One() * scale);
        Step();  // after the frame the shapes follow their bones again
    }

    SceneObject* chest = nullptr;
    SceneObject* head = nullptr;
    game::HitZone* chestZone = nullptr;
    game::HitZone* headZone = nullptr;
    game::DummyColliderCollection* collection = nullptr;
};

TEST_F(DummyColliderCollectionTest, CollectsEachBoneWithItsHitZone) {
    // The records follow the order of the hierarchy, chest before head. The size check is fatal
    // because the next lines index both entries.
    ASSERT_EQ(collection->Records().size(), 2u);
    EXPECT_EQ(collection->Records()[0].m_HitZone.Get(), chestZone);
    EXPECT_EQ(collection->Records()[1].m_HitZone.Get(), headZone);
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

TEST_F(DummyColliderCollectionTest, ShotsStrikeTheBonesAsDrawnAtUnitAndDoubledScale) {
    // Turned by 45 degrees, the 0.4 m square shows an edge to the shots, and its half width is
    // half the diagonal, about 0.283.
    const float chestHalfWidth = 0.2f * std::sqrt(2.f);  // the turned box seen along Z, at unit scale
    struct Row {
        const char* name;
        float scale;
        bool atHead;  // else at the chest box's centre height
        float x;      // sideways offset of the shot
        enum { None, Head, Chest } zone;
        float distance;
    };
    // On the turned box the surface recedes as fast as the shot moves sideways, so the depth at
    // offset x is the half width minus x: at 0.25 it is 0.033, giving a distance of about 4.967.
    // On the doubled head, 0.2 off centre, the depth is sqrt(0.09 - 0.04), about 0.224, giving
    // about 4.776. The distance in the None rows is not read.
    const Row rows[] = {
        {"head, centre", 1, true, 0, Row::Head, kShotZ - 0.15f},
        {"head, beside it", 1, true, 0.2f, Row::None, 0},
        {"doubled head, centre", 2, true, 0, Row::Head, kShotZ - 0.3f},
        {"doubled head, where the unit head is missed", 2, true, 0.2f, Row::Head,
         kShotZ - std::sqrt(0.3f * 0.3f - 0.2f * 0.2f)},
        {"doubled head, beside it", 2, true, 0.35f, Row::None, 0},
        {"chest, centre", 1, false, 0, Row::Chest, kShotZ - chestHalfWidth},
        {"chest, off centre", 1, false, 0.25f, Row::Chest, kShotZ - (chestHalfWidth - 0.25f)},
        {"chest, beside it", 1, false, 0.3f, Row::None, 0},
        {"doubled chest, where the unit chest is missed", 2, false, 0.5f, Row::Chest,
         kShotZ - (2 * chestHalfWidth - 0.5f)},
        {"doubled chest, beside it", 2, false, 0.6f, Row::None, 0},
    };
    for (const Row& row : rows) {
        ScaleBones(row.scale);
        // Aims at the collider's centre, whose offset of 0.1 grows with the bone: 2.1 and 2.2 for
        // the head, 1.3 and 1.4 for the chest.
        const float y = row.atHead ? kHeadY + 0.1f * row.scale : kChestY + 0.1f * row.scale;
        game::HitInfo hit;
        const bool struck = collection->VerifyRayCast(hit, {row.x, y, kShotZ}, {0, 0, -1}, kShotRange);
        ASSERT_EQ(struck, row.zone != Row::None) << row.name;
        if (!struck) continue;
        EXPECT_EQ(hit.hitZone.Get(), row.zone == Row::Head ? headZone : chestZone) << row.name;
        EXPECT_NEAR(hit.data.distance, row.distance, kTol) << row.name;
        ExpectNear(hit.data.point, {row.x, y, kShotZ - row.distance}, row.name);
    }
}

TEST_F(DummyColliderCollectionTest, SweptSphereAndRangeLimit) {
    game::HitInfo hit;
    ASSERT_TRUE(collection->VerifySphereCast(hit, {0, kHeadY + 0.1f, kShotZ}, 0.25f, {0, 0, -1}, kShotRange));
    EXPECT_EQ(hit.hitZone.Get(), headZone);
    // The radii 0.15 and 0.25 add up to 0.4, so the distance is how far the swept sphere's centre
    // travels, 4.6. The contact point lies further on, at z = 0.15.
    EXPECT_NEAR(hit.data.distance, kShotZ - 0.4f, kTol);
    ExpectNear(hit.data.point, {0, kHeadY + 0.1f, 0.15f}, "on the head's surface");
    EXPECT_EQ(hit.dummyCollider.Get(), head->GetComponent<game::DummyCollider>());

    game::HitInfo short_;
    // The head's surface is 4.85 m away, so a range of 4 m ends before it. The miss leaves the hit
    // zone null.
    EXPECT_FALSE(collection->VerifyRayCast(short_, {0, kHeadY + 0.1f, kShotZ}, {0, 0, -1}, 4.f));
    EXPECT_EQ(short_.hitZone.Get(), nullptr);
}

TEST_F(DummyColliderCollectionTest, AShrunkBoneTakesNoPartUntilItGrowsBack) {
    // Aims at the shrunk sphere's centre, 2 + 0.1 * 0.1 = 2.01. The ray would pierce even a sphere
    // of radius 0.015, so the miss below comes from the collider being disabled, not from bad aim.
    const Vector3 origin(0, kHeadY + 0.1f * 0.1f, kShotZ);
    game::HitInfo hit;
    ScaleBones(0.1f);
    EXPECT_FALSE(collection->VerifyRayCast(hit, origin, {0, 0, -1}, kShotRange));
    EXPECT_FALSE(head->GetComponent<game::DummyCollider>()->Enabled());

    ScaleBones(1.f);
    EXPECT_TRUE(collection->VerifyRayCast(hit, {0, kHeadY + 0.1f, kShotZ}, {0, 0, -1}, kShotRange));
    EXPECT_EQ(hit.hitZone.Get(), headZone);
}

TEST_F(DummyColliderCollectionTest, TheEarlierRecordWinsATie) {
    // A second, identical sphere on a bone collected after the head: the head keeps the hit.
    SceneObject& body = collection->Owner();
    // Placed directly under the body at y = 2, the same world position as the head, which gets
    // there through hips and neck at 1 + 1. Both spheres are then struck at exactly the same
    // distance.
    SceneObject& twin = Bone("Twin", body, {0, kHeadY, 0});
    auto& sphere = twin.AddComponent<game::DummyColliderSphere>();
    sphere.Radius = 0.15f;
    sphere.Center = {0, 0.1f, 0};
    twin.AddComponent<game::HitZone>();
    body.SetActive(false);
    auto& both = body.AddComponent<game::DummyColliderCollection>();
    // Rooted at the body instead of the hips, so this second collection gathers the chest, the
    // head and the twin. The twin was added after the hips and comes last.
    both.m_Root = &body.GetTransform();
    body.SetActive(true);
    ASSERT_EQ(both.Records().size(), 3u);

    game::HitInfo hit;
    ASSERT_TRUE(both.VerifyRayCast(hit, {0, kHeadY + 0.1f, kShotZ}, {0, 0, -1}, kShotRange));
    EXPECT_EQ(hit.hitZone.Get(), headZone);
}

TEST_F(DummyColliderCollectionTest, ErrorsWithoutRootOrCollider) {
    SceneObject& bare = SceneObject::Create("Bare");
    // The object is active, so the component wakes during AddComponent, before a root could be
    // assigned. Both errors are expected, so the missing root does not cut the collider check
    // short.
    auto& empty = bare.AddComponent<game::DummyColliderCollection>();
    EXPECT_EQ(
        log.Count(engine::LogLevel::Error, "DummyColliderCollection::Awake() ... Root in 'Bare'not defined!"),
        1)
        << log.Text();
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "DummyColliderCollection::Awake() ... Collider not found!"),
              1)
        << log.Text();
    game::HitInfo hit;
    // After both errors the collection can still be queried and reports a miss.
    EXPECT_FALSE(empty.VerifyRayCast(hit, {0, kHeadY + 0.1f, kShotZ}, {0, 0, -1}, kShotRange));
}

}  // namespace

TEST_F(DummyColliderCollectionTest, ACharacterFromDataCollectsItsBones) {
    // The same set-up from data, where `m_Root` is loaded with the component and needs no toggling
    // of the object. The path in the reference starts with the prefab's root name.
    const auto prefab = engine::Prefab::FromText(R"({
        "name": "Zombie",
        "components": [
            {"type": "BoxCollider"},
            {"type": "DestructibleObject", "fields": {"m_Versions": [{"m_Health": 0}]}},
            {"type": "DummyColliderCollection", "fields": {"m_Root": {"ref": "Zombie/Hips"}}}
        ],
        "children": [{"name": "Hips", "position": [0, 1, 0], "children": [
            {"name": "Head", "position": [0, 0.6, 0], "scale": [2, 2, 2], "components": [
                {"type": "DummyColliderSphere", "fields": {"Center": [0, 0.1, 0], "Radius": 0.15}},
                {"type": "HitZone", "fields": {"DamageModifier": 3}}
            ]}
        ]}]
    })",
                                                 "DummyColliderTest");
    ASSERT_NE(prefab, nullptr) << log.Text();
    SceneObject& zombie = engine::Instantiate(*prefab);
    auto* loaded = zombie.GetComponent<game::DummyColliderCollection>();
    ASSERT_NE(loaded, nullptr);
    ASSERT_EQ(loaded->Records().size(), 1u) << log.Text();
    EXPECT_FLOAT_EQ(loaded->Records()[0].m_HitZone->DamageModifier, 3.f);

    game::HitInfo hit;
    // The head's pivot is at 1 + 0.6 = 1.6, and its doubled scale puts the sphere's centre at 1.8
    // with radius 0.3. A shot 0.2 off centre would miss the unscaled radius of 0.15, so this hit
    // proves that the scale from the data is applied.
    ASSERT_TRUE(loaded->VerifyRayCast(hit, {0.2f, 1.8f, kShotZ}, {0, 0, -1}, kShotRange));
    EXPECT_NEAR(hit.data.distance, kShotZ - std::sqrt(0.3f * 0.3f - 0.2f * 0.2f), kTol);
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}
