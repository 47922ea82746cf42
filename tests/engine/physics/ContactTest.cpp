#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "PhysicsTestSupport.h"

using namespace engine;

namespace {

using Calls = std::vector<std::string>;

class Contacts : public test::PhysicsTest {};

// A kinematic ball carried through a trigger box by its Transform, then back in and disabled.
TEST_F(Contacts, TriggerEnterStayExitAndExitOnDisable) {
    BoxCollider& trigger = Box("Trigger", {0, 1, 0}, {2, 2, 2}, 0, true);
    auto& triggerLog = trigger.Owner().AddComponent<test::ContactLog>();
    SphereCollider& ball = Sphere("Mover", {-5, 1, 0}, 0.5f);
    ball.Owner().AddComponent<Rigidbody>().SetIsKinematic(true);
    auto& moverLog = ball.Owner().AddComponent<test::ContactLog>();

    int enteredAt = -1;
    for (int step = 0; step < 40; ++step) {
        ball.GetTransform().SetPosition({-5.f + 0.25f * static_cast<float>(step), 1, 0});
        PhysicsSteps(1);
        if (enteredAt < 0 && triggerLog.Count("TriggerEnter") == 1) enteredAt = step;
    }
    // The ball's edge reaches the box (x = -1) when its centre is at x = -1.5: step 14.
    EXPECT_EQ(enteredAt, 14);
    EXPECT_EQ(triggerLog.Folded(), (Calls{"TriggerEnter Mover", "TriggerStay Mover", "TriggerExit Mover"}));
    EXPECT_EQ(moverLog.Folded(), (Calls{"TriggerEnter Trigger", "TriggerStay Trigger", "TriggerExit Trigger"}));
    EXPECT_EQ(moverLog.Count("TriggerStay"), triggerLog.Count("TriggerStay"));
    EXPECT_GT(triggerLog.Count("TriggerStay"), 8);

    triggerLog.calls.clear();
    moverLog.calls.clear();
    ball.GetTransform().SetPosition({0, 1, 0});
    PhysicsSteps(2);
    EXPECT_EQ(triggerLog.Folded(), (Calls{"TriggerEnter Mover", "TriggerStay Mover"}));
    ball.SetEnabled(false);  // exits at once, on both sides
    EXPECT_EQ(triggerLog.calls.back(), "TriggerExit Mover");
    EXPECT_EQ(moverLog.calls.back(), "TriggerExit Trigger");
    PhysicsSteps(3);
    EXPECT_EQ(triggerLog.calls.back(), "TriggerExit Mover");
    EXPECT_EQ(triggerLog.Count("TriggerExit"), 1);

    // Destroying the trigger while the (re-enabled) ball is inside exits too.
    ball.SetEnabled(true);
    PhysicsSteps(1);
    EXPECT_EQ(moverLog.calls.back(), "TriggerEnter Trigger");
    DestroyImmediate(trigger.Owner());
    EXPECT_EQ(moverLog.calls.back(), "TriggerExit Trigger");
}

TEST_F(Contacts, TriggersNeedABodyOrAController) {
    auto& closetLog = Box("Closet", {0, 1, 10}, {2, 2, 2}, 0, true).Owner().AddComponent<test::ContactLog>();
    Sphere("Static", {0, 1, 10}, 0.5f);                    // static inside: nothing
    Sphere("StaticTrigger", {0.5f, 1, 10}, 0.5f, 0, true);  // two static triggers: nothing
    PhysicsSteps(3);
    EXPECT_TRUE(closetLog.calls.empty());

    auto& triggerLog = Box("Trigger", {0, 1, 0}, {2, 2, 2}, 0, true).Owner().AddComponent<test::ContactLog>();

    SceneObject& player = Object("Player", {-4, 1.08f, 0});
    auto& controller = player.AddComponent<CharacterController>();
    auto& playerLog = player.AddComponent<test::ContactLog>();
    Ground();
    for (int frame = 0; frame < 30; ++frame) {
        controller.Move({0.2f, -0.05f, 0});
        PhysicsSteps(1);
    }
    EXPECT_EQ(triggerLog.Folded().front(), "TriggerEnter Player");
    EXPECT_EQ(playerLog.Folded().front(), "TriggerEnter Trigger");
    EXPECT_EQ(triggerLog.Count("TriggerEnter"), 1);
    EXPECT_EQ(triggerLog.Count("TriggerExit"), 1);
    EXPECT_EQ(playerLog.Count("TriggerExit"), 1);
    // Static colliders never report collisions with the controller.
    EXPECT_EQ(playerLog.Count("CollisionEnter"), 0);
}

// A box dropped on the ground: enter with the impact speed, stay while resting, exit when lifted.
TEST_F(Contacts, CollisionEnterStayExitOfAFallingBody) {
    auto& groundLog = Ground().Owner().AddComponent<test::ContactLog>();
    BoxCollider& box = Box("Crate", {0, 3, 0}, {1, 1, 1});
    auto& body = box.Owner().AddComponent<Rigidbody>();
    auto& crateLog = box.Owner().AddComponent<test::ContactLog>();
    PhysicsSteps(60);
    EXPECT_EQ(crateLog.Folded(), (Calls{"CollisionEnter Ground", "CollisionStay Ground"}));
    EXPECT_EQ(groundLog.Folded(), (Calls{"CollisionEnter Crate", "CollisionStay Crate"}));
    ASSERT_EQ(crateLog.enters.size(), 1u);
    // Fallen 2.5 m: about 7 m/s. The crate sees the ground coming up at it, the ground the crate
    // coming down.
    const Collision& hit = crateLog.enters.front();
    EXPECT_NEAR(hit.relativeVelocity.y, 7.0f, 0.4f);
    EXPECT_NEAR(groundLog.enters.front().relativeVelocity.y, -7.0f, 0.4f);
    EXPECT_EQ(hit.GetRigidbody(), nullptr);
    EXPECT_EQ(groundLog.enters.front().GetRigidbody(), &body);
    ASSERT_FALSE(hit.contacts.empty());
    for (const ContactPoint& c : hit.contacts) {
        EXPECT_TRUE(Vector3::Approximately(c.normal, Vector3::Up(), 1e-3f));
        EXPECT_NEAR(c.point.y, 0.f, 0.08f);  // the impact step sinks in by up to v * dt
        EXPECT_LE(c.separation, 0.01f);
        EXPECT_EQ(c.thisCollider.Get(), &box);
    }
    EXPECT_TRUE(Vector3::Approximately(groundLog.enters.front().contacts.front().normal, Vector3::Down(), 1e-3f));
    EXPECT_NEAR(box.GetTransform().Position().y, 0.5f, 0.02f);

    box.GetTransform().SetPosition({0, 5, 0});
    PhysicsSteps(1);
    EXPECT_EQ(crateLog.calls.back(), "CollisionExit Ground");
    EXPECT_EQ(groundLog.calls.back(), "CollisionExit Crate");
    EXPECT_TRUE(crateLog.lastCollision.contacts.empty());

    // Landing again, then destroyed while resting: the ground hears the exit.
    PhysicsSteps(80);
    EXPECT_EQ(groundLog.Count("CollisionEnter"), 2);
    DestroyImmediate(box.Owner());
    EXPECT_EQ(groundLog.calls.back(), "CollisionExit Crate");
}

// A trigger on a child of a falling body rides with it: both the sensor's object and the body's
// object hear it touch the floor, and the body's own solid box is not a pair.
TEST_F(Contacts, ATriggerOnABodyMovesWithItAndReportsToBothObjects) {
    auto& groundLog = Ground().Owner().AddComponent<test::ContactLog>();
    BoxCollider& crate = Box("Crate", {0, 3, 0}, {1, 1, 1});
    crate.Owner().AddComponent<Rigidbody>();
    auto& crateLog = crate.Owner().AddComponent<test::ContactLog>();
    SceneObject& sensor = Object("Sensor", {0, 0, 0});
    sensor.GetTransform().SetParent(&crate.GetTransform(), false);
    sensor.GetTransform().SetLocalPosition({0, -0.5f, 0});
    sensor.AddComponent<SphereCollider>().SetRadius(0.3f);
    sensor.GetComponent<SphereCollider>()->SetIsTrigger(true);
    auto& sensorLog = sensor.AddComponent<test::ContactLog>();
    PhysicsSteps(60);
    EXPECT_EQ(sensorLog.Folded().front(), "TriggerEnter Ground");
    auto count = [](const test::ContactLog& l, const char* call) { return std::count(l.calls.begin(), l.calls.end(), call); };
    EXPECT_EQ(count(crateLog, "TriggerEnter Ground"), 1);
    EXPECT_EQ(count(crateLog, "CollisionEnter Ground"), 1);
    EXPECT_EQ(count(groundLog, "TriggerEnter Sensor"), 1);
    EXPECT_EQ(crateLog.Count("TriggerEnter"), 1);  // never with its own box
    EXPECT_NEAR(sensor.GetTransform().Position().y, 0.f, 0.03f);
    // Below the floor's top (a ray from inside the floor does not hit the floor): the sensor.
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0.f, -0.1f, -3}, {0, 0, 1}, hit, 10, Physics::kAllLayers, QueryTriggerInteraction::Collide));
    EXPECT_EQ(hit.GetCollider()->Name(), "Sensor");
    EXPECT_NEAR(hit.distance, 3.f - std::sqrt(0.09f - 0.01f), 0.03f);
}

