#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <string>
#include <vector>

#include "PhysicsTestSupport.h"
#include "engine/physics/PhysicsWorld.h"

using namespace engine;

namespace {

// A controller 2 m tall, radius 0.5, skin 0.08, step offset 0.3, slope limit 45, standing at the
// origin of a flat floor; walks with SimpleMove at 3 m/s, one move per physics step.
class Controllers : public test::PhysicsTest {
protected:
    Controllers() {
        Ground();
        SceneObject& player = Object("Player", {0, 1.2f, 0});
        controller = &player.AddComponent<CharacterController>();
        hits = &player.AddComponent<test::ContactLog>();
    }

    void Walk(Vector3 velocity, int steps) {
        for (int i = 0; i < steps; ++i) {
            controller->SimpleMove(velocity);
            PhysicsSteps(1);
        }
    }
    Vector3 Feet() const { return controller->GetTransform().Position() - Vector3(0, 1, 0); }

    // A ramp rising along +x from (1.5, 0, 0) at `degrees`.
    void Ramp(float degrees) {
        const float r = degrees * Mathf::Deg2Rad;
        const Vector3 along(std::cos(r), std::sin(r), 0), normal(-std::sin(r), std::cos(r), 0);
        const Vector3 top = Vector3(1.5f, 0, 0) + along * 5.f;
        BoxCollider& ramp = Box("Ramp", top - normal * 0.5f, {10, 1, 4});
        ramp.GetTransform().SetRotation(Quaternion::Euler(0, 0, degrees));
        Physics::SyncTransforms();
    }

