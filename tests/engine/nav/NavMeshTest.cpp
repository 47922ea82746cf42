/*
 * Exercises the navigation mesh service from build to query. Most tests make the shared level of
 * boxes, build it, and then compare paths, rays, samples and edges with positions worked out from
 * the boxes' sizes and the agent radius. Area masks and costs, off-mesh links, bad input and an
 * empty service are covered too, with the fixture's log showing what was reported. The mesh and
 * the area costs are held by the service, not by a test's objects, so a change to geometry needs a
 * new build before queries see it. The final test compares the engine's own nearest-polygon search
 * with Detour's.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "NavTestLevel.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshBuilder.h"
#include "engine/nav/NavMeshData.h"
#include "engine/nav/NavMeshDataImpl.h"
#include "engine/nav/NavMeshSurfaceSource.h"
#include "engine/nav/OffMeshLink.h"
#include "support/EngineFixture.h"

using namespace engine;
using navtest::Without;

namespace {

class NavMeshTest : public test::EngineTest {};

constexpr int kJump = NavMesh::kJumpArea;
constexpr int kSpawn = NavMesh::kWalkOnlyWhenSpawnArea;

TEST_F(NavMeshTest, AreaNamesAndCosts) {
    EXPECT_EQ(NavMesh::GetAreaFromName("Walkable"), 0);
    EXPECT_EQ(NavMesh::GetAreaFromName("Not Walkable"), 1);
    EXPECT_EQ(NavMesh::GetAreaFromName("Jump"), 2);
    EXPECT_EQ(NavMesh::GetAreaFromName("WalkOnlyWhenSpawn"), 3);
    // An unknown name gives -1, not a usable area.
    EXPECT_EQ(NavMesh::GetAreaFromName("Lava"), -1);

    // Jump starts at cost 2; no test has to set it first.
    EXPECT_FLOAT_EQ(NavMesh::GetAreaCost(kJump), 2.f);
    NavMesh::SetAreaCost(kSpawn, 5.f);
    EXPECT_FLOAT_EQ(NavMesh::GetAreaCost(kSpawn), 5.f);
    // Costs have a floor of 1: the 0.5 is stored as 1 and a warning is logged, so the call still
    // takes effect.
    NavMesh::SetAreaCost(0, 0.5f);
    EXPECT_FLOAT_EQ(NavMesh::GetAreaCost(0), 1.f);
    EXPECT_EQ(log.Count(LogLevel::Warning, "raised to 1"), 1);
    // Areas are bits of an int mask, so 40 can't be one; the call is reported as an error.
    NavMesh::SetAreaCost(40, 3.f);
    EXPECT_EQ(log.Count(LogLevel::Error, "area 40"), 1);
}

TEST_F(NavMeshTest, BuildsTheLevelFromItsSources) {
    navtest::MakeLevel();
    ASSERT_TRUE(NavMesh::HasData());
    const NavMeshData& data = *NavMesh::Data();
    // The level has to span several tiles, so the queries in these tests also cross tile borders.
    EXPECT_GT(data.TileCount(), 1);
    EXPECT_GT(data.PolygonCount(), 10);
    EXPECT_EQ(data.LinkCount(), 1);
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
    EXPECT_EQ(log.Count(LogLevel::Warning), 0) << log.Text();
}

TEST_F(NavMeshTest, PathStatusFollowsReachabilityAndMasks) {
    navtest::MakeLevel();
    struct Case {
        const char* name;
        Vector3 from, to;
        int mask;
        bool found;
        NavMeshPathStatus status;
    };
    // CalculatePath returns false only in the rows where an end has no polygon within reach or in
    // the mask. A target that is on the mesh but cut off still returns true with a partial path,
    // so callers must look at the status as well.
    const Case cases[] = {
        {"A to B", navtest::kOnA, navtest::kOnB, NavMesh::AllAreas, true, NavMeshPathStatus::PathComplete},
        {"A to D over the bridge", navtest::kOnA, navtest::kOnD, NavMesh::AllAreas, true,
         NavMeshPathStatus::PathComplete},
        {"bridge excluded", navtest::kOnA, navtest::kOnD, Without(kSpawn), true,
         NavMeshPathStatus::PathPartial},
        {"A to C over the link", navtest::kOnA, navtest::kOnC, NavMesh::AllAreas, true,
         NavMeshPathStatus::PathComplete},
        {"link area excluded", navtest::kOnA, navtest::kOnC, Without(kJump), true,
         NavMeshPathStatus::PathPartial},
        {"target far from the mesh",
         navtest::kOnA,
         {100.f, 50.f, 100.f},
         NavMesh::AllAreas,
         false,
         NavMeshPathStatus::PathInvalid},
        {"start far from the mesh",
         {0.f, 30.f, 0.f},
         navtest::kOnB,
         NavMesh::AllAreas,
         false,
         NavMeshPathStatus::PathInvalid},
        {"start area excluded", navtest::kOnA, navtest::kOnB, Without(0), false,
         NavMeshPathStatus::PathInvalid},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NavMeshPath path;
        EXPECT_EQ(NavMesh::CalculatePath(c.from, c.to, c.mask, path), c.found);
        EXPECT_EQ(path.Status(), c.status);
        EXPECT_EQ(path.CornerCount() > 0, c.found);
        // IsReachable is stricter than CalculatePath: a partial path counts as not reachable.
        EXPECT_EQ(NavMesh::IsReachable(c.from, c.to, c.mask), c.status == NavMeshPathStatus::PathComplete);
    }

    // A partial path ends at the reachable point nearest the target: the far end of B.
    NavMeshPath partial;
    NavMesh::CalculatePath(navtest::kOnA, navtest::kOnD, Without(kSpawn), partial);
    // B spans x from 15 to 25, and without the bridge's area the path can get no nearer to D than
    // that far edge.
    EXPECT_NEAR(partial.Corners().back().x, 25.f, 0.5f);
}

TEST_F(NavMeshTest, CornersArePulledThroughTheCorridor) {
    navtest::MakeLevel();
    const Vector3 from{0.f, 0.f, -3.f}, to{20.f, 0.f, 3.f};
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath(from, to, NavMesh::AllAreas, path));
    ASSERT_EQ(path.Status(), NavMeshPathStatus::PathComplete);
    const std::vector<Vector3>& corners = path.Corners();
    // Four corners are the least that fit: the start, one at each mouth of the corridor, and the
    // end.
    ASSERT_GE(corners.size(), 4u);
    EXPECT_TRUE(Vector3::Approximately(corners.front(), from, 0.05f));
    EXPECT_TRUE(Vector3::Approximately(corners.back(), to, 0.05f));
    // Inner corners are at the corridor's mouths, on the edges of its walkable strip.
    for (size_t i = 1; i + 1 < corners.size(); ++i) {
        // The strip's edges are at |z| = 0.4 and the mouths at x = 5 and x = 15, which is 5 either
        // side of the corridor's middle at x = 10. The tolerances take up the mesh's coarseness.
        EXPECT_NEAR(std::abs(corners[i].z), 0.5f, 0.15f) << "corner " << i;
        EXPECT_NEAR(std::abs(corners[i].x - 10.f), 5.f, 0.8f) << "corner " << i;
    }
    EXPECT_GT(path.Length(), Vector3::Distance(from, to));
    // The straight distance is sqrt(20 * 20 + 6 * 6), about 20.9 m. Bending through the corridor
    // adds roughly half a metre, so a path that hugs the inner corners stays under the extra
    // metre, while one through the middles of polygons may not.
    EXPECT_LT(path.Length(), Vector3::Distance(from, to) + 1.f);

    // In the open, a path is a straight line.
    NavMeshPath straight;
    ASSERT_TRUE(NavMesh::CalculatePath({-2.f, 0.f, -2.f}, {3.f, 0.f, -4.f}, NavMesh::AllAreas, straight));
    EXPECT_EQ(straight.CornerCount(), 2);
}

TEST_F(NavMeshTest, RaycastStopsAtTheWall) {
    navtest::MakeLevel();
    NavMeshHit hit;
    // The wall's face is at z = 2.25; the walkable surface ends an agent radius before it.
    EXPECT_TRUE(NavMesh::Raycast({0.f, 0.f, 0.f}, {0.f, 0.f, 4.f}, hit, NavMesh::AllAreas));
    EXPECT_TRUE(hit.hit);
    EXPECT_NEAR(hit.position.z, 1.85f, 0.15f);
    // The ray starts at the origin and runs along z, so its distance equals the z it stops at. The
    // normal points back towards the start.
    EXPECT_NEAR(hit.distance, 1.85f, 0.15f);
    EXPECT_TRUE(Vector3::Approximately(hit.normal, {0.f, 0.f, -1.f}, 0.05f));
    EXPECT_EQ(hit.mask, 1 << NavMesh::kWalkableArea);

    // A ray that meets no edge returns false, and the hit then holds the ray's end point.
    EXPECT_FALSE(NavMesh::Raycast({-2.f, 0.f, -2.f}, {2.f, 0.f, -2.f}, hit, NavMesh::AllAreas));
    EXPECT_FALSE(hit.hit);
    EXPECT_TRUE(Vector3::Approximately(hit.position, {2.f, 0.f, -2.f}, 0.05f));

    // The bridge is a wall for a mask without its area.
    EXPECT_TRUE(NavMesh::Raycast({20.f, 0.f, 0.f}, {30.f, 0.f, 0.f}, hit, Without(kSpawn)));
    EXPECT_NEAR(hit.position.x, 25.f, 0.3f);
    // The same ray passes once the bridge's area is in the mask, so it was the mask and not the
    // geometry that stopped it.
    EXPECT_FALSE(NavMesh::Raycast({20.f, 0.f, 0.f}, {30.f, 0.f, 0.f}, hit, NavMesh::AllAreas));
}

TEST_F(NavMeshTest, SamplePositionAndClosestEdge) {
    navtest::MakeLevel();
    NavMeshHit hit;
    ASSERT_TRUE(NavMesh::SamplePosition({1.f, 0.8f, 1.f}, hit, 1.f, NavMesh::AllAreas));
    EXPECT_TRUE(Vector3::Approximately(hit.position, {1.f, 0.f, 1.f}, 0.05f));
    // The distance is measured to the point asked for, here 0.8 m above the floor, and so has to
    // fit in the 1 m limit.
    EXPECT_NEAR(hit.distance, 0.8f, 0.05f);

    // Inside the wall: the mesh is 0.65 m away on either side.
    EXPECT_FALSE(NavMesh::SamplePosition({0.f, 0.f, 2.5f}, hit, 0.3f, NavMesh::AllAreas));
    // The wall spans z from 2.25 to 2.75; with the radius of 0.4 the mesh resumes at 1.85 and
    // 3.15, both 0.65 from 2.5. A limit of 0.3 therefore finds nothing and 1 finds either side,
    // which is why only the absolute offset is checked.
    ASSERT_TRUE(NavMesh::SamplePosition({0.f, 0.f, 2.5f}, hit, 1.f, NavMesh::AllAreas));
    EXPECT_NEAR(std::abs(hit.position.z - 2.5f), 0.65f, 0.1f);

    EXPECT_FALSE(NavMesh::SamplePosition({30.f, 0.f, 0.f}, hit, 0.5f, Without(kSpawn)));
    ASSERT_TRUE(NavMesh::SamplePosition({30.f, 0.f, 0.f}, hit, 0.5f, NavMesh::AllAreas));
    // The mask holds the area as a bit, not as its index: area 3 gives 8.
    EXPECT_EQ(hit.mask, 1 << kSpawn);

    ASSERT_TRUE(NavMesh::FindClosestEdge({0.f, 0.f, 0.5f}, hit, NavMesh::AllAreas));
    // The wall's margin at z = 1.85 is the nearest edge: 1.85 - 0.5 = 1.35. A's outer edges are
    // more than 4 m away.
    EXPECT_NEAR(hit.distance, 1.35f, 0.15f);
    EXPECT_NEAR(hit.position.z, 1.85f, 0.15f);
    EXPECT_TRUE(Vector3::Approximately(hit.normal, {0.f, 0.f, -1.f}, 0.05f));
}

TEST_F(NavMeshTest, OffMeshLinkIsUsedOnlyWhileActivated) {
    navtest::Level level = navtest::MakeLevel();
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath(navtest::kOnA, navtest::kOnC, NavMesh::AllAreas, path));
    ASSERT_EQ(path.Status(), NavMeshPathStatus::PathComplete);
    // The link shows as its two ends.
    bool crossesGap = false;
    // The two ends must follow each other directly in the corner list; finding both somewhere in
    // the path would not show that the gap was crossed in one go.
    for (size_t i = 1; i < path.Corners().size(); ++i) {
        const Vector3 a = path.Corners()[i - 1], b = path.Corners()[i];
        if (Vector3::Approximately(a, navtest::kLinkStart, 0.05f) &&
            Vector3::Approximately(b, navtest::kLinkEnd, 0.05f))
            crossesGap = true;
    }
    EXPECT_TRUE(crossesGap);

    // The version tells holders of a path that the mesh's state has changed, so switching a link
    // must change it even though no polygon is rebuilt.
    const unsigned before = NavMesh::StateVersion();
    level.link->SetActivated(false);
    EXPECT_NE(NavMesh::StateVersion(), before);
    EXPECT_FALSE(NavMesh::IsReachable(navtest::kOnA, navtest::kOnC));
    level.link->SetActivated(true);
    EXPECT_TRUE(NavMesh::IsReachable(navtest::kOnA, navtest::kOnC));
    // Bidirectional by default.
    EXPECT_TRUE(NavMesh::IsReachable(navtest::kOnC, navtest::kOnA));

    // A disabled component or an inactive object switches the link off too.
    level.link->SetEnabled(false);
    EXPECT_FALSE(NavMesh::IsReachable(navtest::kOnA, navtest::kOnC));
    level.link->SetEnabled(true);
    level.linkObject->SetActive(false);
    EXPECT_FALSE(NavMesh::IsReachable(navtest::kOnA, navtest::kOnC));
    level.linkObject->SetActive(true);
    EXPECT_TRUE(NavMesh::IsReachable(navtest::kOnA, navtest::kOnC));

    // Built switched off, switched on at run time.
    level.link->m_Activated = false;
    // The flag was written to the field, not through SetActivated, so it is this build that takes
    // it in. The link must still be in the mesh, switched off, or the later SetActivated would
    // have nothing to switch on.
    NavMesh::BuildFromScene();
    EXPECT_FALSE(NavMesh::IsReachable(navtest::kOnA, navtest::kOnC));
    level.link->SetActivated(true);
    EXPECT_TRUE(NavMesh::IsReachable(navtest::kOnA, navtest::kOnC));
}

TEST_F(NavMeshTest, OneWayLinkAndCostOverride) {
    // The level is left unbuilt so that the link's direction is set before the first build reads
    // it.
    navtest::Level level = navtest::MakeLevel(false);
    level.link->m_BiDirectional = false;
    NavMesh::BuildFromScene();
    EXPECT_TRUE(NavMesh::IsReachable(navtest::kOnA, navtest::kOnC));
    EXPECT_FALSE(NavMesh::IsReachable(navtest::kOnC, navtest::kOnA));

    // A second, walkable way from A to C: a long detour around the gap.
    navtest::AddBox("DetourNorth", {-7.f, -0.5f, 8.f}, {18.f, 1.f, 2.f});
    // Together the boxes lead from A's north edge (z = 5) by the east piece to z = 7, along the
    // north piece to x = -15, and down the west piece to C's edge at z = 3.
    navtest::AddBox("DetourWest", {-14.f, -0.5f, 5.5f}, {2.f, 1.f, 5.f});
    navtest::AddBox("DetourEast", {-3.f, -0.5f, 6.f}, {2.f, 1.f, 2.f});
    NavMesh::BuildFromScene();
    // The link's far end is a corner of the path only if the path goes over the link. Both routes
    // are complete, so the status alone can't tell them apart.
    auto usesLink = [] {
        NavMeshPath path;
        NavMesh::CalculatePath(navtest::kOnA, navtest::kOnC, NavMesh::AllAreas, path);
        EXPECT_EQ(path.Status(), NavMeshPathStatus::PathComplete);
        for (const Vector3& c : path.Corners())
            if (Vector3::Approximately(c, navtest::kLinkEnd, 0.05f)) return true;
        return false;
    };
    // The link is 5.6 m long, so at Jump's cost of 2 it counts as about 11 m, still cheaper than
    // the detour, which is over 20 m.
    EXPECT_TRUE(usesLink());
    level.link->SetCostOverride(100.f);  // 5 m of link now cost 500 m of walking
    EXPECT_FALSE(usesLink());
    // A negative override hands the link back to its area's cost. That has to happen before
    // SetAreaCost below, or the override would hide the new cost.
    level.link->SetCostOverride(-1.f);
    EXPECT_TRUE(usesLink());
    NavMesh::SetAreaCost(kJump, 100.f);
    EXPECT_FALSE(usesLink());
}

TEST_F(NavMeshTest, BadSourcesAreReportedAndLeftOut) {
    navtest::MakeLevel(false);
    SceneObject& broken = SceneObject::Create("Broken");
    auto& source = broken.AddComponent<NavMeshSurfaceSource>();
    source.m_Shape = NavMeshSurfaceSource::Shape::Mesh;
    source.m_Vertices = {{0, 5, 0}, {1, 5, 0}, {0, 5, 1}};
    // Index 7 points past the three vertices, so the source can't be used. The loose link below
    // has neither a start nor an end.
    source.m_Indices = {0, 2, 7};
    SceneObject& loose = SceneObject::Create("LooseLink");
    loose.AddComponent<OffMeshLink>();

    // Bad input does not fail the build: each culprit is reported once by its object's name, and
    // the rest of the level still becomes a mesh.
    EXPECT_TRUE(NavMesh::BuildFromScene());
    EXPECT_EQ(log.Count(LogLevel::Error, "Broken"), 1) << log.Text();
    EXPECT_EQ(log.Count(LogLevel::Error, "LooseLink"), 1) << log.Text();
    EXPECT_TRUE(NavMesh::IsReachable(navtest::kOnA, navtest::kOnB));
}

TEST_F(NavMeshTest, TrianglesFromAMeshSource) {
    // A 4 x 4 floor at y = 1 as two triangles, clockwise seen from above, on a moved object.
    SceneObject& floor = SceneObject::Create("Floor");
    // The vertices are around the object's own origin, so the floor must turn up at x = 10, y = 1,
    // moved by the transform.
    floor.GetTransform().SetPosition({10.f, 1.f, 0.f});
    auto& source = floor.AddComponent<NavMeshSurfaceSource>();
    source.m_Shape = NavMeshSurfaceSource::Shape::Mesh;
    source.m_Vertices = {{-2, 0, -2}, {-2, 0, 2}, {2, 0, 2}, {2, 0, -2}};
    source.m_Indices = {0, 1, 2, 0, 2, 3};
    ASSERT_TRUE(NavMesh::BuildFromScene());
    NavMeshHit hit;
    ASSERT_TRUE(NavMesh::SamplePosition({10.f, 1.5f, 0.f}, hit, 1.f, NavMesh::AllAreas));
    EXPECT_NEAR(hit.position.y, 1.f, 0.1f);
    EXPECT_TRUE(NavMesh::IsReachable({8.5f, 1.f, -1.f}, {11.5f, 1.f, 1.f}));

    // Turned over, the same triangles face down and give no floor.
    std::swap(source.m_Indices[1], source.m_Indices[2]);
    // Swapping two indices reverses a triangle's winding: 0, 1, 2 becomes 0, 2, 1. Both triangles
    // need it, or one half of the floor would remain.
    std::swap(source.m_Indices[4], source.m_Indices[5]);
    EXPECT_FALSE(NavMesh::BuildFromScene());
    // Either no data at all or data without polygons is accepted here.
    EXPECT_FALSE(NavMesh::HasData() && NavMesh::Data()->PolygonCount() > 0);
}

TEST_F(NavMeshTest, BuilderWithoutScene) {
    NavMeshBuilder builder;
    builder.AddBox(Matrix4x4::Identity(), {0.f, -0.5f, 0.f}, {8.f, 1.f, 8.f}, 0, "floor");
    // One vertex and two indices don't make a triangle. The call logs an error under the given
    // name and leaves the builder usable, as the build below shows.
    builder.AddTriangles({{0, 0, 0}}, {0, 0}, 0, "short");
    EXPECT_EQ(log.Count(LogLevel::Error, "short"), 1);
    ASSERT_TRUE(NavMesh::Build(builder));
    EXPECT_TRUE(NavMesh::IsReachable({-3.f, 0.f, -3.f}, {3.f, 0.f, 3.f}));

    NavMeshBuildSettings bad;
    bad.maxSlope = 95.f;
    // Bad settings give a null result and an error naming the setting, rather than a mesh built
    // with adjusted values.
    EXPECT_EQ(NavMeshBuilder(bad).Build(), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error, "maxSlope"), 1);

    NavMesh::Clear();
    EXPECT_FALSE(NavMesh::HasData());
    NavMeshPath path;
    EXPECT_FALSE(NavMesh::CalculatePath({0, 0, 0}, {1, 0, 1}, NavMesh::AllAreas, path));
    NavMeshHit hit;
    // With no mesh a ray counts as blocked and returns true, while paths and samples fail with
    // false. A caller that takes true for a real edge must check for data first.
    EXPECT_TRUE(NavMesh::Raycast({0, 0, 0}, {1, 0, 1}, hit, NavMesh::AllAreas));
    EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 0}, hit, 5.f, NavMesh::AllAreas));
}

TEST_F(NavMeshTest, ServiceForgetsItsStateWithTheRuntime) {
    navtest::MakeLevel();
    NavMesh::SetAreaCost(kJump, 7.f);
    ASSERT_TRUE(NavMesh::HasData());
    // The runtime's end must clear the mesh and costs, or one test's level would leak into the
    // next. The new runtime starts with no mesh and Jump back at 2, and can be built in again.
    runtime.reset();
    EXPECT_FALSE(NavMesh::HasData());
    runtime.emplace();
    EXPECT_FALSE(NavMesh::HasData());
    EXPECT_FLOAT_EQ(NavMesh::GetAreaCost(kJump), 2.f);
    navtest::MakeLevel();
    EXPECT_TRUE(NavMesh::IsReachable(navtest::kOnA, navtest::kOnB));
}

}  // namespace

// The thin-column search an agent places itself with gives what Detour's box search gives, for
// points on, between, over, under and off the polygons (their corners and shared edges included),
// on two floors one above the other and with an area left out of the filter.
TEST_F(NavMeshTest, NearestPolygonMatchesTheBoxSearch) {
    // Built only after the deck is added. The deck's box spans y from 2.5 to 3.5, which leaves
    // enough headroom for A's floor to stay walkable beneath it.
    navtest::MakeLevel(false);
    navtest::AddBox("Deck", {0.f, 3.f, -2.f}, {6.f, 1.f, 6.f});  // top at 3.5, 2.5 m over A
    NavMesh::BuildFromScene();
    const NavMeshData::Impl* mesh = navinternal::Mesh();
    ASSERT_NE(mesh, nullptr);

    std::vector<Vector3> points;
    // The grid runs past the level on all sides (its boxes span x from -15 to 45 and z from -5 to
    // 5), so points that find nothing are compared too.
    for (float x = -16.f; x <= 46.f; x += 0.37f)
        for (float z = -6.f; z <= 6.f; z += 0.41f)
            for (float y : {-0.6f, -0.1f, 0.f, 0.25f, 1.4f, 3.3f, 3.5f, 3.9f, 6.f}) points.push_back({x, y, z});
    const dtNavMesh& nav = *mesh->mesh;
    for (int t = 0; t < nav.getMaxTiles(); ++t) {
        const dtMeshTile* tile = nav.getTile(t);
        // Detour keeps a fixed pool of tiles; a slot without a header holds no tile.
        if (tile == nullptr || tile->header == nullptr) continue;
        for (int v = 0; v < tile->header->vertCount; ++v) {
            // Vertices are packed as three floats each. A corner can belong to several polygons at
            // equal distance, so these points check that both searches settle ties the same way.
            const Vector3 corner = navinternal::ToVector(&tile->verts[v * 3]);
            points.push_back(corner);
            points.push_back(corner + Vector3(0.f, 0.3f, 0.f));
        }
    }

    int settled = 0;
    for (const int mask : {NavMesh::AllAreas, Without(kSpawn)}) {
        dtQueryFilter filter;
        navinternal::MakeFilter(mask, filter);
        for (const float* extents : {navinternal::kQueryExtents, navinternal::kDestinationExtents}) {
            for (const Vector3& point : points) {
                // Both results start from the same odd values, so a search that writes its point
                // when the other leaves it alone is caught even where no polygon is found.
                float p[3], expected[3] = {9.f, 9.f, 9.f}, got[3] = {9.f, 9.f, 9.f};
                navinternal::ToArray(point, p);
                dtPolyRef expectedRef = 0, gotRef = 0;
                mesh->query->findNearestPoly(p, extents, &filter, &expectedRef, expected);
                navinternal::FindNearestPoly(*mesh, filter, p, extents, &gotRef, got);
                ASSERT_EQ(gotRef, expectedRef) << point.x << ", " << point.y << ", " << point.z;
                // The comparison is exact, with no tolerance: the fast search has to return the
                // very same floats, not merely a point close by.
                for (int i = 0; i < 3; ++i) ASSERT_EQ(got[i], expected[i]) << point.x << ", " << point.y << ", " << point.z;
                settled += expectedRef != 0;
            }
        }
    }
    EXPECT_GT(settled, 1000);  // most points find a polygon: the comparison is not of empty answers
}
