// A level loaded from a scene file (tests/data/nav/Scenes/NavLevel.json): the nav components'
// fields come from data, and the mesh is built when the scene has loaded.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/data/DataPath.h"
#include "engine/data/SceneLoader.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshData.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/nav/OffMeshLink.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// The data root is global, so the fixture saves it, points it at the navigation data, and puts it
// back afterwards for the tests that follow. The saved value is read in the initializer list,
// before SetRoot replaces it. An empty earlier root is not put back.
class NavSceneTest : public test::EngineTest {
protected:
    NavSceneTest() : m_previousRoot(DataPath::Root()) {
        DataPath::SetRoot(std::string(KORVANTH_TEST_DATA_DIR) + "/nav");
    }
    ~NavSceneTest() override {
        if (!m_previousRoot.empty()) DataPath::SetRoot(m_previousRoot);
    }

private:
    std::filesystem::path m_previousRoot;
};

TEST_F(NavSceneTest, LoadedLevelIsBuiltAndWalked) {
    ASSERT_TRUE(SceneLoader::LoadSceneNow("NavLevel"));
    // Checked before anything else, so that a field the loader rejects is reported as such and not
    // as a puzzling path failure later.
    ASSERT_EQ(log.ErrorCount(), 0) << log.Text();
    ASSERT_TRUE(NavMesh::HasData());
    EXPECT_EQ(NavMesh::Data()->LinkCount(), 1);

    const OffMeshLink* link = SceneObject::Find("Jump")->GetComponent<OffMeshLink>();
    ASSERT_NE(link, nullptr);
    // References to other objects come from the data as well: the start must be the transform of
    // the child "From" itself, not a copy at the same place.
    EXPECT_TRUE(link->m_Start == &SceneObject::Find("Jump/From")->GetTransform());
    EXPECT_FALSE(link->BiDirectional());
    EXPECT_EQ(link->Area(), NavMesh::kJumpArea);
    EXPECT_FLOAT_EQ(link->CostOverride(), 4.f);

    // The gate carves the floor's west end; the ledge is of area 3.
    const NavMeshObstacle* gate = SceneObject::Find("Gate")->GetComponent<NavMeshObstacle>();
    EXPECT_TRUE(gate->IsCarvingMesh());
    // The obstacle needs no Step after loading: the gate's hole is already there for the first
    // query.
    EXPECT_FALSE(NavMesh::IsReachable({-1.f, 0.f, 0.f}, {-5.f, 0.f, 0.f}));
    NavMeshHit hit;
    ASSERT_TRUE(NavMesh::SamplePosition({12.f, 0.f, 0.f}, hit, 0.5f, NavMesh::AllAreas));
    EXPECT_EQ(hit.mask, 1 << NavMesh::kWalkOnlyWhenSpawnArea);
    // The link is one-way.
    EXPECT_TRUE(NavMesh::IsReachable({-1.f, 0.f, 0.f}, {12.f, 0.f, 0.f}));
    EXPECT_FALSE(NavMesh::IsReachable({12.f, 0.f, 0.f}, {-1.f, 0.f, 0.f}));

    SceneObject& walker = *SceneObject::Find("Walker");
    NavMeshAgent& agent = *walker.GetComponent<NavMeshAgent>();
    EXPECT_FLOAT_EQ(agent.Speed(), 5.f);
    EXPECT_EQ(agent.ObstacleAvoidance(), ObstacleAvoidanceType::NoObstacleAvoidance);
    EXPECT_FALSE(agent.AutoTraverseOffMeshLink());
    ASSERT_TRUE(agent.SetDestination({12.f, 0.f, 0.f}));
    // One counter serves both loops: up to 300 frames to reach the link, and 600 in all, so a
    // stuck agent fails the test instead of hanging it.
    int frames = 0;
    while (!agent.IsOnOffMeshLink() && frames++ < 300) Step();
    ASSERT_TRUE(agent.IsOnOffMeshLink());
    EXPECT_TRUE(agent.CurrentOffMeshLinkData().owner == SceneObject::Find("Jump"));
    // With automatic crossing off, the agent stays on the link until it is told that the crossing
    // is done; without this call the next loop would run out of frames.
    agent.CompleteOffMeshLink();
    while (agent.RemainingDistance() > agent.StoppingDistance() + 0.01f && frames++ < 600) Step();
    // The agent halts its stopping distance short of the target, so what remains is 0.25 and not
    // 0.
    EXPECT_NEAR(agent.RemainingDistance(), 0.25f, 0.02f);
    // The object stands baseOffset above the mesh.
    EXPECT_NEAR(walker.GetTransform().Position().y, 1.f, 1e-3f);
    // Asked again at the end, since the walk and the link crossing may log errors of their own.
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

}  // namespace
