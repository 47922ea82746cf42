/*
 * Casts rays, spheres and lines and tests overlaps against one fixed scene, laid out so that each
 * expected distance can be worked out by hand. The fixture builds that scene anew for each test;
 * two tables feed the single-hit casts through a loop each, and the other tests cover hit details,
 * lists of hits, overlaps and the moment at which a changed collider is seen. The ray table
 * changes the global trigger setting, which the base fixture's destructor sets back to true. The
 * last test does without the fixture and queries with no scene of its own.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "PhysicsTestSupport.h"

using namespace engine;

namespace {

constexpr int kWallLayer = 8;
constexpr uint32_t kAll = Physics::kAllLayers;
// A layer is one bit of the mask, so clearing bit 8 lets everything through except the wall.
constexpr uint32_t kNoWalls = ~(1u << kWallLayer);
using QTI = QueryTriggerInteraction;

// Along the line x = 0, y = 1 from z = 0: a trigger (z 1.5..2.5), a wall on layer 8 (z 4.5..5.5),
// a ball (z 9..11) and a textured quad facing the origin at z = 20. A capsule stands off the line.
class Queries : public test::PhysicsTest {
protected:
    // No physics step is run here. Most tests query straight away, so they rely on colliders being
    // in the world, with their final shape, as soon as they are set up.
    Queries() {
        Ground();
        Box("Trigger", {0, 1, 2}, {2, 2, 1}, 0, true);
        Box("Wall", {0, 1, 5}, {4, 2, 1}, kWallLayer);
        Sphere("Ball", {0, 1, 10}, 1);
        SceneObject& pillar = Object("Pillar", {5, 1, 0});
        auto& capsule = pillar.AddComponent<CapsuleCollider>();
        capsule.SetRadius(0.5f);
        capsule.SetHeight(2);
        auto& quad = Object("Quad", {0, 0, 0}).AddComponent<MeshCollider>();
        // The winding decides which side rays can hit. The first triangle's edges (0, 4, 0) and
        // (4, 4, 0) have a cross product along -z, so the front faces the origin; reversing the
        // indices would break the mesh rows of the table.
        EXPECT_TRUE(quad.SetMesh({{-2, 0, 20}, {-2, 4, 20}, {2, 4, 20}, {2, 0, 20}}, {0, 1, 2, 0, 2, 3},
                                 {{0, 0}, {0, 1}, {1, 1}, {1, 0}}));
    }
};

// One ray and its outcome. The distance is read only when a hit is expected, and globalTriggers
// matters only in rows that use UseGlobal.
struct RayCase {
    const char* name;
    Vector3 origin, direction;
    float maxDistance;
    uint32_t mask;
    QTI triggers;
    bool globalTriggers;
    const char* expected;  // object hit, null for none
    float distance;
};

TEST_F(Queries, RaycastTable) {
    const float inf = Mathf::Infinity;
    // The wall's near face is at 5 - 0.5 = 4.5, so a limit of 4.5 still hits and 4.4 does not. A
    // ray that starts inside a collider skips it. In the last row the limit of 10 ends the ray at
    // z = 15: past the quad's back, but well before the wall, which would otherwise be hit.
    const RayCase cases[] = {
        {"nearest, triggers hit by default", {0, 1, 0}, {0, 0, 1}, inf, kAll, QTI::UseGlobal, true, "Trigger", 1.5f},
        {"triggers ignored", {0, 1, 0}, {0, 0, 1}, inf, kAll, QTI::Ignore, true, "Wall", 4.5f},
        {"global setting off", {0, 1, 0}, {0, 0, 1}, inf, kAll, QTI::UseGlobal, false, "Wall", 4.5f},
        {"collide overrides the global setting", {0, 1, 0}, {0, 0, 1}, inf, kAll, QTI::Collide, false, "Trigger", 1.5f},
        {"layer masked out", {0, 1, 0}, {0, 0, 1}, inf, kNoWalls, QTI::Ignore, true, "Ball", 9},
        {"no layer at all", {0, 1, 0}, {0, 0, 1}, inf, 0, QTI::Collide, true, nullptr, 0},
        {"short of the wall", {0, 1, 0}, {0, 0, 1}, 4.4f, kAll, QTI::Ignore, true, nullptr, 0},
        {"wall at exactly max distance", {0, 1, 0}, {0, 0, 1}, 4.5f, kAll, QTI::Ignore, true, "Wall", 4.5f},
        {"unnormalised direction", {0, 1, 0}, {0, 0, 7}, inf, kAll, QTI::Ignore, true, "Wall", 4.5f},
        {"zero direction", {0, 1, 0}, {0, 0, 0}, inf, kAll, QTI::Collide, true, nullptr, 0},
        {"from inside the wall: the ball", {0, 1, 5}, {0, 0, 1}, inf, kAll, QTI::Ignore, true, "Ball", 4},
        {"from inside the ball: the wall's far side", {0, 1, 10}, {0, 0, -1}, inf, kAll, QTI::Ignore, true, "Wall", 4.5f},
        {"capsule", {0, 1, 0}, {1, 0, 0}, inf, kAll, QTI::Collide, true, "Pillar", 4.5f},
        {"ground from above", {3, 10, 3}, {0, -1, 0}, inf, kAll, QTI::Collide, true, "Ground", 10},
        {"mesh front face", {1, 1, 15}, {0, 0, 1}, inf, kAll, QTI::Collide, true, "Quad", 5},
        {"mesh back face is not hit", {1.5f, 1, 25}, {0, 0, -1}, 10, kAll, QTI::Collide, true, nullptr, 0},
    };
    for (const RayCase& c : cases) {
        // Set for each row, so that no row depends on the one before it.
        Physics::SetQueriesHitTriggers(c.globalTriggers);
        RaycastHit hit;
        const bool got = Physics::Raycast(c.origin, c.direction, hit, c.maxDistance, c.mask, c.triggers);
        // A wrong hit or miss ends the test here, because the checks below need a valid collider;
        // the wrong numbers further down are only recorded and the loop goes on.
        ASSERT_EQ(got, c.expected != nullptr) << c.name << (got ? " hit " + hit.GetCollider()->Name() : "");
        EXPECT_EQ(got, Physics::Raycast(Ray(c.origin, c.direction), c.maxDistance, c.mask, c.triggers)) << c.name;
        if (!got) continue;
        EXPECT_EQ(hit.GetCollider()->Name(), c.expected) << c.name;
        EXPECT_NEAR(hit.distance, c.distance, 1e-3f) << c.name;
        // Distances are in world units whatever the length of the direction: for (0, 0, 7) the
        // point is at z = 4.5, not 31.5.
        EXPECT_TRUE(Vector3::Approximately(hit.point, c.origin + c.direction.Normalized() * c.distance, 1e-3f))
            << c.name;
    }
}

TEST_F(Queries, HitDetails) {
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 1, 0}, {0, 0, 1}, hit, 100, kAll, QTI::Ignore));
    EXPECT_TRUE(Vector3::Approximately(hit.normal, {0, 0, -1}, 1e-5f));
    EXPECT_EQ(hit.GetTransform(), &hit.GetCollider()->GetTransform());
    // A box has no triangles or UVs, so the mesh fields hold -1 and zero.
    EXPECT_EQ(hit.triangleIndex, -1);
    EXPECT_EQ(hit.textureCoord, Vector2(0, 0));

    // The quad's UVs run 0..1 over x -2..2 and y 0..4; (1, 1) lies in its second triangle.
    ASSERT_TRUE(Physics::Raycast({1, 1, 15}, {0, 0, 1}, hit));
    // The diagonal from (-2, 0) to (2, 4) is at y = 3 where x = 1, so y = 1 lies below it, in
    // triangle 0, 2, 3. The UV is ((1 + 2) / 4, 1 / 4) = (0.75, 0.25).
    EXPECT_EQ(hit.triangleIndex, 1);
    EXPECT_NEAR(hit.textureCoord.x, 0.75f, 1e-4f);
    EXPECT_NEAR(hit.textureCoord.y, 0.25f, 1e-4f);
    EXPECT_TRUE(Vector3::Approximately(hit.normal, {0, 0, -1}, 1e-5f));
    const Vector3 w = hit.barycentricCoordinate;
    EXPECT_NEAR(w.x + w.y + w.z, 1.f, 1e-5f);

    // A collider's own ray test ignores layers and triggers but still starts-inside-misses.
    Collider& trigger = *SceneObject::Find("Trigger")->GetComponent<Collider>();
    // The near face is at z = 1.5, which is 4.5 from z = -3; a limit of 4 falls short of it.
    ASSERT_TRUE(trigger.Raycast(Ray({0, 1, -3}, {0, 0, 1}), hit, 10));
    EXPECT_NEAR(hit.distance, 4.5f, 1e-4f);
    EXPECT_FALSE(trigger.Raycast(Ray({0, 1, 2}, {0, 0, 1}), hit, 10));
    EXPECT_FALSE(trigger.Raycast(Ray({0, 1, -3}, {0, 0, 1}), hit, 4));
}

TEST_F(Queries, AllHitsOnePerCollider) {
    // Sorts its own copy by distance, so the checks do not depend on the order in which RaycastAll
    // returns its hits.
    auto names = [](std::vector<RaycastHit> hits) {
        std::sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
        std::vector<std::string> out;
        for (const RaycastHit& h : hits) out.push_back(h.GetCollider()->Name());
        return out;
    };
    using Names = std::vector<std::string>;
    EXPECT_EQ(names(Physics::RaycastAll({0, 1, 0}, {0, 0, 1})), (Names{"Trigger", "Wall", "Ball", "Quad"}));
    EXPECT_EQ(names(Physics::RaycastAll({0, 1, 0}, {0, 0, 1}, 100, kNoWalls, QTI::Ignore)), (Names{"Ball", "Quad"}));
    EXPECT_EQ(names(Physics::RaycastAll({0, 1, 0}, {0, 0, 1}, 9.5f)), (Names{"Trigger", "Wall", "Ball"}));
    EXPECT_EQ(names(Physics::RaycastAll({0, 1, 5}, {0, 0, 1})), (Names{"Ball", "Quad"}));
    std::vector<RaycastHit> reused;
    EXPECT_EQ(Physics::RaycastAll(Ray({0, 1, 0}, {0, 0, 1}), reused, 100, kAll, QTI::Ignore), 3);
    // The vector still holds three hits from the call above; a cast that finds nothing must empty
    // it, not leave them there.
    EXPECT_EQ(Physics::RaycastAll(Ray({0, 1, 0}, {0, 0, -1}), reused), 0);
    EXPECT_TRUE(reused.empty());
}

// The distance is how far the sphere's centre travels, not how far away the touched point is: for
// the wall face the centre stops at z = 4 and the point is at 4.5.
struct SphereCase {
    const char* name;
    Vector3 origin;
    float radius;
    Vector3 direction;
    float maxDistance;
    QTI triggers;
    const char* expected;
    float distance;
    Vector3 point, normal;
};

TEST_F(Queries, SphereCastTable) {
    // For the wall edge the centre passes 0.3 beside the corner, so it stops sqrt(0.25 - 0.09) =
    // 0.4 before it, with normal (0.3, 0, -0.4) / 0.5. A sweep that starts in an overlap reports
    // distance 0, its own start as the point and the reversed direction as the normal.
    const SphereCase cases[] = {
        {"wall face", {0, 1, 0}, 0.5f, {0, 0, 1}, 100, QTI::Ignore, "Wall", 4, {0, 1, 4.5f}, {0, 0, -1}},
        {"trigger first", {0, 1, 0}, 0.5f, {0, 0, 1}, 100, QTI::Collide, "Trigger", 1, {0, 1, 1.5f}, {0, 0, -1}},
        {"wall edge", {2.3f, 1, 0}, 0.5f, {0, 0, 1}, 100, QTI::Ignore, "Wall", 4.5f - 0.4f, {2, 1, 4.5f}, {0.6f, 0, -0.8f}},
        {"starts overlapping", {0, 1, 4.8f}, 0.5f, {0, 0, 1}, 100, QTI::Ignore, "Wall", 0, {0, 1, 4.8f}, {0, 0, -1}},
        {"ball", {0, 1, 6.5f}, 0.5f, {0, 0, 1}, 100, QTI::Ignore, "Ball", 2, {0, 1, 9}, {0, 0, -1}},
        {"out of reach", {0, 1, 0}, 0.5f, {0, 0, 1}, 3.9f, QTI::Ignore, nullptr, 0, {}, {}},
        {"mesh", {1, 1, 15}, 0.5f, {0, 0, 1}, 100, QTI::Ignore, "Quad", 4.5f, {1, 1, 20}, {0, 0, -1}},
    };
    for (const SphereCase& c : cases) {
        RaycastHit hit;
        const bool got = Physics::SphereCast(c.origin, c.radius, c.direction, hit, c.maxDistance, kAll, c.triggers);
        ASSERT_EQ(got, c.expected != nullptr) << c.name;
        if (!got) continue;
        EXPECT_EQ(hit.GetCollider()->Name(), c.expected) << c.name;
        EXPECT_NEAR(hit.distance, c.distance, 2e-3f) << c.name;
        EXPECT_TRUE(Vector3::Approximately(hit.point, c.point, 2e-3f)) << c.name;
        EXPECT_TRUE(Vector3::Approximately(hit.normal, c.normal, 2e-3f)) << c.name;
    }
    // Every collider swept, the overlapped one at distance 0.
    std::vector<RaycastHit> all = Physics::SphereCastAll({0, 1, 4.8f}, 0.5f, {0, 0, 1}, 100, kAll, QTI::Ignore);
    // Unlike a ray, a sweep keeps the collider it starts in. The ground is not among the hits: it
    // lies 1 below the path and the radius is 0.5.
    ASSERT_EQ(all.size(), 3u);
    std::sort(all.begin(), all.end(), [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    EXPECT_EQ(all[0].GetCollider()->Name(), "Wall");
    EXPECT_EQ(all[0].distance, 0.f);
    EXPECT_EQ(all[1].GetCollider()->Name(), "Ball");
    // From 4.8 to the ball's near side at 9, less the radius: 9 - 0.5 - 4.8 = 3.7.
    EXPECT_NEAR(all[1].distance, 3.7f, 2e-3f);
    // Into a caller's vector: cleared first, the same hits.
    std::vector<RaycastHit> reused(5);
    EXPECT_EQ(Physics::SphereCastAll(Ray({0, 1, 4.8f}, {0, 0, 1}), 0.5f, reused, 100, kAll, QTI::Ignore), 3);
    EXPECT_EQ(reused.size(), 3u);
}

TEST_F(Queries, OverlapsAndLines) {
    // Sorted by name, as overlaps carry no distance; a collider returned twice would show up
    // twice.
    auto names = [](std::vector<Collider*> colliders) {
        std::vector<std::string> out;
        for (Collider* c : colliders) out.push_back(c->Name());
        std::sort(out.begin(), out.end());
        return out;
    };
    using Names = std::vector<std::string>;
    EXPECT_EQ(names(Physics::OverlapSphere({0, 1, 4}, 0.6f)), (Names{"Wall"}));
    // From z = 4 the wall is 0.5 away, the ground 1 and the trigger 1.5, so a radius of 0.6
    // reaches the first and 1.6 all three.
    EXPECT_EQ(names(Physics::OverlapSphere({0, 1, 4}, 1.6f)), (Names{"Ground", "Trigger", "Wall"}));
    EXPECT_EQ(names(Physics::OverlapSphere({0, 1, 4}, 1.6f, kNoWalls, QTI::Ignore)), (Names{"Ground"}));
    EXPECT_EQ(names(Physics::OverlapSphere({0, 1, 5}, 0.1f)), (Names{"Wall"}));  // inside counts
    // The centre is 0.2 behind the quad: overlaps count from the back too, where a ray finds
    // nothing.
    EXPECT_EQ(names(Physics::OverlapSphere({1, 1, 20.2f}, 0.3f)), (Names{"Quad"}));
    // The capsule's surface is at z = 0.5, so the gap is 0.2 here and 0.3 in the next check, on
    // either side of the radius.
    EXPECT_TRUE(Physics::CheckSphere({5, 1, 0.7f}, 0.25f));
    EXPECT_FALSE(Physics::CheckSphere({5, 1, 0.8f}, 0.25f));
    EXPECT_FALSE(Physics::CheckSphere({0, 1, 4}, 0.6f, kNoWalls));

    RaycastHit hit;
    EXPECT_TRUE(Physics::Linecast({0, 1, 0}, {0, 1, 4}, hit));
    EXPECT_EQ(hit.GetCollider()->Name(), "Trigger");
    EXPECT_FALSE(Physics::Linecast({0, 1, 0}, {0, 1, 4}, kAll, QTI::Ignore));
    // Ending exactly on the wall's face counts as a hit, as it does for a ray at its maximum
    // distance.
    EXPECT_TRUE(Physics::Linecast({0, 1, 0}, {0, 1, 4.5f}, kAll, QTI::Ignore));
}

TEST_F(Queries, MovedCollidersAreSeenAfterTheStepOrASync) {
    SceneObject& wall = *SceneObject::Find("Wall");
    wall.GetTransform().SetPosition({0, 1, 7});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 1, 0}, {0, 0, 1}, hit, 100, kAll, QTI::Ignore));
    EXPECT_NEAR(hit.distance, 4.5f, 1e-4f);  // the pose of the last step
    // Brings the moved transform into the world without a step; the near face is then at 7 - 0.5 =
    // 6.5.
    Physics::SyncTransforms();
    ASSERT_TRUE(Physics::Raycast({0, 1, 0}, {0, 0, 1}, hit, 100, kAll, QTI::Ignore));
    EXPECT_NEAR(hit.distance, 6.5f, 1e-4f);

    // A field written directly (not through the setter) is picked up by the next step.
    wall.GetComponent<BoxCollider>()->m_Size = {4, 2, 3};
    PhysicsSteps(1);
    ASSERT_TRUE(Physics::Raycast({0, 1, 0}, {0, 0, 1}, hit, 100, kAll, QTI::Ignore));
    // The new depth of 3 puts the near face at 7 - 1.5.
    EXPECT_NEAR(hit.distance, 5.5f, 1e-4f);

    // A disabled collider is out of every query; scale reaches the shape.
    wall.GetComponent<BoxCollider>()->SetEnabled(false);
    // The limit of 8 stops short of the ball at 9, so a miss can only mean that the wall is gone.
    EXPECT_FALSE(Physics::Raycast({0, 1, 0}, {0, 0, 1}, 8, kAll, QTI::Ignore));
    wall.GetComponent<BoxCollider>()->SetEnabled(true);
    wall.GetTransform().SetLocalScale({1, 1, 2});
    PhysicsSteps(1);
    ASSERT_TRUE(Physics::Raycast({0, 1, 0}, {0, 0, 1}, hit, 100, kAll, QTI::Ignore));
    // Scale 2 on a depth of 3 gives a half depth of 3, and 7 - 3 = 4. The extents below are half
    // sizes as well.
    EXPECT_NEAR(hit.distance, 4.f, 1e-4f);
    const Bounds bounds = wall.GetComponent<BoxCollider>()->Bounds();
    EXPECT_TRUE(Vector3::Approximately(bounds.extents, {2, 1, 3}, 1e-4f));
}

// A plain TEST, so no fixture sets up a runtime or scene: queries must return false or an empty
// list instead of failing.
TEST(PhysicsWithoutWorld, QueriesFindNothing) {
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}));
    EXPECT_TRUE(Physics::RaycastAll({0, 0, 0}, {0, 0, 1}).empty());
    EXPECT_TRUE(Physics::OverlapSphere({0, 0, 0}, 10).empty());
}

}  // namespace