    CharacterController* controller = nullptr;
    test::ContactLog* hits = nullptr;
};

TEST_F(Controllers, StandsOnFlatGroundAtTheSkinWidth) {
    EXPECT_FALSE(controller->IsGrounded());
    Walk(Vector3::Zero(), 30);
    EXPECT_TRUE(controller->IsGrounded());
    EXPECT_EQ(controller->Flags(), CollisionFlags::Below);
    EXPECT_NEAR(Feet().y, 0.08f, 0.005f);
    EXPECT_NEAR(controller->Velocity().y, 0.f, 0.1f);
    EXPECT_TRUE(Vector3::Approximately(Vector3(Feet().x, 0, Feet().z), Vector3::Zero(), 1e-4f));
    // Every grounded move touches the floor from above.
    ASSERT_FALSE(hits->controllerHits.empty());
    const ControllerColliderHit& hit = hits->controllerHits.back();
    EXPECT_EQ(hit.GetCollider()->Name(), "Ground");
    EXPECT_EQ(hit.controller.Get(), controller);
    EXPECT_TRUE(Vector3::Approximately(hit.moveDirection, Vector3::Down(), 1e-5f));
    EXPECT_TRUE(Vector3::Approximately(hit.normal, Vector3::Up(), 1e-3f));
    EXPECT_NEAR(hit.point.y, 0.f, 0.01f);

    // Walking keeps it grounded and moves it at the asked speed.
    Walk({3, 0, 0}, 50);
    EXPECT_TRUE(controller->IsGrounded());
    EXPECT_NEAR(Feet().x, 3.f, 0.02f);
    EXPECT_NEAR(controller->Velocity().x, 3.f, 0.05f);
    EXPECT_NEAR(Feet().y, 0.08f, 0.005f);
}

struct StepCase {
    float height;
    bool climbs;
};

TEST_F(Controllers, ClimbsStepsUpToTheStepOffset) {
    const StepCase cases[] = {{0.1f, true}, {0.25f, true}, {0.4f, false}, {1.0f, false}};
    float z = 0;
    for (const StepCase& c : cases) {
        // A step whose face is at x = 1.5, one lane per case.
        Box("Step", {3.5f, c.height * 0.5f, z}, {4, c.height, 3});
        controller->GetTransform().SetPosition({0, 1.1f, z});
        Walk(Vector3::Zero(), 5);
        Walk({3, 0, 0}, 60);
        const std::string label = "step " + std::to_string(c.height);
        if (c.climbs) {
            EXPECT_GT(Feet().x, 2.5f) << label;
            EXPECT_NEAR(Feet().y, c.height + 0.08f, 0.01f) << label;
            EXPECT_TRUE(controller->IsGrounded()) << label;
        } else {
            // Against the face, or the edge for a step lower than the bottom sphere's centre.
            EXPECT_GT(Feet().x, 1.5f - 0.58f - 0.01f) << label;
            EXPECT_LT(Feet().x, 1.f) << label;
            EXPECT_NEAR(Feet().y, 0.08f, 0.01f) << label;
            EXPECT_TRUE(Any(controller->Flags() & CollisionFlags::Sides)) << label;
        }
        z += 5;
    }
}

TEST_F(Controllers, WalksUpSlopesWithinTheLimitOnly) {
    Ramp(30);
    Walk({3, 0, 0}, 100);
    EXPECT_GT(Feet().y, 2.f);
    EXPECT_TRUE(controller->IsGrounded());
    // Near 4 m along the ramp, the feet lie at its surface (plus the skin along the normal).
    const float along = Feet().x - 1.5f;
    EXPECT_NEAR(Feet().y, along * std::tan(30 * Mathf::Deg2Rad) + 0.08f / std::cos(30 * Mathf::Deg2Rad) +
                              0.5f * (1 / std::cos(30 * Mathf::Deg2Rad) - 1),
                0.03f);
}

TEST_F(Controllers, DoesNotClimbSlopesSteeperThanTheLimit) {
    Ramp(60);
    Walk({3, 0, 0}, 100);
    EXPECT_LT(Feet().y, 0.08f + 0.1f);
    EXPECT_LT(Feet().x, 1.5f);
    EXPECT_TRUE(Any(controller->Flags() & CollisionFlags::Sides));
    // A steeper limit lets it up.
    controller->SetSlopeLimit(70);
    Walk({3, 0, 0}, 60);
    EXPECT_GT(Feet().y, 1.f);
}

TEST_F(Controllers, SlidesAlongWallsAndReportsTheHits) {
    // A wall turned 45 degrees across the path: walking +x slides off towards +z.
    BoxCollider& wall = Box("Wall", {3, 1, 0}, {0.5f, 2, 10});
    wall.GetTransform().SetRotation(Quaternion::Euler(0, 45, 0));
    Physics::SyncTransforms();
    Walk(Vector3::Zero(), 5);
    hits->controllerHits.clear();
    Walk({3, 0, 0}, 100);
    EXPECT_GT(Feet().z, 1.5f);
    EXPECT_TRUE(Any(controller->Flags() & CollisionFlags::Sides));
    int wallHits = 0;
    for (const ControllerColliderHit& h : hits->controllerHits) {
        if (h.GetCollider() != &wall) continue;
        ++wallHits;
        EXPECT_TRUE(Vector3::Approximately(h.normal, Vector3(-0.70711f, 0, 0.70711f), 0.02f));
        EXPECT_NEAR(h.moveDirection.y, 0.f, 1e-5f);
        EXPECT_GE(h.moveLength, 0.f);
        EXPECT_LE(h.moveLength, 0.06f + 1e-4f);
    }
    EXPECT_GT(wallHits, 10);
    // Nothing was penetrated: the capsule's centre line keeps radius + skin from the wall plane.
    const Vector3 n(-0.70711f, 0, 0.70711f);
    const Vector3 face = wall.GetTransform().Position() + n * 0.25f;
    EXPECT_GE(Vector3::Dot(controller->GetTransform().Position() - face, n), 0.58f - 0.005f);
}

TEST_F(Controllers, LayersIgnoresAndOwnCollidersLetItThrough) {
    constexpr int kGhost = 9;
    Box("GhostWall", {2, 1, 0}, {0.5f, 2, 4}, kGhost);
    ProjectSettings::Current().SetLayersCollide(0, kGhost, false);
    BoxCollider& ignored = Box("IgnoredWall", {4, 1, 0}, {0.5f, 2, 4});
    Physics::IgnoreCollision(*controller, ignored);
    // A hit box on a child of the player, overlapping its capsule.
    SceneObject& child = Object("HitBox", {0, 0, 0});
    child.GetTransform().SetParent(&controller->GetTransform(), false);
    child.AddComponent<BoxCollider>().SetSize({1.2f, 1.2f, 1.2f});
    Walk(Vector3::Zero(), 5);
    Walk({3, 0, 0}, 60);
    EXPECT_NEAR(Feet().x, 3.6f, 0.05f);
    Box("Wall", {6, 1, 0}, {0.5f, 2, 4});
    Walk({3, 0, 0}, 60);
    EXPECT_NEAR(Feet().x, 5.75f - 0.58f, 0.01f);
}

TEST_F(Controllers, ItsCapsuleIsACollider) {
    Walk(Vector3::Zero(), 5);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({-5, 1, 0}, {1, 0, 0}, hit));
    EXPECT_EQ(hit.GetCollider(), controller);
    EXPECT_NEAR(hit.point.x, -0.5f, 1e-3f);
    EXPECT_EQ(Physics::OverlapSphere(controller->GetTransform().Position(), 0.1f).size(), 1u);
    const Bounds b = controller->Bounds();
    EXPECT_TRUE(Vector3::Approximately(b.extents, {0.5f, 1, 0.5f}, 1e-4f));

