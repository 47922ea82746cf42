/*
 * Drives agents over a small test level frame by frame and checks where they end up, how fast they
 * move and what their paths report. A test normally builds the level, places an agent, sets a
 * destination and then steps the engine until a condition holds or a frame limit runs out. Path
 * queries are checked right after SetDestination, because the path is ready without a step, while
 * motion and replanning need frames. Further tests cover links, area masks, rebuilt meshes, and
 * game code that moves or stops the agent.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <utility>

#include "NavTestLevel.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "support/EngineFixture.h"

using namespace engine;
using navtest::Without;

namespace {

// This is an area index, not a mask: it has to be shifted into a bit before it is compared with
// hit.mask.
constexpr int kSpawn = NavMesh::kWalkOnlyWhenSpawnArea;

class NavMeshAgentTest : public test::EngineTest {
protected:
    // The position is set before the component is added, because callers expect the agent to be on
    // the mesh at that place at once, with no frame in between.
    NavMeshAgent& MakeAgent(Vector3 at, const char* name = "Agent") {
        SceneObject& object = SceneObject::Create(name);
        object.GetTransform().SetPosition(at);
        return object.AddComponent<NavMeshAgent>();
    }
    // Steps frames of 1/60 s until `done`; the number of frames, or -1 after maxFrames.
    int StepUntil(const std::function<bool()>& done, int maxFrames) {
        for (int frame = 1; frame <= maxFrames; ++frame) {
            // The step comes before the check, so the state at the time of the call is never
            // tested and the count starts at 1. A condition that always returns false turns this
            // into a way to watch a fixed number of frames.
            Step();
            if (done()) return frame;
        }
        return -1;
    }
    static bool Arrived(const NavMeshAgent& agent) {
        // Both parts are needed. An agent that has not set off yet also has no speed, and one
        // without braking can be close while still moving fast. With no path the distance is
        // infinite, so this is false.
        return agent.RemainingDistance() < 0.01f && agent.Velocity().Magnitude() < 1e-3f;
    }
};

TEST_F(NavMeshAgentTest, WalksToItsDestinationTheSameWayEveryRun) {
    // Returns plain values instead of the agent, because the agent does not outlive the runtime
    // that is reset between the two runs.
    auto run = [&] {
        navtest::MakeLevel();
        NavMeshAgent& agent = MakeAgent(navtest::kOnA);
        EXPECT_TRUE(agent.IsOnNavMesh());
        EXPECT_TRUE(agent.SetDestination(navtest::kOnB));
        EXPECT_TRUE(agent.HasPath());
        EXPECT_FALSE(agent.PathPending());
        EXPECT_EQ(agent.PathStatus(), NavMeshPathStatus::PathComplete);
        EXPECT_NEAR(agent.RemainingDistance(), agent.Path().Length(), 1e-4f);
        EXPECT_GT(agent.RemainingDistance(), 20.f);

        float widest = 0.f, fastest = 0.f;
        bool facedAlongCorridor = false;
        const int frames = StepUntil(
            [&] {
                const Vector3 p = agent.GetTransform().Position();
                // Sampling is limited to the corridor, since the agent may move further sideways
                // in the open areas at either end.
                if (p.x > 6.f && p.x < 14.f) {
                    widest = std::max(widest, std::abs(p.z));
                    // Each frame in this narrower stretch overwrites the flag, so the last one
                    // decides. The flag starts as false, so an agent that never comes through here
                    // fails the check.
                    if (p.x > 9.f && p.x < 11.f)
                        facedAlongCorridor = agent.GetTransform().Forward().x > 0.95f;
                }
                fastest = std::max(fastest, agent.Velocity().Magnitude());
                return Arrived(agent);
            },
            600);
        EXPECT_LE(widest, 0.45f);
        EXPECT_LE(fastest, agent.Speed() + 1e-4f);
        EXPECT_TRUE(facedAlongCorridor);
        return std::make_pair(frames, agent.GetTransform().Position());
    };
    const auto first = run();
    // A fresh runtime gives the second run none of the first one's objects, so a difference can
    // only come from the simulation itself.
    runtime.reset();
    runtime.emplace();
    const auto second = run();

    // About 21 m at 3.5 m/s with 8 m/s² both ways: a little over 6 s.
    EXPECT_GT(first.first, 330);
    // 21 / 3.5 = 6 s, plus 3.5 / 8 = 0.44 s lost to speeding up and slowing down, is about 386
    // frames. The lower bound also catches the -1 of a walk that never arrived.
    EXPECT_LT(first.first, 420);
    EXPECT_TRUE(Vector3::Approximately(first.second, navtest::kOnB, 0.02f));
    // Frame count and final position are compared exactly, because identical input must give an
    // identical simulation.
    EXPECT_EQ(first.first, second.first);
    EXPECT_EQ(first.second, second.second);
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

TEST_F(NavMeshAgentTest, StoppingDistanceAndBraking) {
    navtest::MakeLevel();
    NavMeshAgent& braking = MakeAgent({0.f, 0.f, -3.f}, "Braking");
    braking.SetStoppingDistance(2.f);
    NavMeshAgent& abrupt = MakeAgent({0.f, 0.f, -1.f}, "Abrupt");
    abrupt.SetAutoBraking(false);
    ASSERT_TRUE(braking.SetDestination({4.f, 0.f, -3.f}));
    ASSERT_TRUE(abrupt.SetDestination({4.f, 0.f, -1.f}));

    float abruptTopSpeedNearEnd = 0.f;
    StepUntil(
        [&] {
            // Slowing down at 8 m/s², an agent 0.3 m from its end could do at most sqrt(2 * 8 *
            // 0.3) = 2.2 m/s, so a speed above 3 in this window shows that it does not brake. At
            // 3.5 m/s a frame covers about 0.06 m, so the window holds several frames.
            if (abrupt.RemainingDistance() > 0.f && abrupt.RemainingDistance() < 0.3f)
                abruptTopSpeedNearEnd = std::max(abruptTopSpeedNearEnd, abrupt.Velocity().Magnitude());
            return false;
        },
        240);
    // The remaining distance is measured to the destination, not to the stopping point: the agent
    // rests at x = 2 with 2 m still to go.
    EXPECT_NEAR(braking.RemainingDistance(), 2.f, 0.01f);
    EXPECT_NEAR(braking.GetTransform().Position().x, 2.f, 0.01f);
    EXPECT_LT(braking.Velocity().Magnitude(), 1e-3f);
    // Without braking it arrives at full speed and stops dead at the end.
    EXPECT_GT(abruptTopSpeedNearEnd, 3.f);
    EXPECT_TRUE(Vector3::Approximately(abrupt.GetTransform().Position(), {4.f, 0.f, -1.f}, 0.01f));
    EXPECT_EQ(abrupt.Velocity(), Vector3::Zero());
}

TEST_F(NavMeshAgentTest, StopResumeResetAndWarp) {
    navtest::MakeLevel();
    NavMeshAgent& agent = MakeAgent(navtest::kOnA);
    ASSERT_TRUE(agent.SetDestination(navtest::kOnB));
    StepFrames(60);
    agent.Stop();
    EXPECT_TRUE(agent.IsStopped());
    // Stopping is not instant. From 3.5 m/s at 8 m/s² it takes about 26 frames, so 60 are allowed
    // before the rest position is recorded and compared exactly.
    StepFrames(60);
    const Vector3 halted = agent.GetTransform().Position();
    StepFrames(30);
    EXPECT_EQ(agent.GetTransform().Position(), halted);
    EXPECT_EQ(agent.Velocity(), Vector3::Zero());
    EXPECT_TRUE(agent.HasPath());
    // Stop kept the path, so the walk goes on without a new SetDestination.
    agent.Resume();
    EXPECT_GT(StepUntil([&] { return Arrived(agent); }, 600), 0);

    ASSERT_TRUE(agent.SetDestination(navtest::kOnA));
    StepFrames(30);
    agent.ResetPath();
    EXPECT_FALSE(agent.HasPath());
    // Without a path the distance is infinity and not 0, so a test for a small remaining distance
    // does not mistake it for an arrival.
    EXPECT_EQ(agent.RemainingDistance(), Mathf::Infinity);
    EXPECT_TRUE(agent.Path().Corners().empty());
    StepFrames(60);  // brakes within half a second
    EXPECT_EQ(agent.Velocity(), Vector3::Zero());

    // The point 0.5 above the ground is snapped down to the mesh. The refused warp after it must
    // leave the agent where this one put it.
    EXPECT_TRUE(agent.Warp({40.f, 0.5f, 2.f}));
    EXPECT_TRUE(Vector3::Approximately(agent.GetTransform().Position(), {40.f, 0.f, 2.f}, 0.05f));
    EXPECT_FALSE(agent.Warp({100.f, 0.f, 100.f}));
    EXPECT_TRUE(Vector3::Approximately(agent.GetTransform().Position(), {40.f, 0.f, 2.f}, 0.05f));
}

TEST_F(NavMeshAgentTest, UpdatePositionOffLeavesTheObjectAlone) {
    navtest::MakeLevel();
    NavMeshAgent& agent = MakeAgent(navtest::kOnA);
    // The offset lifts the agent above the mesh, which is why NextPosition has y = 1 over ground
    // at 0.
    agent.m_BaseOffset = 1.f;
    agent.SetUpdatePosition(false);
    agent.SetUpdateRotation(false);
    ASSERT_TRUE(agent.SetDestination({0.f, 0.f, 0.f}));
    const Vector3 placed = agent.GetTransform().Position();
    StepFrames(30);
    EXPECT_EQ(agent.GetTransform().Position(), placed);
    EXPECT_EQ(agent.GetTransform().Rotation(), Quaternion::Identity());
    // The simulated agent keeps walking while the object stays put. The two are meant to drift
    // apart until position updates are switched on again.
    EXPECT_GT(agent.NextPosition().z, -3.f + 0.5f);
    EXPECT_NEAR(agent.NextPosition().y, 1.f, 1e-3f);

    agent.SetUpdatePosition(true);
    Step();
    EXPECT_TRUE(Vector3::Approximately(agent.GetTransform().Position(), agent.NextPosition(), 1e-5f));
}

TEST_F(NavMeshAgentTest, TakesTheObjectWhereOtherCodeMovedIt) {
    navtest::MakeLevel();
    NavMeshAgent& agent = MakeAgent(navtest::kOnA);
    ASSERT_TRUE(agent.SetDestination(navtest::kOnB));
    StepFrames(20);
    // The object is moved from outside between frames. On the next step the agent must adopt the
    // new place and measure its path from there, rather than pull the object back.
    agent.GetTransform().SetPosition({18.f, 0.f, 3.f});
    Step();
    EXPECT_TRUE(Vector3::Approximately(agent.NextPosition(), {18.f, 0.f, 3.f}, 0.1f));
    EXPECT_LT(agent.RemainingDistance(), 4.f);
    // About 3.6 m are left from the new place, which fits into 2 s. The original walk of over 20 m
    // would not.
    EXPECT_GT(StepUntil([&] { return Arrived(agent); }, 120), 0);
}

TEST_F(NavMeshAgentTest, WaitsAtALinkUntilGameCodeCompletesIt) {
    const navtest::Level level = navtest::MakeLevel();
    NavMeshAgent& agent = MakeAgent(navtest::kOnA);
    // With automatic crossing off, the agent stops at the start of the link and stays there until
    // CompleteOffMeshLink is called.
    agent.SetAutoTraverseOffMeshLink(false);
    ASSERT_TRUE(agent.SetDestination(navtest::kOnC));
    ASSERT_EQ(agent.PathStatus(), NavMeshPathStatus::PathComplete);
    // The link lies ahead on the path, but its data becomes valid only once the agent stands on
    // it.
    EXPECT_FALSE(agent.CurrentOffMeshLinkData().valid);

    ASSERT_GT(StepUntil([&] { return agent.IsOnOffMeshLink(); }, 300), 0);
    const OffMeshLinkData data = agent.CurrentOffMeshLinkData();
    ASSERT_TRUE(data.valid);
    EXPECT_TRUE(data.activated);
    EXPECT_TRUE(Vector3::Approximately(data.startPos, navtest::kLinkStart, 0.05f));
    EXPECT_TRUE(Vector3::Approximately(data.endPos, navtest::kLinkEnd, 0.05f));
    EXPECT_TRUE(data.owner == level.linkObject);
    EXPECT_TRUE(data.link == level.link);
    EXPECT_NE(data.owner->GetComponent<navtest::LinkMarker>(), nullptr);
    EXPECT_TRUE(Vector3::Approximately(agent.GetTransform().Position(), data.startPos, 0.1f))
        << agent.GetTransform().Position().x << "," << agent.GetTransform().Position().y << ","
        << agent.GetTransform().Position().z << " vs " << data.startPos.x << "," << data.startPos.y << ","
        << data.startPos.z;

    const Vector3 waiting = agent.GetTransform().Position();
    StepFrames(60);
    EXPECT_TRUE(agent.IsOnOffMeshLink());
    EXPECT_EQ(agent.GetTransform().Position(), waiting);
    EXPECT_EQ(agent.Velocity(), Vector3::Zero());

    // Game code carries it across by hand; the agent leaves the object alone meanwhile.
    const Vector3 halfway = Vector3::Lerp(data.startPos, data.endPos, 0.5f) + Vector3(0.f, 1.f, 0.f);
    agent.GetTransform().SetPosition(halfway);
    // A speed of 3 m/s would shift the object by 0.05 m in one frame. The exact comparison below
    // shows that neither this velocity nor the link moves it.
    agent.SetVelocity({-3.f, 0.f, 0.f});
    Step();
    EXPECT_TRUE(agent.IsOnOffMeshLink());
    EXPECT_EQ(agent.GetTransform().Position(), halfway);

    // Completing the link puts the object at the far end at once, from wherever game code left it
    // and without a step. The rest of the path is still there, so the agent walks on to its
    // destination.
    agent.CompleteOffMeshLink();
    EXPECT_FALSE(agent.IsOnOffMeshLink());
    EXPECT_TRUE(Vector3::Approximately(agent.GetTransform().Position(), data.endPos, 1e-4f));
    EXPECT_GT(StepUntil([&] { return Arrived(agent); }, 300), 0);
    EXPECT_TRUE(Vector3::Approximately(agent.GetTransform().Position(), navtest::kOnC, 0.02f));
}

TEST_F(NavMeshAgentTest, CrossesALinkByItself) {
    navtest::MakeLevel();
    NavMeshAgent& agent = MakeAgent(navtest::kOnA);
    ASSERT_TRUE(agent.SetDestination(navtest::kOnC));
    int linkFrames = 0;
    const int frames = StepUntil(
        [&] {
            if (agent.IsOnOffMeshLink()) ++linkFrames;
            return Arrived(agent);
        },
        600);
    ASSERT_GT(frames, 0);
    // 5.6 m at 3.5 m/s, 1/60 s a frame.
    EXPECT_NEAR(linkFrames, 96, 2);
    EXPECT_TRUE(Vector3::Approximately(agent.GetTransform().Position(), navtest::kOnC, 0.02f));
}

TEST_F(NavMeshAgentTest, ReplansWhenALinkOpens) {
    const navtest::Level level = navtest::MakeLevel();
    // The link is closed before the path is planned. SetDestination still succeeds for a place it
    // cannot reach, and the status reports the path as partial.
    level.link->SetActivated(false);
    NavMeshAgent& agent = MakeAgent(navtest::kOnA);
    ASSERT_TRUE(agent.SetDestination(navtest::kOnC));
    EXPECT_EQ(agent.PathStatus(), NavMeshPathStatus::PathPartial);
    StepFrames(240);
    // Waits at the gap's edge, as near to C as it gets.
    EXPECT_NEAR(agent.GetTransform().Position().x, -4.4f, 0.1f);
    EXPECT_EQ(agent.Velocity(), Vector3::Zero());

    level.link->SetActivated(true);
    // One step is enough to notice the opened link and plan again, though the agent was already at
    // rest and no destination was set anew.
    Step();
    EXPECT_EQ(agent.PathStatus(), NavMeshPathStatus::PathComplete);
    EXPECT_GT(StepUntil([&] { return Arrived(agent); }, 300), 0);
    EXPECT_TRUE(Vector3::Approximately(agent.GetTransform().Position(), navtest::kOnC, 0.02f));
}

TEST_F(NavMeshAgentTest, AreaMaskKeepsItOffTheBridge) {
    navtest::MakeLevel();
    NavMeshAgent& agent = MakeAgent(navtest::kOnB);
    // The mask is set before the destination, so the first plan already avoids the area and ends
    // at its edge near x = 25.
    agent.SetAreaMask(Without(kSpawn));
    ASSERT_TRUE(agent.SetDestination(navtest::kOnD));
    EXPECT_EQ(agent.PathStatus(), NavMeshPathStatus::PathPartial);
    StepFrames(300);
    EXPECT_NEAR(agent.GetTransform().Position().x, 25.f, 0.5f);

    // Given the area back, it plans again and goes on.
    agent.SetAreaMask(NavMesh::AllAreas);
    EXPECT_GT(StepUntil([&] { return Arrived(agent); }, 600), 0);
    EXPECT_TRUE(Vector3::Approximately(agent.GetTransform().Position(), navtest::kOnD, 0.02f));
}

TEST_F(NavMeshAgentTest, PointsAndAreasAlongThePath) {
    navtest::MakeLevel();
    NavMeshAgent& agent = MakeAgent(navtest::kOnB);
    ASSERT_TRUE(agent.SetDestination(navtest::kOnD));
    // No frame is stepped in this test, so the agent stays at its start and the distances below
    // are measured from there.
    const NavMeshPath& path = agent.Path();
    ASSERT_EQ(path.Status(), NavMeshPathStatus::PathComplete);
    EXPECT_TRUE(Vector3::Approximately(path.Corners().front(), navtest::kOnB, 0.01f));
    EXPECT_TRUE(Vector3::Approximately(path.Corners().back(), navtest::kOnD, 0.01f));

    EXPECT_TRUE(Vector3::Approximately(agent.PointAlongPath(0.f), navtest::kOnB, 0.01f));
    // The first stretch runs straight along x from 20, so 7 m along it is x = 27. Distances beyond
    // the end of the path give its last point.
    EXPECT_TRUE(Vector3::Approximately(agent.PointAlongPath(7.f), {27.f, 0.f, 0.f}, 0.01f));
    EXPECT_TRUE(Vector3::Approximately(agent.PointAlongPath(1000.f), navtest::kOnD, 0.01f));

    NavMeshHit hit;
    // False means the full distance was covered without being stopped, and the hit is still filled
    // in with the point reached.
    EXPECT_FALSE(agent.SamplePathPosition(NavMesh::AllAreas, 3.f, hit));
    EXPECT_TRUE(Vector3::Approximately(hit.position, {23.f, 0.f, 0.f}, 0.01f));
    EXPECT_FLOAT_EQ(hit.distance, 3.f);
    EXPECT_TRUE(agent.SamplePathPosition(Without(kSpawn), 100.f, hit));
    EXPECT_NEAR(hit.position.x, 25.f, 0.3f);
    // The mask names the area that stopped the search, as a single bit, and not the areas that
    // were allowed.
    EXPECT_EQ(hit.mask, 1 << kSpawn);
    // The end of the path also counts as being stopped: the result is true because the path is
    // shorter than 100 m, even with all areas allowed.
    EXPECT_TRUE(agent.SamplePathPosition(NavMesh::AllAreas, 100.f, hit));
    EXPECT_TRUE(Vector3::Approximately(hit.position, navtest::kOnD, 0.01f));
}

TEST_F(NavMeshAgentTest, FollowsARebuiltMesh) {
    navtest::MakeLevel();
    NavMeshAgent& agent = MakeAgent(navtest::kOnA);
    ASSERT_TRUE(agent.SetDestination(navtest::kOnB));
    StepFrames(60);
    // The mesh is replaced in the middle of the walk. The agent must find its place on the new one
    // and keep its destination without being told again.
    ASSERT_TRUE(NavMesh::BuildFromScene());
    EXPECT_GT(StepUntil([&] { return Arrived(agent); }, 600), 0);
    EXPECT_TRUE(Vector3::Approximately(agent.GetTransform().Position(), navtest::kOnB, 0.02f));
}

TEST_F(NavMeshAgentTest, OffTheMeshOrBeforeTheMesh) {
    // The level is set up without a mesh here, so the agent starts with nothing to stand on and
    // its first destination is refused.
    navtest::MakeLevel(false);
    NavMeshAgent& early = MakeAgent(navtest::kOnA, "Early");
    EXPECT_FALSE(early.IsOnNavMesh());
    EXPECT_FALSE(early.SetDestination(navtest::kOnB));
    NavMesh::BuildFromScene();
    // An agent created before the mesh is placed on it during a step, so a frame has to pass
    // before it accepts a destination.
    Step();
    EXPECT_TRUE(early.IsOnNavMesh());
    EXPECT_TRUE(early.SetDestination(navtest::kOnB));
    EXPECT_FALSE(early.SetDestination({100.f, 0.f, 100.f}));
    EXPECT_TRUE(early.HasPath());  // a refused destination leaves the path as it was

    NavMeshAgent& lost = MakeAgent({100.f, 0.f, 100.f}, "Lost");
    Step();
    EXPECT_FALSE(lost.IsOnNavMesh());
    EXPECT_FALSE(lost.SetDestination(navtest::kOnB));
    // An agent too far from the mesh is left where it is, not dragged to the nearest walkable
    // point.
    EXPECT_EQ(lost.GetTransform().Position(), Vector3(100.f, 0.f, 100.f));

    early.SetEnabled(false);
    // Disabling drops the path at once, without a step, and destinations are refused while it
    // lasts.
    EXPECT_FALSE(early.HasPath());
    EXPECT_FALSE(early.SetDestination(navtest::kOnB));
    // None of the refusals above counts as an error in the log; callers learn of them from the
    // return value.
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

}  // namespace