TEST_F(Contacts, KinematicBodiesDoNotCollideWithStaticOnes) {
    auto& groundLog = Ground().Owner().AddComponent<test::ContactLog>();
    BoxCollider& box = Box("Platform", {0, 0.4f, 0}, {1, 1, 1});  // sunk into the ground
    box.Owner().AddComponent<Rigidbody>().SetIsKinematic(true);
    PhysicsSteps(5);
    EXPECT_TRUE(groundLog.calls.empty());
    EXPECT_NEAR(box.GetTransform().Position().y, 0.4f, 1e-5f);
    // Once dynamic it is pushed out and collides.
    box.Owner().GetComponent<Rigidbody>()->m_IsKinematic = false;
    PhysicsSteps(30);
    EXPECT_EQ(groundLog.Folded().front(), "CollisionEnter Platform");
    EXPECT_NEAR(box.GetTransform().Position().y, 0.5f, 0.03f);
}

TEST_F(Contacts, LayerMatrixIsReadEveryStep) {
    constexpr int kDebris = 9, kFloor = 10;
    ProjectSettings::Current().SetLayersCollide(kDebris, kFloor, false);
    Ground(kFloor);
    BoxCollider& box = Box("Debris", {0, 2, 0}, {1, 1, 1}, kDebris);
    box.Owner().AddComponent<Rigidbody>();
    auto& debrisLog = box.Owner().AddComponent<test::ContactLog>();
    PhysicsSteps(50);
    EXPECT_LT(box.GetTransform().Position().y, -0.5f);  // fell through
    EXPECT_TRUE(debrisLog.calls.empty());

    box.GetTransform().SetPosition({0, 2, 0});
    box.Owner().GetComponent<Rigidbody>()->SetVelocity(Vector3::Zero());
    ProjectSettings::Current().SetLayersCollide(kDebris, kFloor, true);
    PhysicsSteps(60);
    EXPECT_NEAR(box.GetTransform().Position().y, 0.5f, 0.03f);
    EXPECT_EQ(debrisLog.Folded().front(), "CollisionEnter Ground");

    // Turned off while resting: the contact ends and the body drops.
    ProjectSettings::Current().SetLayersCollide(kDebris, kFloor, false);
    box.Owner().GetComponent<Rigidbody>()->WakeUp();
    PhysicsSteps(20);
    EXPECT_EQ(debrisLog.calls.back(), "CollisionExit Ground");
    EXPECT_LT(box.GetTransform().Position().y, 0.f);

    // Triggers follow the matrix too.
    ProjectSettings::Current().SetLayersCollide(kDebris, kFloor, true);
    auto& zoneLog = Box("Zone", {10, 1, 0}, {2, 2, 2}, kFloor, true).Owner().AddComponent<test::ContactLog>();
    SphereCollider& ball = Sphere("Ball", {10, 1, 0}, 0.5f, kDebris);
    ball.Owner().AddComponent<Rigidbody>().SetIsKinematic(true);
    ProjectSettings::Current().SetLayersCollide(kDebris, kFloor, false);
    PhysicsSteps(2);
    EXPECT_TRUE(zoneLog.calls.empty());
    ProjectSettings::Current().SetLayersCollide(kDebris, kFloor, true);
    PhysicsSteps(1);
    EXPECT_EQ(zoneLog.calls, (Calls{"TriggerEnter Ball"}));
}

