#pragma once
// The navigation service: one navigation mesh at a time, built from the level's static geometry
// (NavMeshSurfaceSource components and OffMeshLink components, see BuildFromScene) or installed
// from a NavMeshBuilder, and the queries on it.
//
// Areas: indices 0..15 with the names "Walkable" (0), "Not Walkable" (1), "Jump" (2) and the game's
// "WalkOnlyWhenSpawn" (3). An area mask is a bit mask of area indices (AllAreas = -1: every area);
// bits 16..31 match nothing. Each area has a traversal cost per metre (SetAreaCost, >= 1).
//
// Query points snap to the mesh within 1 m horizontally and 2 m vertically. Paths hold at most 512
// polygons; a longer one ends early as a partial path.
//
// Life cycle: the service forgets its mesh and settings when the Runtime it first ran under goes
// (tests make a Runtime per test), and rebuilds from the loaded scenes after every scene load
// (single or additive) signalled by SceneManager::SceneLoaded. Game code may call BuildFromScene()
// itself after changing the sources by hand.

#include <memory>
#include <string_view>

#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"
#include "engine/nav/NavMeshBuilder.h"
#include "engine/nav/NavMeshPath.h"

namespace engine {

class NavMeshData;
class NavMeshObstacle;
class OffMeshLink;

struct NavMeshHit {
    Vector3 position;
    Vector3 normal;
    float distance = Mathf::Infinity;  // metres from the query point
    int mask = 0;                      // area bit of the polygon at `position`
    bool hit = false;
};

class NavMesh {
public:
    static constexpr int AllAreas = -1;
    static constexpr int kMaxAreas = 16;
    static constexpr int kWalkableArea = 0;
    static constexpr int kNotWalkableArea = 1;
    static constexpr int kJumpArea = 2;
    static constexpr int kWalkOnlyWhenSpawnArea = 3;

    // ----- Building -----
    // Settings for BuildFromScene (defaults: radius 0.4, height 1.8, climb 0.4, slope 45).
    static const NavMeshBuildSettings& BuildSettings();
    static void SetBuildSettings(const NavMeshBuildSettings& settings);
    // Gathers every enabled NavMeshSurfaceSource on an active object and every OffMeshLink (those
    // on inactive objects or disabled are built switched off) in the loaded scenes, builds and
    // installs the mesh. False (and the mesh emptied) when no walkable polygon results.
    static bool BuildFromScene();
    // Builds and installs; false when no walkable polygon results.
    static bool Build(const NavMeshBuilder& builder);
    // Installs a built mesh (null: none). Agents re-place themselves on their next update; carving
    // obstacles carve the new mesh.
    static void SetData(std::unique_ptr<NavMeshData> data);
    static const NavMeshData* Data();
    static bool HasData();
    // Removes the mesh; area costs and settings stay.
    static void Clear();
    // Back to the start-up state: no mesh, default costs and settings.
    static void Reset();
    // Changes whenever a mesh is installed or removed.
    static int BuildId();
    // Changes whenever the usable polygons change (carving, links switched) or the mesh changes.
    static unsigned StateVersion();

    // ----- Areas -----
    // -1 for an unknown name.
    static int GetAreaFromName(std::string_view name);
    // Cost per metre of walking on the area; values below 1 are raised to 1 (logged), an area out
    // of range is logged and ignored.
    static void SetAreaCost(int area, float cost);
    static float GetAreaCost(int area);

    // ----- Queries -----
    // True when a complete or partial path was found; the path holds the corners either way
    // (empty and PathInvalid on false).
    static bool CalculatePath(Vector3 from, Vector3 to, int areaMask, NavMeshPath& path);
    // A complete path exists.
    static bool IsReachable(Vector3 from, Vector3 to, int areaMask = AllAreas);
    // Walks the mesh surface from `from` (snapped) towards `to` in a straight line seen from above.
    // True when the line is blocked before `to`: hit.position is the blocking point, hit.normal the
    // wall's normal (towards `from`), hit.distance the distance walked. False: hit.position is `to`
    // on the mesh. A start off the mesh counts as blocked at once.
    static bool Raycast(Vector3 from, Vector3 to, NavMeshHit& hit, int areaMask);
    // The mesh point nearest to `position` within maxDistance (metres).
    static bool SamplePosition(Vector3 position, NavMeshHit& hit, float maxDistance, int areaMask);
    // The boundary point nearest to `position` (snapped to the mesh first), within 100 m of walking;
    // hit.normal points away from the boundary.
    static bool FindClosestEdge(Vector3 position, NavMeshHit& hit, int areaMask);

    // ----- engine-internal (the nav components call these) -----
    // Attaches the service to the current Runtime (reset when it goes; rebuild on scene loads).
    static void Touch();
    // Applies the link component's activation and cost override to the built mesh.
    static void RefreshLink(const OffMeshLink& link);
    // The component that made the built link with this user id, or null.
    static OffMeshLink* LinkComponent(unsigned userId);
    // Carves the obstacle's current shape into the mesh (the tiles it reaches are built again), or
    // takes it out when it is not carving or not enabled on an active object.
    static void UpdateObstacle(NavMeshObstacle& obstacle);
    static void RemoveObstacle(const NavMeshObstacle& obstacle);
    // The obstacle's shape is cut into the installed mesh.
    static bool IsCarving(const NavMeshObstacle& obstacle);
};

}  // namespace engine
