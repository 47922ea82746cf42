/*
 * Checks how a carving obstacle cuts the navigation mesh and how queries and agents react. Each
 * test builds the shared level, puts a box across the corridor that joins A to B, and then asks
 * whether B can still be reached from A. The obstacle's state is changed through its object, its
 * component, its carving flag or its position, and the mesh has to follow. The last two tests put
 * an agent on the mesh while the hole comes and goes, and step frames so that it can react.
 */
#include <gtest/gtest.h>

#include <functional>

#include "NavTestLevel.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshObstacle.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class NavMeshObstacleTest : public test::EngineTest {
protected:
    // A door-like box across the corridor, 1 m high, standing on its floor.
    NavMeshObstacle& MakeDoor(bool carving = true, bool active = true) {
        // The active state is set before the component is added, so with active false the obstacle
        // joins an object that is already inactive.
        SceneObject& object = SceneObject::Create("Door");
        object.SetActive(active);
        // Centred at y = 0.5, the 1 m high box spans y from 0 to 1; its 3 m depth covers z from
        // -1.5 to 1.5, more than the corridor's 2 m, so no gap is left at the sides.
        object.GetTransform().SetPosition({10.f, 0.5f, 0.f});
        auto& obstacle = object.AddComponent<NavMeshObstacle>();
        obstacle.m_Size = {0.5f, 1.f, 3.f};
        obstacle.SetCarving(carving);
        return obstacle;
    }
    static bool Through() { return NavMesh::IsReachable(navtest::kOnA, navtest::kOnB); }
};

TEST_F(NavMeshObstacleTest, CarvingBlocksAndUnblocks) {
    navtest::MakeLevel();
    NavMeshObstacle& door = MakeDoor();
    // No Step comes between: the first query after the door is made already sees the hole.
    EXPECT_FALSE(Through());
    EXPECT_TRUE(door.IsCarvingMesh());
    // The hole is the door's outline (x in [9.75, 10.25]) grown by the agent radius.
    EXPECT_TRUE(NavMesh::IsReachable(navtest::kOnA, {9.f, 0.f, 0.f}));
    EXPECT_TRUE(NavMesh::IsReachable(navtest::kOnB, {11.f, 0.f, 0.f}));
    NavMeshHit hit;
    EXPECT_TRUE(NavMesh::Raycast({8.f, 0.f, 0.f}, {12.f, 0.f, 0.f}, hit, NavMesh::AllAreas));
    // The ray stops at the door's near face less the agent radius: 10 - 0.25 - 0.4 = 9.35. The
    // partial path below ends at the same edge.
    EXPECT_NEAR(hit.position.x, 9.35f, 0.15f);
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath(navtest::kOnA, navtest::kOnB, NavMesh::AllAreas, path));
    EXPECT_EQ(path.Status(), NavMeshPathStatus::PathPartial);
    EXPECT_NEAR(path.Corners().back().x, 9.35f, 0.15f);

    struct Change {
        const char* what;
        std::function<void()> change;
        bool through;
    };
    const Change changes[] = {
        {"object inactive", [&] { door.Owner().SetActive(false); }, true},
        {"object active", [&] { door.Owner().SetActive(true); }, false},
        {"component disabled", [&] { door.SetEnabled(false); }, true},
        {"component enabled", [&] { door.SetEnabled(true); }, false},
        {"carving off", [&] { door.SetCarving(false); }, true},
        {"carving on", [&] { door.SetCarving(true); }, false},
        {"mesh rebuilt", [&] { NavMesh::BuildFromScene(); }, false},
    };
    // The changes run in order on one door, and each "off" is undone by the next "on", so the rows
    // can't be reordered freely. The last one rebuilds the whole mesh while the door carves, and
    // the new mesh must have the hole too.
    for (const Change& s : changes) {
        SCOPED_TRACE(s.what);
        s.change();
        EXPECT_EQ(Through(), s.through);
        EXPECT_EQ(door.IsCarvingMesh(), !s.through);
    }

    DestroyImmediate(door.Owner());
    EXPECT_TRUE(Through());
}