TEST_F(Contacts, IgnoreCollisionTurnsOnePairOff) {
    BoxCollider& ground = Ground();
    BoxCollider& box = Box("Crate", {0, 2, 0}, {1, 1, 1});
    auto& body = box.Owner().AddComponent<Rigidbody>();
    auto& crateLog = box.Owner().AddComponent<test::ContactLog>();
    Physics::IgnoreCollision(box, ground);
    EXPECT_TRUE(Physics::GetIgnoreCollision(ground, box));
    PhysicsSteps(50);
    EXPECT_LT(box.GetTransform().Position().y, -0.5f);
    EXPECT_TRUE(crateLog.calls.empty());

    Physics::IgnoreCollision(box, ground, false);
    EXPECT_FALSE(Physics::GetIgnoreCollision(box, ground));
    box.GetTransform().SetPosition({0, 2, 0});
    body.SetVelocity(Vector3::Zero());
    PhysicsSteps(60);
    EXPECT_NEAR(box.GetTransform().Position().y, 0.5f, 0.03f);
    EXPECT_EQ(crateLog.Folded().front(), "CollisionEnter Ground");

    // The setting goes with a collider that leaves the world.
    Physics::IgnoreCollision(box, ground);
    box.SetEnabled(false);
    box.SetEnabled(true);
    EXPECT_FALSE(Physics::GetIgnoreCollision(box, ground));
    // Not possible on a disabled collider: a warning, nothing else.
    box.SetEnabled(false);
    Physics::IgnoreCollision(box, ground);
    EXPECT_EQ(log.Count(LogLevel::Warning, "IgnoreCollision"), 1);
}

