#include <gtest/gtest.h>

#include "PhysicsTestSupport.h"

using namespace engine;

namespace {

// The step moves a static collider only when its Transform's world pose may have changed; these
// are the ways a pose changes without the collider's own Transform being set.
class StaticSync : public test::PhysicsTest {
protected:
    // Distance along +Z from (0, 1, 0) to the first collider, or -1 for none.
    static float Ahead() {
        RaycastHit hit;
        return Physics::Raycast({0, 1, 0}, {0, 0, 1}, hit, 100.f) ? hit.distance : -1.f;
    }
};

TEST_F(StaticSync, CollidersFollowTheirAncestorsAndEveryMoveBetweenSteps) {
    SceneObject& root = Object("Root", {0, 0, 0});
    SceneObject& arm = Object("Arm", {0, 0, 0});
    arm.GetTransform().SetParent(&root.GetTransform(), false);
    SceneObject& block = Object("Block", {0, 1, 10});
    block.GetTransform().SetParent(&arm.GetTransform(), true);
    block.AddComponent<BoxCollider>().SetSize({2, 2, 2});
    PhysicsSteps(3);
    EXPECT_NEAR(Ahead(), 9.f, 1e-4f);

    // The grandparent moves; the block's own Transform is never touched.
    root.GetTransform().SetPosition({0, 0, -4});
    PhysicsSteps(1);
    EXPECT_NEAR(Ahead(), 5.f, 1e-4f);
    PhysicsSteps(5);  // nothing moves: the pose holds
    EXPECT_NEAR(Ahead(), 5.f, 1e-4f);

    // Several moves between two steps, the child's first (its pose unread when the parent's come).
    block.GetTransform().SetLocalPosition({0, 1, 20});
    arm.GetTransform().SetLocalPosition({0, 0, -2});
    root.GetTransform().SetPosition({0, 0, 1});
    PhysicsSteps(1);
    EXPECT_NEAR(Ahead(), 18.f, 1e-4f);  // 20 - 2 + 1, less the half depth

    // Moved away and back between steps: still where it is.
    root.GetTransform().SetPosition({0, 0, 30});
    (void)block.GetTransform().Position();
    root.GetTransform().SetPosition({0, 0, 1});
    PhysicsSteps(1);
    EXPECT_NEAR(Ahead(), 18.f, 1e-4f);

    // A new parent, and Physics::SyncTransforms between steps.
    SceneObject& other = Object("Other", {0, 0, -10});
    block.GetTransform().SetParent(&other.GetTransform(), false);
    Physics::SyncTransforms();
    EXPECT_NEAR(Ahead(), 9.f, 1e-4f);  // 20 - 10, less the half depth
    other.GetTransform().SetPosition({0, 0, -15});
    Physics::SyncTransforms();
    EXPECT_NEAR(Ahead(), 4.f, 1e-4f);

    // Scale from above reaches the shape too.
    other.GetTransform().SetPosition({0, 0, 0});
    other.GetTransform().SetLocalScale({1, 1, 0.5f});
    PhysicsSteps(1);
    EXPECT_NEAR(Ahead(), 9.5f, 1e-4f);  // at z = 10, half a metre deep
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

}  // namespace