    // A dynamic crate dropped on the player's head collides with it and does not pass through.
    BoxCollider& crate = Box("Crate", controller->GetTransform().Position() + Vector3(0.2f, 2, 0), {0.6f, 0.6f, 0.6f});
    crate.Owner().AddComponent<Rigidbody>();
    auto& crateLog = crate.Owner().AddComponent<test::ContactLog>();
    float lowest = Mathf::Infinity;
    for (int i = 0; i < 25; ++i) {  // 0.7 m of fall take 19 steps
        PhysicsSteps(1);
        lowest = std::min(lowest, crate.GetTransform().Position().y);
    }
    ASSERT_FALSE(crateLog.calls.empty());
    EXPECT_EQ(crateLog.calls.front(), "CollisionEnter Player");
    EXPECT_GT(lowest, 2.f);

    controller->SetEnabled(false);
    EXPECT_EQ(controller->Move({1, 0, 0}), CollisionFlags::None);
    EXPECT_EQ(log.Count(LogLevel::Warning, "CharacterController::Move"), 1);
}

// Each move meets the colliders as they are now: one gone and another in its place (most likely
// at the same address), one put in its way or moved into the capsule between moves, and a world
// built again after the last one went.
TEST_F(Controllers, EachMoveMeetsTheCollidersAsTheyAreNow) {
    constexpr float kReach = 0.58f;  // metres from the capsule's axis to its skin's surface
    Walk(Vector3::Zero(), 30);
    ASSERT_TRUE(controller->IsGrounded());

    DestroyImmediate(*SceneObject::Find("Ground"));
    Box("Lower", {0, -1.5f, 0}, {40, 1, 40});
    Walk(Vector3::Zero(), 40);
    EXPECT_TRUE(controller->IsGrounded());
    EXPECT_NEAR(Feet().y, -1.f + 0.08f, 0.005f);
    ASSERT_FALSE(hits->controllerHits.empty());
    EXPECT_EQ(hits->controllerHits.back().GetCollider()->Name(), "Lower");

    Walk({3, 0, 0}, 5);
    const float face = Feet().x + 1.f;
    BoxCollider& wall = Box("Wall", {face + 0.5f, 0, 0}, {1, 4, 4});
    Walk({3, 0, 0}, 30);
    EXPECT_NEAR(Feet().x, face - kReach, 0.01f) << "stopped at the wall put in its way";
    wall.GetTransform().SetPosition(wall.GetTransform().Position() - Vector3(0.2f, 0, 0));
    Physics::SyncTransforms();
    Walk(Vector3::Zero(), 1);
    EXPECT_NEAR(Feet().x, face - 0.2f - kReach, 0.01f) << "pushed out of the wall moved into it";

    for (const char* name : {"Lower", "Wall", "Player"}) DestroyImmediate(*SceneObject::Find(name));
    EXPECT_EQ(PhysicsWorld::Current(), nullptr);
    Box("High", {0, 1.5f, 0}, {40, 1, 40});
    SceneObject& player = Object("Player", {0, 3.2f, 0});
    controller = &player.AddComponent<CharacterController>();
    hits = &player.AddComponent<test::ContactLog>();
    Walk({3, 0, 0}, 30);
    EXPECT_TRUE(controller->IsGrounded());
    EXPECT_NEAR(Feet().y, 2.08f, 0.005f);
    EXPECT_NEAR(Feet().x, 1.8f, 0.05f);
    ASSERT_FALSE(hits->controllerHits.empty());
    EXPECT_EQ(hits->controllerHits.back().GetCollider()->Name(), "High");
}