class Thrower : public Component {
public:
    void OnTriggerEnter(Collider&) override { throw std::runtime_error("trigger failed"); }
};

TEST_F(Contacts, AFailingHandlerIsLoggedAndTheOthersStillRun) {
    BoxCollider& trigger = Box("Zone", {0, 1, 0}, {2, 2, 2}, 0, true);
    trigger.Owner().AddComponent<Thrower>();
    auto& after = trigger.Owner().AddComponent<test::ContactLog>();
    SphereCollider& ball = Sphere("Ball", {0, 1, 0}, 0.5f);
    ball.Owner().AddComponent<Rigidbody>().SetIsKinematic(true);
    auto& ballLog = ball.Owner().AddComponent<test::ContactLog>();
    PhysicsSteps(1);
    EXPECT_EQ(log.Count(LogLevel::Error, "OnTriggerEnter of Zone"), 1) << log.Text();
    EXPECT_EQ(after.calls, (Calls{"TriggerEnter Ball"}));
    EXPECT_EQ(ballLog.calls, (Calls{"TriggerEnter Zone"}));
}

// A handler that destroys the other side: the rest of the step's calls skip the dead collider.
class Destroyer : public Component {
public:
    void OnCollisionEnter(const Collision& c) override {
        if (Collider* other = c.GetCollider()) DestroyImmediate(other->Owner());
    }
};

TEST_F(Contacts, DestroyingTheOtherSideInAHandler) {
    BoxCollider& ground = Ground();
    ground.Owner().AddComponent<Destroyer>();
    for (int i = 0; i < 3; ++i) {
        BoxCollider& box = Box("Crate" + std::to_string(i), {static_cast<float>(i) * 2.f, 0.6f, 0}, {1, 1, 1});
        box.Owner().AddComponent<Rigidbody>();
        box.Owner().AddComponent<test::ContactLog>();
    }
    PhysicsSteps(10);
    EXPECT_EQ(SceneObject::Find("Crate0"), nullptr);
    EXPECT_EQ(SceneObject::Find("Crate2"), nullptr);
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

}  // namespace
