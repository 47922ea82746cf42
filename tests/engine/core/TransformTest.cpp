/*
 * Checks the transform hierarchy: how a child's world pose follows from its parent, what SetParent
 * preserves, and how parenting affects sibling order, scenes and activation. The tests create a
 * few objects, link their transforms and compare the resulting poses with fixed numbers. Vectors
 * go through ExpectNear, because rotations are computed in floating point and rarely give exact
 * values.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class Transforms : public test::EngineTest {};

// The checks do not stop at the first failure, so all three axes are reported. Failures point to
// the lines in here; the calling line is not shown.
void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST_F(Transforms, WorldPoseFollowsTheParent) {
    Transform& parent = SceneObject::Create("P").GetTransform();
    Transform& child = SceneObject::Create("C").GetTransform();
    child.SetParent(&parent, false);
    child.SetLocalPosition({0, 0, 2});
    parent.SetPosition({1, 0, 0});
    parent.SetRotation(Quaternion::Euler(0, 90, 0));
    parent.SetLocalScale({2, 2, 2});

    // Scale, then rotation, then position: (0, 0, 2) becomes (0, 0, 4), turns into (4, 0, 0) and
    // moves by (1, 0, 0) to (5, 0, 0).
    ExpectNear(child.Position(), {5, 0, 0});  // forward of the parent is +X, scaled by 2
    ExpectNear(child.Forward(), {1, 0, 0});
    ExpectNear(child.InverseTransformPoint(child.Position()), {0, 0, 0});
    ExpectNear(parent.InverseTransformPoint({5, 0, 0}), {0, 0, 2});
    // A direction is only rotated and keeps its length of 1; a vector is scaled as well and gets
    // the length 2. Neither takes in the parent's position.
    ExpectNear(parent.TransformDirection({0, 0, 1}), {1, 0, 0});
    ExpectNear(parent.TransformVector({0, 0, 1}), {2, 0, 0});
    ExpectNear(child.LossyScale(), {2, 2, 2});

    child.SetPosition({1, 0, 4});
    // The way back: less the parent's position it is (0, 0, 4), turned back (-4, 0, 0), and
    // divided by the scale (-2, 0, 0).
    ExpectNear(child.LocalPosition(), {-2, 0, 0}, 1e-4f);
    // A later change of the parent moves the cached child too.
    parent.SetPosition({0, 0, 0});
    // The local position stays (-2, 0, 0); scaled and turned it gives (0, 0, 4), now with no
    // offset to add.
    ExpectNear(child.Position(), {0, 0, 4});
}

TEST_F(Transforms, SetParentKeepsWorldPoseOrLocalPose) {
    Transform& parent = SceneObject::Create("P").GetTransform();
    parent.SetPosition({10, 0, 0});
    parent.SetRotation(Quaternion::Euler(0, 0, 45));
    Transform& a = SceneObject::Create("A").GetTransform();
    a.SetPosition({1, 2, 3});
    a.SetParent(&parent, true);
    ExpectNear(a.Position(), {1, 2, 3});
    Transform& b = SceneObject::Create("B").GetTransform();
    b.SetPosition({1, 2, 3});
    b.SetParent(&parent, false);
    ExpectNear(b.LocalPosition(), {1, 2, 3});
    EXPECT_EQ(parent.ChildCount(), 2);
    EXPECT_EQ(b.GetSiblingIndex(), 1);
    b.SetAsFirstSibling();
    EXPECT_EQ(parent.GetChild(0), &b);
    EXPECT_EQ(parent.Find("A"), &a);
    // Without the second argument the world position is kept, so the default acts like the true
    // passed for A above.
    a.SetParent(nullptr);
    ExpectNear(a.Position(), {1, 2, 3});
    EXPECT_EQ(parent.ChildCount(), 1);
}

TEST_F(Transforms, CyclesAreRefusedAndParentsAcrossScenesMoveTheChild) {
    Transform& a = SceneObject::Create("A").GetTransform();
    Transform& b = SceneObject::Create("B").GetTransform();
    b.SetParent(&a);
    a.SetParent(&b);
    // The refused call leaves A a root object and only logs an error.
    EXPECT_EQ(a.Parent(), nullptr);
    EXPECT_TRUE(log.Contains("its own descendant"));

    Scene& other = SceneManager::CreateScene("Other");
    Transform& c = SceneObject::Create("C", &other).GetTransform();
    b.SetParent(&c);
    EXPECT_EQ(&b.Owner().GetScene(), &other);
    EXPECT_EQ(c.Find("B"), &b);
    // B left the active scene together with its new parent, and C was created in the other scene.
    EXPECT_EQ(SceneManager::ActiveScene().RootObjects().size(), 1u);  // A stays
}

TEST_F(Transforms, ActivationFollowsReparenting) {
    SceneObject& off = SceneObject::Create("Off");
    off.SetActive(false);
    SceneObject& o = SceneObject::Create("O");
    o.GetTransform().SetParent(&off.GetTransform());
    // The own flag of O was never cleared. The inactive parent alone switches it off, so detaching
    // it is enough to bring it back.
    EXPECT_FALSE(o.ActiveInHierarchy());
    o.GetTransform().SetParent(nullptr);
    EXPECT_TRUE(o.ActiveInHierarchy());
}

TEST_F(Transforms, SetActiveRecursivelySetsEveryOwnFlagBelow) {
    SceneObject& root = SceneObject::Create("Root");
    SceneObject& child = SceneObject::Create("Child");
    SceneObject& grandchild = SceneObject::Create("Grandchild");
    child.GetTransform().SetParent(&root.GetTransform());
    grandchild.GetTransform().SetParent(&child.GetTransform());
    grandchild.SetActive(false);
    root.SetActiveRecursively(true);
    // The call on the root also overrides the false that the grandchild was given by itself.
    EXPECT_TRUE(grandchild.ActiveSelf());
    EXPECT_TRUE(grandchild.ActiveInHierarchy());
    child.SetActiveRecursively(false);
    EXPECT_TRUE(root.ActiveSelf());
    EXPECT_FALSE(child.ActiveSelf());
    EXPECT_FALSE(grandchild.ActiveSelf());
}

TEST_F(Transforms, LookAtAndRotations) {
    Transform& t = SceneObject::Create("T").GetTransform();
    t.SetPosition({0, 0, 0});
    t.LookAt(Vector3{0, 0, -5});
    ExpectNear(t.Forward(), {0, 0, -1});
    t.SetRotation(Quaternion::Identity());
    t.Rotate({0, 90, 0});
    ExpectNear(t.Forward(), {1, 0, 0});
    // After the turn by 90 degrees its own Z axis is the world's +X, hence (1, 0, 0).
    t.Translate({0, 0, 1});  // in its own space
    ExpectNear(t.Position(), {1, 0, 0});
    t.RotateAround({0, 0, 0}, {0, 1, 0}, 90);
    // A turn by 90 degrees about Y takes +X to -Z, the same sense of rotation as in the first
    // test.
    ExpectNear(t.Position(), {0, 0, -1});
}

}  // namespace
