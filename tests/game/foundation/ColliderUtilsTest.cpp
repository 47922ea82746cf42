/*
 * Checks whether a world point lies inside a box, capsule or sphere collider. Each test builds an
 * object, sets up its collider and tries points just inside and just outside the surface; points
 * on the surface count as inside. Several tables go through both ColliderUtils and the
 * ColliderExtension form, which takes its arguments the other way round and must agree.
 */
#include <gtest/gtest.h>

#include "game/foundation/ColliderExtension.h"
#include "game/foundation/ColliderUtils.h"
#include "support/EngineFixture.h"

namespace game {
namespace {

class ColliderUtilsTest : public test::EngineTest {};

TEST_F(ColliderUtilsTest, BoxIncludesItsFaces) {
    SceneObject& object = SceneObject::Create("Crate");
    BoxCollider& box = object.AddComponent<BoxCollider>();
    // Half extents are 1, 2 and 3, so (-1, 2, 3) is a corner and counts as inside, while 1.001
    // along x is already out.
    box.SetSize({2, 4, 6});
    const std::pair<Vector3, bool> cases[] = {
        {{0, 0, 0}, true},      {{1, 0, 0}, true},       {{-1, 2, 3}, true},          {{1.001f, 0, 0}, false},
        {{0, 2.01f, 0}, false}, {{0, 0, -3.01f}, false}, {{0.9f, -1.9f, 2.9f}, true},
    };
    for (const auto& [p, inside] : cases) {
        EXPECT_EQ(ColliderUtils::PointInCollider(p, box), inside) << p.x << " " << p.y << " " << p.z;
        EXPECT_EQ(ColliderExtension::IsPointInside(box, p), inside);
    }
}

TEST_F(ColliderUtilsTest, BoxWorksInItsObjectsSpace) {
    SceneObject& object = SceneObject::Create("Crate");
    Transform& t = object.GetTransform();
    t.SetPosition({10, 0, 0});
    t.SetRotation(Quaternion::Euler(0, 90, 0));
    t.SetLocalScale({2, 2, 2});
    BoxCollider& box = object.AddComponent<BoxCollider>();
    box.SetCenter({0, 1, 0});
    // Before the transform the box spans x -0.5..0.5, y 0..2 and z -2..2. The table stays in these
    // units; TransformPoint adds the scale of 2, the quarter turn and the offset, which the
    // collider test has to undo.
    box.SetSize({1, 2, 4});
    // Local points (box centre + offset) taken to the world.
    const std::pair<Vector3, bool> local[] = {
        {{0, 1, 0}, true},     {{0.45f, 1.9f, 1.9f}, true}, {{0.55f, 1, 0}, false},
        {{0, 2.1f, 0}, false}, {{0, 1, -2.1f}, false},      {{-0.45f, 0.1f, -1.9f}, true},
    };
    for (const auto& [p, inside] : local)
        EXPECT_EQ(ColliderUtils::PointInCollider(t.TransformPoint(p), box), inside)
            << p.x << " " << p.y << " " << p.z;
    // The world point (10, 2, 0) is local (0, 1, 0): inside; (12, 2, 0) is local z = 1: inside
    // along the long axis; (10, 2, 2) is local x = -1: outside.
    EXPECT_TRUE(ColliderUtils::PointInCollider({10, 2, 0}, box));
    EXPECT_TRUE(ColliderUtils::PointInCollider({12, 2, 0}, box));
    EXPECT_FALSE(ColliderUtils::PointInCollider({10, 2, 2}, box));

    // Another transform may be given instead of the collider's own.
    SceneObject& origin = SceneObject::Create("AtOrigin");
    // With an unturned, unscaled transform at the origin the local ranges apply directly: (0.4,
    // 1.5, 1.5) is inside, while x = 10 is far beyond 0.5.
    EXPECT_TRUE(ColliderUtils::PointInCollider({0.4f, 1.5f, 1.5f}, box, origin.GetTransform()));
    EXPECT_FALSE(ColliderUtils::PointInCollider({10, 2, 0}, box, origin.GetTransform()));
}

TEST_F(ColliderUtilsTest, CapsuleAlongEachAxis) {
    // Radius 0.5, height 3 end to end: the straight part runs from -1 to 1 along the axis.
    struct Case {
        float along, across;
        bool inside;
    };
    // In the caps the distance to the end of the straight part decides. (1.3, 0.3) is sqrt(0.18) =
    // 0.42 from that end, within 0.5; (1.4, 0.4) is sqrt(0.32) = 0.57 away, outside.
    const Case cases[] = {
        {0, 0, true},      {1.5f, 0, true},    {1.51f, 0, false},   {-1.5f, 0, true},    {0, 0.5f, true},
        {0, 0.51f, false}, {1.3f, 0.3f, true}, {1.4f, 0.4f, false}, {-1.0f, 0.5f, true},
    };
    for (int direction = 0; direction < 3; ++direction) {
        SceneObject& object = SceneObject::Create("Pill");
        object.GetTransform().SetPosition({0, 5, 0});
        CapsuleCollider& capsule = object.AddComponent<CapsuleCollider>();
        capsule.SetRadius(0.5f);
        capsule.SetHeight(3.0f);
        capsule.SetDirection(direction);
        capsule.SetCenter({0, 0.5f, 0});
        const int acrossAxis = (direction + 1) % 3;
        for (const Case& c : cases) {
            Vector3 p(0, 5.5f, 0);
            p[direction] += c.along;
            p[acrossAxis] += c.across;
            EXPECT_EQ(ColliderUtils::PointInCollider(p, capsule), c.inside)
                << "direction " << direction << " along " << c.along << " across " << c.across;
            EXPECT_EQ(ColliderExtension::IsPointInside(capsule, p), c.inside);
        }
    }
}

TEST_F(ColliderUtilsTest, ShortCapsuleIsASphere) {
    SceneObject& object = SceneObject::Create("Ball");
    CapsuleCollider& capsule = object.AddComponent<CapsuleCollider>();
    capsule.SetRadius(1.0f);
    // The height is less than twice the radius, so the straight part comes to nothing and the
    // radius alone decides: the reach is 1, not 0.25. (0.7, 0, 0.7) is sqrt(0.98) = 0.99 away and
    // still inside.
    capsule.SetHeight(0.5f);
    EXPECT_TRUE(ColliderUtils::PointInCollider({0, 1, 0}, capsule));
    EXPECT_FALSE(ColliderUtils::PointInCollider({0, 1.01f, 0}, capsule));
    EXPECT_TRUE(ColliderUtils::PointInCollider({0.7f, 0, 0.7f}, capsule));
}

TEST_F(ColliderUtilsTest, SphereUsesItsLocalRadius) {
    SceneObject& object = SceneObject::Create("Orb");
    object.GetTransform().SetPosition({0, 0, 3});
    object.GetTransform().SetLocalScale({2, 2, 2});
    SphereCollider& sphere = object.AddComponent<SphereCollider>();
    sphere.SetRadius(0.5f);
    // The scale of 2 applies to centre and radius alike. (0.7, 2.7, 3) is 0.99 from the centre and
    // inside; the object's own position (0, 0, 3) is 2 away and outside.
    sphere.SetCenter({0, 1, 0});
    // Centre in the world: (0, 2, 3); radius in the world 1.
    const std::pair<Vector3, bool> cases[] = {
        {{0, 2, 3}, true},       {{0, 3, 3}, true},  {{0, 3.02f, 3}, false},
        {{0.7f, 2.7f, 3}, true}, {{0, 0, 3}, false},
    };
    for (const auto& [p, inside] : cases) {
        EXPECT_EQ(ColliderUtils::PointInCollider(p, sphere), inside) << p.x << " " << p.y << " " << p.z;
        EXPECT_EQ(ColliderExtension::IsPointInside(sphere, p), inside);
    }
}

}  // namespace
}  // namespace game