// A move first pushes its capsule (radius with the skin 0.58 m, inner half segment 0.5 m) out of
// what it overlaps: along the deepest overlap's normal, by its depth and 1 mm, until clear. Each
// case stands apart from the others, with its boxes given relative to the capsule's centre.
struct OverlapCase {
    const char* name;
    struct BoxAt {
        Vector3 offset, size;
        float yaw = 0.f;  // degrees
    } boxes[2];
    int count;
    Vector3 moved;    // expected push of the centre
    float tolerance;  // metres
};

class Overlaps : public test::PhysicsTest {};

TEST_F(Overlaps, PushOutAlongTheDeepestNormalUntilClear) {
    constexpr float kR = 0.58f, kH = 0.5f, kGap = 1e-3f;
    const Vector3 turned = Quaternion::Euler(0, 30, 0) * Vector3::Right();  // the turned wall's normal
    const OverlapCase cases[] = {
        // The floor's top 5 cm above the capsule's bottom.
        {"floor", {{{0, -(kH + kR) + 0.05f - 0.5f, 0}, {8, 1, 8}}}, 1, {0, 0.05f + kGap, 0}, 1e-5f},
        // A wall's face 10 cm inside the capsule's side.
        {"wall", {{{kR - 0.1f + 0.5f, 0, 0}, {1, 4, 4}}}, 1, {-(0.1f + kGap), 0, 0}, 1e-5f},
        // The same wall turned 30 degrees about the vertical: pushed along its face normal.
        {"turned wall", {{turned * (kR - 0.1f + 0.5f), {1, 4, 4}, 30.f}}, 1, -turned * (0.1f + kGap), 1e-5f},
        // Floor and wall: the deeper first, then the other.
        {"floor and wall",
         {{{0, -(kH + kR) + 0.05f - 0.5f, 0}, {8, 1, 8}}, {{kR - 0.1f + 0.5f, 0, 0}, {1, 4, 4}}},
         2,
         {-(0.1f + kGap), 0.05f + kGap, 0},
         1e-4f},
        // A box's vertical edge 10 cm inside the capsule, diagonally: the edge is Bullet's rounded one.
        {"edge",
         {{{(kR - 0.1f) / std::sqrt(2.f) + 0.5f, 0, (kR - 0.1f) / std::sqrt(2.f) + 0.5f}, {1, 4, 1}}},
         1,
         Vector3(-1, 0, -1).Normalized() * (0.1f + kGap),
         0.025f},
    };
    struct Placed {
        CharacterController* controller;
        Vector3 center;
    };
    std::vector<Placed> placed;
    for (size_t i = 0; i < std::size(cases); ++i) {
        const OverlapCase& c = cases[i];
        const Vector3 center(20.f * static_cast<float>(i), 5.f, 0.f);
        for (int b = 0; b < c.count; ++b) {
            BoxCollider& box = Box(std::string(c.name) + " box", center + c.boxes[b].offset, c.boxes[b].size);
            box.GetTransform().SetRotation(Quaternion::Euler(0, c.boxes[b].yaw, 0));
        }
        SceneObject& player = Object(std::string(c.name) + " player", center);
        placed.push_back({&player.AddComponent<CharacterController>(), center});
    }
    Physics::SyncTransforms();
    PhysicsWorld* world = PhysicsWorld::Current();
    ASSERT_NE(world, nullptr);
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        Vector3 center = placed[i].center;
        EXPECT_TRUE(world->Depenetrate(*placed[i].controller->PhysicsRecord(), center, kR, kH));
        EXPECT_TRUE(Vector3::Approximately(center - placed[i].center, cases[i].moved, cases[i].tolerance))
            << (center - placed[i].center).x << " " << (center - placed[i].center).y << " "
            << (center - placed[i].center).z;
        // Clear now: a second pass leaves it.
        const Vector3 settled = center;
        EXPECT_FALSE(world->Depenetrate(*placed[i].controller->PhysicsRecord(), center, kR, kH));
        EXPECT_EQ(center, settled);
    }
}

}  // namespace