TEST_F(NavMeshObstacleTest, FollowsItsObjectWhenMoved) {
    navtest::MakeLevel();
    NavMeshObstacle& door = MakeDoor();
    EXPECT_FALSE(Through());
    door.GetTransform().SetPosition({30.f, 0.5f, 0.f});  // onto the bridge
    // A move is picked up by a frame step, unlike the switches in the test above, which are
    // checked without one.
    Step();
    EXPECT_TRUE(Through());
    EXPECT_FALSE(NavMesh::IsReachable(navtest::kOnB, navtest::kOnD));
    // Raised above head height, it blocks nothing.
    door.GetTransform().SetPosition({30.f, 3.f, 0.f});
    Step();
    // Centred at y = 3, the box has its underside at 2.5 m.
    EXPECT_TRUE(NavMesh::IsReachable(navtest::kOnB, navtest::kOnD));
}

TEST_F(NavMeshObstacleTest, AgentWaitsForTheDoorAndGoesOn) {
    navtest::MakeLevel();
    NavMeshObstacle& door = MakeDoor(true, false);
    SceneObject& walker = SceneObject::Create("Walker");
    walker.GetTransform().SetPosition(navtest::kOnA);
    auto& agent = walker.AddComponent<NavMeshAgent>();
    ASSERT_TRUE(agent.SetDestination(navtest::kOnB));
    // The walker sets off with a complete path, so the door closes on a path already in use.
    StepFrames(60);
    door.Owner().SetActive(true);
    Step();
    EXPECT_EQ(agent.PathStatus(), NavMeshPathStatus::PathPartial);
    StepFrames(240);
    // With the way shut, the agent walks to the end of its partial path, at the hole's edge, and
    // rests there with its destination kept: the door's opening alone must bring it on again.
    EXPECT_NEAR(walker.GetTransform().Position().x, 9.35f, 0.15f);
    EXPECT_EQ(agent.Velocity(), Vector3::Zero());

    door.Owner().SetActive(false);
    Step();
    EXPECT_EQ(agent.PathStatus(), NavMeshPathStatus::PathComplete);
    // The frame limit ends the loop if the agent never arrives; the position check below then
    // fails instead of the test hanging.
    for (int frame = 0; frame < 300 && agent.RemainingDistance() > 0.01f; ++frame) Step();
    EXPECT_TRUE(Vector3::Approximately(walker.GetTransform().Position(), navtest::kOnB, 0.02f));
}

// An agent standing beside the door is placed again each time the door's carving rebuilds the mesh
// under it, however often that happens where it stands: it can still be moved along the surface.
TEST_F(NavMeshObstacleTest, AStandingAgentIsPlacedAgainAtEachRebuildUnderIt) {
    navtest::MakeLevel();
    NavMeshObstacle& door = MakeDoor(true, false);
    SceneObject& walker = SceneObject::Create("Walker");
    // x = 9 is 0.35 m short of the hole's edge at 9.35, so this spot stays walkable whether the
    // door is active or not.
    const Vector3 start(9.f, 0.f, 0.f);
    walker.GetTransform().SetPosition(start);
    auto& agent = walker.AddComponent<NavMeshAgent>();
    StepFrames(5);
    for (bool active : {true, false, true, false}) {
        door.Owner().SetActive(active);
        StepFrames(2);
        ASSERT_TRUE(agent.IsOnNavMesh());
    }
    // Being on the mesh is not enough: the move shows that the agent's place on it can still be
    // used, taking it from x = 9 to x = 8.
    agent.Move({-1.f, 0.f, 0.f});
    EXPECT_TRUE(Vector3::Approximately(agent.NextPosition(), start + Vector3(-1.f, 0.f, 0.f), 0.01f));
}

}  // namespace
