/*
 * Checks rigid bodies and character joints by building a small scene, running a set number of 0.02
 * s steps and comparing the outcome with values worked out by hand. Forces, velocities and
 * settings are given to a body first, PhysicsSteps lets the simulation act on them, and the
 * results are read back from the Transform, the body or a raycast. Objects stay in the scene until
 * their test ends, so cases that share a test are placed apart to keep them from touching. Most
 * tolerances are tight enough to tell a wrong formula or a lost step from rounding.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "PhysicsTestSupport.h"
#include "engine/physics/CharacterJoint.h"

using namespace engine;

namespace {

class Bodies : public test::PhysicsTest {
protected:
    // Gives a unit box without gravity, so that any change in its velocity comes from what the
    // test applies. The default mass of 2 is the one the expected velocities in ForceCase are
    // worked out for.
    Rigidbody& FloatingBody(const std::string& name, Vector3 position, float mass = 2.f) {
        BoxCollider& box = Box(name, position, {1, 1, 1});
        auto& body = box.Owner().AddComponent<Rigidbody>();
        body.SetMass(mass);
        body.SetUseGravity(false);
        return body;
    }
};

TEST_F(Bodies, FallsComesToRestAndSleeps) {
    Ground();
    BoxCollider& box = Box("Crate", {0, 2, 0}, {1, 1, 1});
    auto& body = box.Owner().AddComponent<Rigidbody>();
    PhysicsSteps(1);
    EXPECT_LT(box.GetTransform().Position().y, 2.f);  // the Transform follows the body
    EXPECT_LT(body.Velocity().y, 0.f);
    // Stays at -1 while the body is awake. It ends the loop as soon as the body sleeps, and the
    // assertion below tells "never slept" from a real step number.
    int sleptAt = -1;
    for (int step = 1; step < 200 && sleptAt < 0; ++step) {
        PhysicsSteps(1);
        if (body.IsSleeping()) sleptAt = step;
    }
    ASSERT_GT(sleptAt, 0) << "still awake";
    EXPECT_LT(sleptAt, 100);  // within 2 s of the drop
    // The ground's top is at y = 0, so a unit box at rest has its centre half a metre above it.
    EXPECT_NEAR(box.GetTransform().Position().y, 0.5f, 0.02f);
    EXPECT_TRUE(Quaternion::Approximately(box.GetTransform().Rotation(), Quaternion::Identity(), 1.f));

    body.WakeUp();
    EXPECT_FALSE(body.IsSleeping());
    body.Sleep();
    EXPECT_TRUE(body.IsSleeping());
    // A body asleep on a floor that goes away wakes and falls.
    DestroyImmediate(*SceneObject::Find("Ground"));
    // Ten steps are 0.2 s. The crate was put to sleep at about 0.5 m and must lose some 0.2 m in
    // that time, so it has to wake almost at once.
    PhysicsSteps(10);
    EXPECT_LT(box.GetTransform().Position().y, 0.3f);
}

struct ForceCase {
    const char* name;
    ForceMode mode;
    Vector3 value;
    bool atPosition;
    Vector3 velocity;  // after one step, mass 2
    bool spins;
};

// The first four rows reach the same 1 m/s by different routes for a mass of 2: 100 × 0.02 / 2 for
// a force, 50 × 0.02 for an acceleration, 2 / 2 for an impulse, and 1 taken as it is for a
// velocity change. Only force and impulse divide by the mass, and only force and acceleration are
// scaled by the step.
TEST_F(Bodies, ForceModes) {
    const ForceCase cases[] = {
        {"force over a step", ForceMode::Force, {100, 0, 0}, false, {1, 0, 0}, false},
        {"acceleration over a step", ForceMode::Acceleration, {50, 0, 0}, false, {1, 0, 0}, false},
        {"impulse", ForceMode::Impulse, {2, 0, 0}, false, {1, 0, 0}, false},
        {"velocity change", ForceMode::VelocityChange, {1, 0, 0}, false, {1, 0, 0}, false},
        {"impulse off centre", ForceMode::Impulse, {2, 0, 0}, true, {1, 0, 0}, true},
    };
    float x = 0;
    for (const ForceCase& c : cases) {
        // Bodies of earlier cases are still there and drifting at 1 m/s, so each new one starts 5
        // m further along.
        Rigidbody& body = FloatingBody(c.name, {x += 5, 3, 0});
        if (c.atPosition) {
            // Pushing along X half a metre above the centre gives a torque of 0.5 × 2 about Z. The
            // linear velocity must still be the full 1 m/s, as if the push had gone through the
            // centre.
            body.AddForceAtPosition(c.value, body.GetTransform().Position() + Vector3(0, 0.5f, 0), c.mode);
        } else {
            body.AddForce(c.value, c.mode);
        }
        PhysicsSteps(1);
        EXPECT_TRUE(Vector3::Approximately(body.Velocity(), c.velocity, 1e-3f)) << c.name;
        EXPECT_EQ(body.AngularVelocity().SqrMagnitude() > 1e-4f, c.spins) << c.name;
    }
    // Torque: a velocity change spins at once; constraints freeze axes.
    Rigidbody& spinner = FloatingBody("Spinner", {0, 10, 0});
    // With drag left on, the spin could fall short of 2 by more than the tolerance within the one
    // step.
    spinner.SetAngularDrag(0);
    spinner.AddTorque({0, 2, 0}, ForceMode::VelocityChange);
    PhysicsSteps(1);
    EXPECT_NEAR(spinner.AngularVelocity().y, 2.f, 1e-3f);
    Rigidbody& rail = FloatingBody("Rail", {0, 20, 0});
    rail.SetConstraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation);
    // The push has a part along the free X axis and a part along the frozen Y axis. Only X may
    // survive, which shows that freezing one axis leaves the others alone.
    rail.AddForce({1, 1, 0}, ForceMode::VelocityChange);
    rail.AddTorque({0, 2, 0}, ForceMode::VelocityChange);
    PhysicsSteps(1);
    EXPECT_TRUE(Vector3::Approximately(rail.Velocity(), {1, 0, 0}, 1e-3f));
    EXPECT_TRUE(Vector3::Approximately(rail.AngularVelocity(), Vector3::Zero(), 1e-4f));
}

TEST_F(Bodies, DragSlowsAsOneOverOnePlusDragTimesStep) {
    Rigidbody& body = FloatingBody("Sled", {0, 3, 0});
    body.SetDrag(2.f);
    body.SetVelocity({10, 0, 0});
    PhysicsSteps(10);
    // Ten steps give 10 / 1.04^10, about 6.756. Smooth exponential decay would give about 6.703,
    // which the tolerance of 0.02 rejects, so this pins the per-step formula and not just the
    // slowing.
    EXPECT_NEAR(body.Velocity().x, 10.f / std::pow(1.f + 2.f * 0.02f, 10.f), 0.02f);
}

// A 0.1 m ball at 300 m/s (6 m per step) against a 0.2 m wall.
TEST_F(Bodies, ContinuousDetectionStopsFastBodies) {
    // The wall fills z from -0.1 to 0.1. In discrete mode the ball is at z = -5, then 1, then 7,
    // so no step ends with the two overlapping and it passes through.
    Box("Wall", {0, 1, 0}, {4, 4, 0.2f});
    const struct {
        CollisionDetectionMode mode;
        bool stopped;
    } cases[] = {{CollisionDetectionMode::Discrete, false}, {CollisionDetectionMode::Continuous, true}};
    float x = -1;
    for (const auto& c : cases) {
        SphereCollider& ball = Sphere("Bullet", {x += 1, 1, -5}, 0.1f);
        auto& body = ball.Owner().AddComponent<Rigidbody>();
        body.SetUseGravity(false);
        body.SetCollisionDetection(c.mode);
        body.SetVelocity({0, 0, 300});
        PhysicsSteps(3);
        EXPECT_EQ(ball.GetTransform().Position().z < 0.f, c.stopped) << static_cast<int>(c.mode);
    }
}

TEST_F(Bodies, TeleportKeepsVelocityAndMovePositionPushes) {
    Rigidbody& body = FloatingBody("Crate", {0, 3, 0});
    body.SetVelocity({1, 0, 0});
    PhysicsSteps(1);
    // Writing the Transform between steps moves the body at once without giving it speed. The next
    // step then adds the kept 1 m/s × 0.02 s, hence 10.02.
    body.GetTransform().SetPosition({10, 3, 0});
    PhysicsSteps(1);
    EXPECT_NEAR(body.GetTransform().Position().x, 10.02f, 1e-3f);
    EXPECT_NEAR(body.Velocity().x, 1.f, 1e-3f);

    // A kinematic paddle moved with MovePosition shoves the crate and is not moved back.
    BoxCollider& paddle = Box("Paddle", {8.5f, 3, 0}, {1, 2, 2});
    auto& kinematic = paddle.Owner().AddComponent<Rigidbody>();
    kinematic.SetIsKinematic(true);
    body.SetVelocity(Vector3::Zero());
    for (int i = 0; i < 20; ++i) {
        // The target is built from the Transform as the last step left it, so the 20 moves add up
        // to 2 m only if each step really carries the paddle to its target.
        kinematic.MovePosition(paddle.GetTransform().Position() + Vector3(0.1f, 0, 0));
        PhysicsSteps(1);
    }
    EXPECT_NEAR(paddle.GetTransform().Position().x, 10.5f, 1e-4f);
    EXPECT_NEAR(paddle.GetTransform().Position().y, 3.f, 1e-5f);
    // A kinematic body's velocity comes from its movement: 0.1 m in 0.02 s is 5 m/s.
    EXPECT_NEAR(kinematic.Velocity().x, 5.f, 0.05f);
    EXPECT_GT(body.GetTransform().Position().x, 11.f - 0.05f);
    EXPECT_GT(body.Velocity().x, 4.f);
}

TEST_F(Bodies, CentreOfMassFollowsTheColliders) {
    Ground();
    // A box whose pivot is its bottom face: it falls flat, not tipping round the pivot.
    SceneObject& crate = Object("Crate", {0, 1, 0});
    auto& box = crate.AddComponent<BoxCollider>();
    box.SetCenter({0, 0.5f, 0});
    auto& body = crate.AddComponent<Rigidbody>();
    // The centre of mass is the pivot plus the collider's offset, 1 + 0.5, while Position still
    // reports the pivot. Both are right before any step has run.
    EXPECT_TRUE(Vector3::Approximately(body.WorldCenterOfMass(), {0, 1.5f, 0}, 1e-4f));
    EXPECT_TRUE(Vector3::Approximately(body.Position(), {0, 1, 0}, 1e-4f));
    PhysicsSteps(100);
    EXPECT_NEAR(crate.GetTransform().Position().y, 0.f, 0.02f);
    EXPECT_TRUE(Quaternion::Approximately(crate.GetTransform().Rotation(), Quaternion::Identity(), 1.f));
    EXPECT_EQ(box.AttachedRigidbody(), &body);
    // Child colliders join their parent's body.
    SceneObject& handle = Object("Handle", {0, 0, 0});
    handle.GetTransform().SetParent(&crate.GetTransform(), false);
    handle.GetTransform().SetLocalPosition({0, 1.25f, 0});
    auto& grip = handle.AddComponent<SphereCollider>();
    grip.SetRadius(0.25f);
    EXPECT_EQ(grip.AttachedRigidbody(), &body);
    RaycastHit hit;
    PhysicsSteps(1);
    // The crate's top is at y = 1 and the grip covers 1 to 1.5 above it, so a ray from above meets
    // the grip first. The hit names the child's collider but the Transform of the object that
    // holds the body.
    ASSERT_TRUE(Physics::Raycast({0, 5, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.GetCollider(), &grip);
    EXPECT_EQ(hit.GetRigidbody(), &body);
    EXPECT_EQ(hit.GetTransform(), &crate.GetTransform());
    // Without its body the collider is static again.
    body.SetEnabled(false);
    EXPECT_EQ(box.AttachedRigidbody(), nullptr);
    ASSERT_TRUE(Physics::Raycast({0, 5, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.GetRigidbody(), nullptr);
}

TEST_F(Bodies, KinematicSwitchAndFieldsWrittenDirectly) {
    Ground();
    BoxCollider& box = Box("Crate", {0, 3, 0}, {1, 1, 1});
    auto& body = box.Owner().AddComponent<Rigidbody>();
    // Fields set without their setters must still take effect, so the step has to notice the
    // changed values itself.
    body.m_IsKinematic = true;
    PhysicsSteps(20);
    EXPECT_NEAR(box.GetTransform().Position().y, 3.f, 1e-5f);
    body.m_IsKinematic = false;
    body.m_UseGravity = false;
    PhysicsSteps(20);
    // Holding the height after the switch also shows that no falling speed was built up while the
    // body was kinematic.
    EXPECT_NEAR(box.GetTransform().Position().y, 3.f, 1e-4f);
    body.SetUseGravity(true);
    PhysicsSteps(30);
    EXPECT_LT(box.GetTransform().Position().y, 2.f);
}

// A 2 m rod hanging from one end on a ball joint to the world, its swing limited to a cone.
TEST_F(Bodies, CharacterJointHoldsAndLimits) {
    SceneObject& bob = Object("Bob", {1, 5, 0});
    bob.AddComponent<BoxCollider>().SetSize({2, 0.2f, 0.2f});
    auto& body = bob.AddComponent<Rigidbody>();
    auto& joint = bob.AddComponent<CharacterJoint>();
    joint.SetAnchor({-1, 0, 0});  // the pivot at the rod's end, (0, 5, 0)
    joint.SetSwingLimits(30, 30);
    EXPECT_TRUE(joint.IsConnected());
    float maxDrop = 0.f;
    for (int i = 0; i < 150; ++i) {
        PhysicsSteps(1);
        const Vector3 p = bob.GetTransform().Position();
        // The rod's middle is 1 m from the pivot at whatever angle it hangs, so this tests the
        // anchor separately from the swing limit.
        EXPECT_NEAR(Vector3::Distance(p, {0, 5, 0}), 1.f, 0.03f) << "step " << i;
        // The deepest point is kept because the rod may rebound from its limit, and its last
        // position alone would not show how far it went.
        maxDrop = std::max(maxDrop, 5.f - p.y);
    }
    // Horizontal at first, its middle may swing down by 30 degrees: sin(30) = 0.5 m below.
    EXPECT_GT(maxDrop, 0.3f);
    EXPECT_LT(maxDrop, 0.6f);

    // Connected to another body, the pair falls together.
    SceneObject& upper = Object("Upper", {10, 5, 0});
    upper.AddComponent<BoxCollider>().SetSize({0.2f, 1, 0.2f});
    auto& upperBody = upper.AddComponent<Rigidbody>();
    SceneObject& lower = Object("Lower", {10, 4, 0});
    lower.AddComponent<BoxCollider>().SetSize({0.2f, 1, 0.2f});
    lower.AddComponent<Rigidbody>();
    auto& knee = lower.AddComponent<CharacterJoint>();
    // The anchor is the top of the lower box, at y = 4.5, where it meets the bottom of the upper
    // one. The centres therefore start 1 m apart and must stay so.
    knee.SetAnchor({0, 0.5f, 0});
    knee.SetConnectedBody(&upperBody);
    PhysicsSteps(20);
    EXPECT_NEAR(Vector3::Distance(upper.GetTransform().Position(), lower.GetTransform().Position()), 1.f, 0.03f);
    EXPECT_LT(upper.GetTransform().Position().y, 4.5f);
    // The connected body gone: the joint waits, then holds to the world.
    DestroyImmediate(upper);
    EXPECT_FALSE(knee.IsConnected());
    // Joining to the world happens in a step, not in the destroy call, so the joint is unconnected
    // until this runs.
    PhysicsSteps(1);
    EXPECT_TRUE(knee.IsConnected());
    body.SetEnabled(false);
    EXPECT_FALSE(joint.IsConnected());
}

}  // namespace