namespace {

// A pass from the same place answers from what stands there now: the floor moved, resized, turned
// off and on again, and another controller stepping into the capsule all change the push, and the
// same scene gives the same push to the bit however often it is asked.
TEST_F(Overlaps, RepeatedPassesFollowWhatChangedAroundTheCapsule) {
    constexpr float kR = 0.58f, kH = 0.5f, kGap = 1e-3f;
    const Vector3 start(0.f, 5.f, 0.f);
    const float bottom = start.y - kH - kR;
    // The floor's top 5 cm above the capsule's bottom.
    BoxCollider& floor = Box("Floor", {0.f, bottom + 0.05f - 0.5f, 0.f}, {8, 1, 8});
    SceneObject& player = Object("Player", start);
    CharacterController& controller = player.AddComponent<CharacterController>();
    SceneObject& other = Object("Other", start + Vector3(10.f, 0.f, 0.f));
    other.AddComponent<CharacterController>();
    Physics::SyncTransforms();
    PhysicsWorld* world = PhysicsWorld::Current();
    ASSERT_NE(world, nullptr);

    struct Step {
        const char* name;
        void (*change)(BoxCollider& floor, SceneObject& other, float bottom);
        Vector3 push;
    };
    const Step steps[] = {
        {"as placed", [](BoxCollider&, SceneObject&, float) {}, {0.f, 0.05f + kGap, 0.f}},
        {"asked again", [](BoxCollider&, SceneObject&, float) {}, {0.f, 0.05f + kGap, 0.f}},
        {"floor 2 cm lower",
         [](BoxCollider& f, SceneObject&, float b) { f.GetTransform().SetPosition({0.f, b + 0.03f - 0.5f, 0.f}); },
         {0.f, 0.03f + kGap, 0.f}},
        {"floor 4 cm thicker", [](BoxCollider& f, SceneObject&, float) { f.SetSize({8, 1.08f, 8}); },
         {0.f, 0.07f + kGap, 0.f}},
        {"floor off", [](BoxCollider& f, SceneObject&, float) { f.SetEnabled(false); }, Vector3::Zero()},
        {"floor on", [](BoxCollider& f, SceneObject&, float) { f.SetEnabled(true); }, {0.f, 0.07f + kGap, 0.f}},
        {"floor away, another capsule 10 cm in from the side",
         [](BoxCollider& f, SceneObject& o, float) {
             f.SetEnabled(false);
             // The other controller's own capsule (radius 0.5, no skin) reaches 0.48 m into ours.
             o.GetTransform().SetPosition(Vector3(0.f, 5.f, 0.f) + Vector3(0.5f + kR - 0.1f, 0.f, 0.f));
         },
         {-(0.1f + kGap), 0.f, 0.f}},
    };
    Vector3 previous;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.change(floor, other, bottom);
        Physics::SyncTransforms();
        Vector3 center = start;
        const bool moved = world->Depenetrate(*controller.PhysicsRecord(), center, kR, kH);
        EXPECT_EQ(moved, step.push != Vector3::Zero());
        EXPECT_TRUE(Vector3::Approximately(center - start, step.push, 2e-5f))
            << (center - start).x << " " << (center - start).y << " " << (center - start).z;
        if (std::string(step.name) == "asked again") {
            EXPECT_EQ(center.x, previous.x);
            EXPECT_EQ(center.y, previous.y);
            EXPECT_EQ(center.z, previous.z);
        }
        previous = center;
    }
}

}  // namespace

namespace {

// A sweep from the same place meets what stands there now, as a pass does: the floor 1 m below the
// capsule, then moved, resized, turned off and on again, then a wall stepping into the way.
TEST_F(Overlaps, RepeatedSweepsFollowWhatChangedOnTheirWay) {
    constexpr float kR = 0.58f, kH = 0.5f;
    const Vector3 start(0.f, 5.f, 0.f);
    const float bottom = start.y - kH - kR;
    BoxCollider& floor = Box("Floor", {0.f, bottom - 1.f - 0.5f, 0.f}, {8, 1, 8});
    BoxCollider& wall = Box("Wall", {20.f, 0.f, 0.f}, {1, 20, 8});
    SceneObject& player = Object("Player", start);
    CharacterController& controller = player.AddComponent<CharacterController>();
    Physics::SyncTransforms();
    PhysicsWorld* world = PhysicsWorld::Current();
    ASSERT_NE(world, nullptr);

    struct Step {
        const char* name;
        void (*change)(BoxCollider& floor, BoxCollider& wall, float bottom);
        const char* met;  // null: nothing within the sweep
        float distance;   // metres to what it meets
    };
    const Step steps[] = {
        {"as placed", [](BoxCollider&, BoxCollider&, float) {}, "Floor", 1.f},
        {"asked again", [](BoxCollider&, BoxCollider&, float) {}, "Floor", 1.f},
        {"floor 30 cm higher",
         [](BoxCollider& f, BoxCollider&, float b) { f.GetTransform().SetPosition({0.f, b - 0.7f - 0.5f, 0.f}); },
         "Floor", 0.7f},
        {"floor 20 cm thicker", [](BoxCollider& f, BoxCollider&, float) { f.SetSize({8, 1.4f, 8}); }, "Floor", 0.5f},
        {"floor off", [](BoxCollider& f, BoxCollider&, float) { f.SetEnabled(false); }, nullptr, 0.f},
        {"floor on", [](BoxCollider& f, BoxCollider&, float) { f.SetEnabled(true); }, "Floor", 0.5f},
        {"a wall across the way 20 cm down",
         [](BoxCollider&, BoxCollider& w, float b) {
             w.GetTransform().SetPosition({0.f, b - 0.2f - 0.05f, 0.f});
             w.SetSize({8, 0.1f, 8});
         },
         "Wall", 0.2f},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.change(floor, wall, bottom);
        Physics::SyncTransforms();
        SweepHit hit;
        const bool met = world->SweepCapsule(*controller.PhysicsRecord(), start, kR, kH, Vector3::Down(), 1.5f, hit);
        ASSERT_EQ(met, step.met != nullptr);
        if (!met) continue;
        EXPECT_EQ(hit.collider->collider->Name(), step.met);
        EXPECT_NEAR(hit.distance, step.distance, 2e-3f);
        EXPECT_TRUE(Vector3::Approximately(hit.normal, Vector3::Up(), 1e-3f));
    }
}

}  // namespace

namespace {

// A controller's move reads the world as it is, whatever happened since its previous move: another
// controller walking or put into its way, a wall made there, or nothing (then it passes where it
// stood itself). And another controller's pass right after its move meets it where it now stands.
TEST_F(Controllers, EachMoveMeetsWhatChangedSinceTheLast) {
    SceneObject& otherObject = Object("Other", {0.f, 1.08f, 5.f});
    CharacterController& other = otherObject.AddComponent<CharacterController>();
    Physics::SyncTransforms();
    const Vector3 inTheWay(1.5f, 1.08f, 0.f);
    struct Case {
        const char* name;
        void (*change)(CharacterController& other, Vector3 inTheWay);
        float reachedX;  // where the second move ends, metres
    };
    const Case cases[] = {
        {"nothing", [](CharacterController&, Vector3) {}, 2.8f},
        {"the other walks into the way",
         [](CharacterController& o, Vector3 at) { o.Move(at - o.GetTransform().Position()); }, 1.5f - 1.08f},
        {"the other is put into the way",
         [](CharacterController& o, Vector3 at) {
             o.GetTransform().SetPosition(at);
             Physics::SyncTransforms();
         },
         1.5f - 1.08f},
        {"a wall is made in the way", [](CharacterController&, Vector3 at) { Box("Wall", at, {1, 4, 4}); },
         1.f - 0.58f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        controller->GetTransform().SetPosition({0.f, 1.08f, 0.f});
        other.GetTransform().SetPosition({0.f, 1.08f, 5.f});
        Physics::SyncTransforms();
        controller->Move({-0.2f, 0.f, 0.f});
        c.change(other, inTheWay);
        controller->Move({3.f, 0.f, 0.f});
        EXPECT_NEAR(controller->GetTransform().Position().x, c.reachedX, 0.01f);
        EXPECT_EQ(Any(controller->Flags() & CollisionFlags::Sides), c.reachedX < 2.f);
        if (SceneObject* wall = SceneObject::Find("Wall")) DestroyImmediate(*wall);
    }

    // The other controller, now overlapping where this one ended, is pushed out of it at once.
    controller->GetTransform().SetPosition({0.f, 1.08f, 0.f});
    other.GetTransform().SetPosition({0.f, 1.08f, 5.f});
    Physics::SyncTransforms();
    controller->Move({1.2f, 0.f, 0.f});
    PhysicsWorld* world = PhysicsWorld::Current();
    ASSERT_NE(world, nullptr);
    Vector3 center = controller->GetTransform().Position() + Vector3(0.5f, 0.f, 0.f);
    EXPECT_TRUE(world->Depenetrate(*other.PhysicsRecord(), center, 0.58f, 0.5f));
    EXPECT_GT(center.x - controller->GetTransform().Position().x, 1.07f);
}

}  // namespace
