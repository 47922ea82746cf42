/*
 * Keeps one navigation mesh for the whole process and answers path, ray, sampling and edge queries
 * on it through Detour. BuildFromScene, Build, SetData and Clear all pass through Install, which
 * swaps the mesh, moves the build id on and carves the obstacles again. Later obstacle changes
 * rebuild just the affected tiles through RebuildArea. A query makes a filter from the area mask
 * and costs, snaps its start point to a polygon and then walks the mesh. Touch ties the shared
 * state to the current Runtime, whose end resets it.
 */
#include "engine/nav/NavMesh.h"

#include <DetourCommon.h>

#include <algorithm>
#include <cfloat>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/PlatformLog.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/nav/NavMeshData.h"
#include "engine/nav/NavMeshDataImpl.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/nav/NavMeshSurfaceSource.h"
#include "engine/nav/OffMeshLink.h"

namespace engine {

namespace {

// Indexed by area number; a metre in area 2 counts as two metres in an area of cost 1 when paths
// are compared.
constexpr float kDefaultCosts[NavMesh::kMaxAreas] = {1, 1, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
constexpr float kClosestEdgeRadius = 100.f;  // metres of walking searched by FindClosestEdge

// One obstacle's cut in the mesh. instanceId allows a lookup without touching the obstacle, and
// volume remembers where the old hole is, so that it can be closed after the obstacle moves or
// goes.
struct CarveRecord {
    Ref<NavMeshObstacle> obstacle;
    int instanceId = 0;
    CarveVolume volume;  // as last carved
};

struct NavState {
    std::unique_ptr<NavMeshData> data;
    NavMeshBuildSettings settings;
    float costs[NavMesh::kMaxAreas];
    // Moves on when tiles are rebuilt, a mesh is installed or a link is switched on or off.
    // ResetState takes it back to 0, while g_buildId still moves on.
    unsigned stateVersion = 0;
    std::vector<Ref<OffMeshLink>> linkComponents;  // [userId - 1], from the last BuildFromScene
    std::vector<CarveRecord> carves;
    // True once Touch has registered with a Runtime.
    bool attached = false;

    NavState() { std::copy(std::begin(kDefaultCosts), std::end(kDefaultCosts), costs); }
};

// Created on first use, so it does not depend on the initialisation order of other globals.
NavState& S() {
    static NavState state;
    return state;
}

// Never reset, so that an agent can never mistake a new mesh for the one it planned on.
int g_buildId = 0;

void ResetState(bool detach) {
    NavState& s = S();
    // Must be read before the state is replaced. Keeping it on a plain reset stops Touch from
    // registering again with the same Runtime, which would build the mesh twice per loaded scene.
    const bool attached = s.attached && !detach;
    s = NavState{};
    s.attached = attached;
    ++g_buildId;
}

// Lives in a handler of the Runtime's frame-end hooks: the hooks go with the Runtime, and so does
// the service's state.
struct RuntimeSentinel {
    RuntimeSentinel() = default;
    // A copy would reset the service a second time when destroyed.
    RuntimeSentinel(const RuntimeSentinel&) = delete;
    RuntimeSentinel& operator=(const RuntimeSentinel&) = delete;
    ~RuntimeSentinel() { ResetState(true); }
};

// ----- Carving -----

struct Vec2 {
    float x, z;
};

float Cross2(Vec2 o, Vec2 a, Vec2 b) {
    // Twice the signed area of triangle o, a, b: positive for a left turn with x to the right and
    // z up. (0, 0), (1, 0), (0, 1) gives 1.
    return (a.x - o.x) * (b.z - o.z) - (a.z - o.z) * (b.x - o.x);
}

// Convex hull of the points seen from above (monotone chain).
std::vector<Vec2> Hull(std::vector<Vec2> points) {
    // The chain needs its points in order of x, with z breaking ties.
    std::sort(points.begin(), points.end(),
              [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.z < b.z); });
    if (points.size() < 3) return points;
    std::vector<Vec2> hull(points.size() * 2);
    size_t k = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        while (k >= 2 && Cross2(hull[k - 2], hull[k - 1], points[i]) <= 0.f) --k;
        // The loop above has removed points that make a right turn or lie on a straight line. A
        // duplicate gives 0 as well, so the paired top and bottom corners of an upright box
        // collapse into one.
        hull[k++] = points[i];
    }
    // Returns along the other side. t keeps the finished first chain from being popped, and
    // counting i down to 1 while reading i - 1 avoids wrapping the unsigned index.
    for (size_t i = points.size() - 1, t = k + 1; i > 0; --i) {
        while (k >= t && Cross2(hull[k - 2], hull[k - 1], points[i - 1]) <= 0.f) --k;
        hull[k++] = points[i - 1];
    }
    // The second chain ends on the starting point, so the last entry repeats the first. A unit
    // square collects 5 entries and keeps 4.
    hull.resize(k - 1);
    return hull;
}

// The obstacle's box seen from above; it cuts the surfaces on which an agent's body (agentHeight
// tall) would meet the box.
CarveVolume VolumeOf(const NavMeshObstacle& obstacle, const NavMeshBuildSettings& settings) {
    Vector3 corners[8];
    obstacle.WorldCorners(corners);
    std::vector<Vec2> points;
    float ymin = FLT_MAX, ymax = -FLT_MAX;
    for (const Vector3& c : corners) {
        points.push_back({c.x, c.z});
        ymin = std::min(ymin, c.y);
        ymax = std::max(ymax, c.y);
    }
    CarveVolume volume;
    // A body standing at height h fills h to h + agentHeight. For a box from 1 to 2 and an agent 2
    // tall, surfaces from -1 to 2 are cut.
    volume.surfaceMin = ymin - settings.agentHeight;
    volume.surfaceMax = ymax;
    // The bounds start inside out, so the first outline point sets all four.
    volume.minX = volume.minZ = FLT_MAX;
    volume.maxX = volume.maxZ = -FLT_MAX;
    for (Vec2 p : Hull(std::move(points))) {
        volume.outline.insert(volume.outline.end(), {p.x, ymin, p.z});
        volume.minX = std::min(volume.minX, p.x);
        volume.minZ = std::min(volume.minZ, p.z);
        volume.maxX = std::max(volume.maxX, p.x);
        volume.maxZ = std::max(volume.maxZ, p.z);
    }
    return volume;
}

struct Area {
    float minX, minZ, maxX, maxZ;
};

// The outline stores three floats per point, so 9 means at least a triangle. A box seen as a line
// or a dot yields fewer and cuts nothing.
bool HasShape(const CarveVolume& v) {
    return v.outline.size() >= 9;
}
Area AreaOf(const CarveVolume& v) {
    return {v.minX, v.minZ, v.maxX, v.maxZ};
}

// Builds again every tile whose build reads the area, with every carving obstacle that reaches it.
void RebuildArea(Area area) {
    NavMeshData::Impl* mesh = navinternal::Mesh();
    if (mesh == nullptr) return;
    int x0 = 0, z0 = 0, x1 = 0, z1 = 0;
    // Returns early when no tile reads the area, leaving stateVersion as it is.
    if (!mesh->TilesTouching(area.minX, area.minZ, area.maxX, area.maxZ, x0, z0, x1, z1)) return;
    std::vector<const CarveVolume*> volumes;
    for (int z = z0; z <= z1; ++z) {
        for (int x = x0; x <= x1; ++x) {
            // The list is refilled per tile with pointers into S().carves, so that vector must not
            // change while the loops run.
            volumes.clear();
            for (const CarveRecord& r : S().carves) {
                int rx0 = 0, rz0 = 0, rx1 = 0, rz1 = 0;
                if (!HasShape(r.volume) || !mesh->TilesTouching(r.volume.minX, r.volume.minZ, r.volume.maxX,
                                                                r.volume.maxZ, rx0, rz0, rx1, rz1))
                    continue;
                if (x >= rx0 && x <= rx1 && z >= rz0 && z <= rz1) volumes.push_back(&r.volume);
            }
            // The tile gets the full list of obstacles reaching it, not just the changed one; an
            // obstacle left out would lose its hole.
            mesh->BuildTile(x, z, volumes);
        }
    }
    ++S().stateVersion;
}

// The pointer goes into a vector, so adding or erasing records invalidates it.
CarveRecord* FindCarve(int instanceId) {
    for (CarveRecord& r : S().carves)
        if (r.instanceId == instanceId) return &r;
    return nullptr;
}

bool ObstacleCarves(const NavMeshObstacle& obstacle) {
    return obstacle.Carving() && obstacle.IsActiveAndEnabled() && !obstacle.IsDestroyRequested();
}

void Install(std::unique_ptr<NavMeshData> data) {
    NavState& s = S();
    s.data = std::move(data);
    // The user ids of the old build mean nothing in the new mesh. BuildFromScene fills the list
    // again after this call.
    s.linkComponents.clear();
    ++g_buildId;
    ++s.stateVersion;
    // Comes before the loop, which dereferences each obstacle.
    std::erase_if(s.carves,
                  [](const CarveRecord& r) { return r.obstacle.IsNull() || !ObstacleCarves(*r.obstacle); });
    for (CarveRecord& record : s.carves) {
        // Volumes depend on agentHeight, which the new mesh may have been built with differently,
        // so the stored ones cannot be reused. The records survive a Clear and are carved into the
        // next mesh.
        record.volume = VolumeOf(*record.obstacle, s.data ? s.data->Settings() : s.settings);
        RebuildArea(AreaOf(record.volume));
    }
}

bool HasPolygons() {
    return S().data != nullptr && S().data->PolygonCount() > 0;
}

}  // namespace

// ----- navinternal -----

NavMeshData::Impl* navinternal::Mesh() {
    NavState& s = S();
    if (s.data == nullptr) return nullptr;
    NavMeshData::Impl& impl = s.data->GetImpl();
    // Data alone is not enough: queries need both the Detour mesh and its query object, so callers
    // see null until both exist.
    return impl.mesh != nullptr && impl.query != nullptr ? &impl : nullptr;
}

void navinternal::MakeFilter(int areaMask, dtQueryFilter& filter) {
    NavState& s = S();
    // Keeps the low 16 bits, one per area; a mask of -1 becomes 0xffff and admits all 16.
    filter.setIncludeFlags(static_cast<unsigned short>(static_cast<unsigned>(areaMask) & 0xffffu));
    filter.setExcludeFlags(0);
    // The filter holds its own copy of the costs, so a later SetAreaCost does not affect a filter
    // already made.
    for (int a = 0; a < NavMesh::kMaxAreas; ++a) filter.setAreaCost(a, s.costs[a]);
    if (NavMeshData::Impl* mesh = Mesh()) mesh->FillSlotCosts(filter);
}

void navinternal::FindNearestPoly(const NavMeshData::Impl& mesh, const dtQueryFilter& filter, const float* point,
                                  const float* extents, dtPolyRef* ref, float* nearest) {
    // The box query keeps the first polygon, in its visiting order, that lies under or over the
    // point within the tile's climb height (distance 0); a later one must be strictly nearer to
    // replace it. Every such polygon holds the point's x/z, so it overlaps a column of the box's
    // height through the point, and the column's query visits those polygons in the same order.
    // When the column's answer is such a polygon, it is the box's answer too.
    constexpr float kColumnHalfWidth = 0.05f;  // metres
    const dtNavMeshQuery& q = *mesh.query;
    // The column is narrowed when the caller's box is narrower still; otherwise it could find
    // polygons outside the box.
    const float column[3] = {std::min(kColumnHalfWidth, extents[0]), extents[1],
                             std::min(kColumnHalfWidth, extents[2])};
    dtPolyRef found = 0;
    float at[3];
    bool over = false;
    q.findNearestPoly(point, column, &filter, &found, at, &over);
    if (found != 0 && over) {
        const dtMeshTile* tile = nullptr;
        const dtPoly* poly = nullptr;
        // With a climb height of 0.4, a surface 0.3 below the point is accepted here, while one
        // 0.6 below goes on to the full box search.
        if (dtStatusSucceed(mesh.mesh->getTileAndPolyByRef(found, &tile, &poly)) &&
            !(dtAbs(point[1] - at[1]) - tile->header->walkableClimb > 0.f)) {
            *ref = found;
            dtVcopy(nearest, at);
            return;
        }
    }
    // Callers must test *ref for 0 before they use nearest.
    q.findNearestPoly(point, extents, &filter, ref, nearest);
}

NavMeshPathStatus navinternal::FindPolyPath(const NavMeshData::Impl& mesh, const dtQueryFilter& filter,
                                            const float* from, const float* fromExtents, const float* to,
                                            const float* toExtents, dtPolyRef* path, int& count,
                                            float* startPos, float* endPos) {
    // count stays 0 on each PathInvalid return, so a caller never reads stale entries of path.
    count = 0;
    dtNavMeshQuery& q = *mesh.query;
    dtPolyRef startRef = 0, endRef = 0;
    FindNearestPoly(mesh, filter, from, fromExtents, &startRef, startPos);
    if (startRef == 0) return NavMeshPathStatus::PathInvalid;
    q.findNearestPoly(to, toExtents, &filter, &endRef, endPos);
    if (endRef == 0) return NavMeshPathStatus::PathInvalid;
    const dtStatus status =
        q.findPath(startRef, endRef, startPos, endPos, &filter, path, &count, kMaxPathPolys);
    if (dtStatusFailed(status) || count == 0) {
        count = 0;
        return NavMeshPathStatus::PathInvalid;
    }
    // Detour succeeds even when the end cannot be reached, returning a route to the closest
    // polygon it found. endPos is then pulled onto that last polygon, so that the corners end
    // where the path does.
    if (path[count - 1] != endRef) {
        q.closestPointOnPoly(path[count - 1], endPos, endPos, nullptr);
        return NavMeshPathStatus::PathPartial;
    }
    return NavMeshPathStatus::PathComplete;
}

void navinternal::AppendCorners(const NavMeshData::Impl& mesh, const float* start, const float* end,
                                const dtPolyRef* path, int count, std::vector<Vector3>& out) {
    if (count <= 0) return;
    float verts[kMaxCorners * 3];
    int n = 0;
    mesh.query->findStraightPath(start, end, path, count, verts, nullptr, nullptr, &n, kMaxCorners);
    // Corners are appended, so the caller clears out first; at most kMaxCorners are added per
    // call.
    for (int i = 0; i < n; ++i) out.push_back(ToVector(&verts[i * 3]));
}

int navinternal::AreaBit(const NavMeshData::Impl& mesh, dtPolyRef ref) {
    // No state for the polygon gives an empty mask; area 2 gives 1 << 2 = 4.
    const NavMeshData::Impl::PolyState* state = mesh.State(ref);
    return state == nullptr ? 0 : 1 << state->area;
}

// ----- Building -----

const NavMeshBuildSettings& NavMesh::BuildSettings() {
    return S().settings;
}

// The current mesh keeps the settings it was built with; these take effect at the next
// BuildFromScene.
void NavMesh::SetBuildSettings(const NavMeshBuildSettings& settings) {
    Touch();
    S().settings = settings;
}

bool NavMesh::BuildFromScene() {
    Touch();
    NavState& s = S();
    NavMeshBuilder builder(s.settings);
    for (NavMeshSurfaceSource* source : FindObjectsOfType<NavMeshSurfaceSource>()) {
        if (source->IsActiveAndEnabled()) source->AppendTo(builder);
    }
    std::vector<Ref<OffMeshLink>> links;
    for (OffMeshLink* link : FindObjectsOfType<OffMeshLink>(true)) {
        Transform* start = link->m_Start.Get();
        Transform* end = link->m_End.Get();
        if (start == nullptr || end == nullptr) {
            PlatformLog::Error("OffMeshLink " + link->FullName() +
                               ": m_Start and m_End must both be set; the link is " +
                               "left out of the navigation mesh");
            continue;
        }
        NavMeshLinkSource source;
        source.start = start->Position();
        source.end = end->Position();
        source.bidirectional = link->m_BiDirectional;
        // An unusable link is still added, switched off, so that RefreshLink can turn it on later
        // without a new build.
        source.activated = link->IsUsable();
        source.area = link->m_Area;
        source.costOverride = link->m_CostOverride;
        // Ids start at 1, leaving 0 for "no component". Skipped links use up no number, so the id
        // minus 1 stays the index into links.
        source.userId = static_cast<unsigned>(links.size() + 1);
        source.name = link->FullName();
        builder.AddLink(std::move(source));
        links.emplace_back(link);
    }
    Install(builder.Build());
    // Has to follow Install, which empties linkComponents.
    s.linkComponents = std::move(links);
    if (!HasPolygons() && builder.SourceCount() > 0)
        PlatformLog::Warning("NavMesh: the level's " + std::to_string(builder.SourceCount()) +
                             " navigation sources gave no walkable surface");
    return HasPolygons();
}

// Leaves linkComponents empty, so LinkComponent returns null for links that come from the builder.
bool NavMesh::Build(const NavMeshBuilder& builder) {
    Touch();
    Install(builder.Build());
    return HasPolygons();
}

// Takes ownership of data; null removes the current mesh.
void NavMesh::SetData(std::unique_ptr<NavMeshData> data) {
    Touch();
    Install(std::move(data));
}

const NavMeshData* NavMesh::Data() {
    // The service keeps ownership, and the pointer dies with the next install or reset.
    return S().data.get();
}

bool NavMesh::HasData() {
    // Stricter than Data() being non-null, since the mesh and query must exist too.
    return navinternal::Mesh() != nullptr;
}

void NavMesh::Clear() {
    // Drops the mesh and its link list but keeps costs, settings and carve records, whereas Reset
    // returns those to their defaults too.
    Install(nullptr);
}

void NavMesh::Reset() {
    ResetState(false);
}

int NavMesh::BuildId() {
    return g_buildId;
}

unsigned NavMesh::StateVersion() {
    return S().stateVersion;
}

// ----- Areas -----

int NavMesh::GetAreaFromName(std::string_view name) {
    if (name == "Walkable") return kWalkableArea;
    if (name == "Not Walkable") return kNotWalkableArea;
    if (name == "Jump") return kJumpArea;
    if (name == "WalkOnlyWhenSpawn") return kWalkOnlyWhenSpawnArea;
    // Names must match exactly, including case. GetAreaCost answers 1 for this -1, and SetAreaCost
    // logs an error.
    return -1;
}

void NavMesh::SetAreaCost(int area, float cost) {
    Touch();
    if (area < 0 || area >= kMaxAreas) {
        PlatformLog::Error("NavMesh::SetAreaCost: area " + std::to_string(area) + " is not in 0.." +
                           std::to_string(kMaxAreas - 1));
        return;
    }
    // Written as a negation so that NaN is caught too. Path search estimates the remaining cost
    // from straight-line distance, which would be too high if an area cost less than 1 per metre.
    if (!(cost >= 1.f)) {
        PlatformLog::Warning("NavMesh::SetAreaCost: cost " + std::to_string(cost) + " of area " +
                             std::to_string(area) + " raised to 1 (costs below 1 break shortest paths)");
        cost = 1.f;
    }
    S().costs[area] = cost;
}

float NavMesh::GetAreaCost(int area) {
    if (area < 0 || area >= kMaxAreas) return 1.f;
    return S().costs[area];
}

// ----- Queries -----

bool NavMesh::CalculatePath(Vector3 from, Vector3 to, int areaMask, NavMeshPath& path) {
    Touch();
    path.ClearCorners();
    NavMeshData::Impl* mesh = navinternal::Mesh();
    if (mesh == nullptr) return false;
    dtQueryFilter filter;
    navinternal::MakeFilter(areaMask, filter);
    float a[3], b[3], start[3], end[3];
    navinternal::ToArray(from, a);
    navinternal::ToArray(to, b);
    dtPolyRef polys[navinternal::kMaxPathPolys];
    int count = 0;
    const NavMeshPathStatus status =
        navinternal::FindPolyPath(*mesh, filter, a, navinternal::kQueryExtents, b, navinternal::kQueryExtents,
                                  polys, count, start, end);
    // A partial path gets past this test and also returns true, so callers that need the real end
    // must look at the status.
    if (status == NavMeshPathStatus::PathInvalid) return false;
    navinternal::AppendCorners(*mesh, start, end, polys, count, path.MutableCorners());
    path.SetStatus(status);
    return true;
}

bool NavMesh::IsReachable(Vector3 from, Vector3 to, int areaMask) {
    NavMeshPath path;
    // Stricter than CalculatePath, as a partial path counts as unreachable.
    return CalculatePath(from, to, areaMask, path) && path.Status() == NavMeshPathStatus::PathComplete;
}

bool NavMesh::Raycast(Vector3 from, Vector3 to, NavMeshHit& hit, int areaMask) {
    Touch();
    hit = NavMeshHit{};
    hit.position = from;
    hit.distance = 0.f;
    // The default answer is "blocked at the start", which is what callers get without a mesh or
    // when no polygon lies near from.
    hit.hit = true;
    NavMeshData::Impl* mesh = navinternal::Mesh();
    if (mesh == nullptr) return true;
    dtQueryFilter filter;
    navinternal::MakeFilter(areaMask, filter);
    float a[3], b[3], start[3];
    navinternal::ToArray(from, a);
    navinternal::ToArray(to, b);
    dtPolyRef startRef = 0;
    mesh->query->findNearestPoly(a, navinternal::kQueryExtents, &filter, &startRef, start);
    if (startRef == 0) return true;
    float t = 0.f, normal[3] = {0, 0, 0};
    dtPolyRef visited[navinternal::kMaxPathPolys];
    int visitedCount = 0;
    mesh->query->raycast(startRef, start, b, &filter, &t, normal, visited, &visitedCount,
                         navinternal::kMaxPathPolys);
    const Vector3 s = navinternal::ToVector(start);
    // Detour leaves t at a huge value when the ray reaches its end, and otherwise gives the
    // fraction travelled before the wall.
    const bool blocked = t <= 1.f;
    // The ray runs in x/z alone, so the point starts at the start's height: from x = 0 to x = 10
    // with t = 0.3 it is at x = 3.
    Vector3 p = blocked ? Vector3::LerpUnclamped(s, Vector3(to.x, s.y, to.z), t) : to;
    if (visitedCount > 0) {
        float pa[3], h = p.y;
        navinternal::ToArray(p, pa);
        // The last visited polygon supplies the real surface height; if that fails, p.y stays as
        // it was.
        if (dtStatusSucceed(mesh->query->getPolyHeight(visited[visitedCount - 1], pa, &h))) p.y = h;
        hit.mask = navinternal::AreaBit(*mesh, visited[visitedCount - 1]);
    }
    hit.position = p;
    // Measured from the snapped start, not from the caller's from, and includes the height
    // difference.
    hit.distance = Vector3::Distance(s, p);
    hit.hit = blocked;
    if (blocked) {
        Vector3 n = navinternal::ToVector(normal);
        // A positive dot means the normal points along the ray; flipping it makes it face back
        // towards the start.
        if (Vector3::Dot(n, Vector3(to.x - s.x, 0.f, to.z - s.z)) > 0.f) n = -n;
        hit.normal = n;
    }
    return blocked;
}

bool NavMesh::SamplePosition(Vector3 position, NavMeshHit& hit, float maxDistance, int areaMask) {
    Touch();
    hit = NavMeshHit{};
    hit.position = position;
    NavMeshData::Impl* mesh = navinternal::Mesh();
    // The negated test turns away NaN as well as zero and negative distances.
    if (mesh == nullptr || !(maxDistance > 0.f)) return false;
    dtQueryFilter filter;
    navinternal::MakeFilter(areaMask, filter);
    float p[3], nearest[3];
    navinternal::ToArray(position, p);
    const float extents[3] = {maxDistance, maxDistance, maxDistance};
    dtPolyRef ref = 0;
    mesh->query->findNearestPoly(p, extents, &filter, &ref, nearest);
    if (ref == 0) return false;
    const Vector3 n = navinternal::ToVector(nearest);
    const float distance = Vector3::Distance(n, position);
    // The search box reaches further at its corners than maxDistance: with 2, a corner is about
    // 3.46 away. This trims the box to a sphere.
    if (distance > maxDistance) return false;
    hit.position = n;
    // The normal is fixed to Up and does not follow the slope of the surface.
    hit.normal = Vector3::Up();
    hit.distance = distance;
    hit.mask = navinternal::AreaBit(*mesh, ref);
    hit.hit = true;
    return true;
}

bool NavMesh::FindClosestEdge(Vector3 position, NavMeshHit& hit, int areaMask) {
    Touch();
    hit = NavMeshHit{};
    hit.position = position;
    NavMeshData::Impl* mesh = navinternal::Mesh();
    if (mesh == nullptr) return false;
    dtQueryFilter filter;
    navinternal::MakeFilter(areaMask, filter);
    float p[3], start[3];
    navinternal::ToArray(position, p);
    dtPolyRef ref = 0;
    mesh->query->findNearestPoly(p, navinternal::kQueryExtents, &filter, &ref, start);
    if (ref == 0) return false;
    float distance = 0.f, wall[3], normal[3];
    if (dtStatusFailed(mesh->query->findDistanceToWall(ref, start, kClosestEdgeRadius, &filter, &distance,
                                                       wall, normal)))
        return false;
    // Detour reports the full search radius when it meets no wall, so this means no edge was
    // found.
    if (distance >= kClosestEdgeRadius) return false;
    hit.position = navinternal::ToVector(wall);
    hit.normal = navinternal::ToVector(normal);
    // The distance runs from the snapped start point, and the mask below describes the polygon
    // there, not the one at the wall.
    hit.distance = distance;
    hit.mask = navinternal::AreaBit(*mesh, ref);
    hit.hit = true;
    return true;
}

// ----- engine-internal -----

void NavMesh::Touch() {
    NavState& s = S();
    if (s.attached) return;
    Runtime* runtime = Runtime::Current();
    // attached stays false here, so the next call tries again once a Runtime exists.
    if (runtime == nullptr) return;
    s.attached = true;
    auto sentinel = std::make_shared<RuntimeSentinel>();
    // The handler does nothing when run; it exists to hold the sentinel. Copies of it share one
    // sentinel, so the reset happens when the last copy is destroyed.
    runtime->FrameEndHooks().Add([sentinel] {});
    SceneManager::SceneLoaded().Add([](Scene&, bool) { NavMesh::BuildFromScene(); });
}

void NavMesh::RefreshLink(const OffMeshLink& link) {
    NavState& s = S();
    NavMeshData::Impl* mesh = navinternal::Mesh();
    if (mesh == nullptr) return;
    for (size_t i = 0; i < s.linkComponents.size(); ++i) {
        // Matches by address, because the position in the list gives the user id used at build
        // time.
        if (s.linkComponents[i].Get() != &link) continue;
        const int index = mesh->FindLink(static_cast<unsigned>(i + 1));
        if (index < 0) return;
        const NavMeshData::Impl::Link& built = mesh->links[static_cast<size_t>(index)];
        const bool usable = link.IsUsable();
        // Writing only on a change keeps stateVersion still when nothing differs. A new cost
        // override, handled below, does not move it.
        if (built.activated != usable) {
            mesh->SetLinkActivated(index, usable);
            ++s.stateVersion;
        }
        if (built.costOverride != link.m_CostOverride) mesh->SetLinkCostOverride(index, link.m_CostOverride);
        return;
    }
}

OffMeshLink* NavMesh::LinkComponent(unsigned userId) {
    NavState& s = S();
    if (userId == 0 || userId > s.linkComponents.size()) return nullptr;
    // Can be null for a valid id if the component no longer exists.
    return s.linkComponents[userId - 1].Get();
}

void NavMesh::UpdateObstacle(NavMeshObstacle& obstacle) {
    Touch();
    NavState& s = S();
    if (!ObstacleCarves(obstacle)) {
        RemoveObstacle(obstacle);
        return;
    }
    CarveRecord* record = FindCarve(obstacle.InstanceId());
    if (record == nullptr) {
        // The new record starts with an empty volume, so HasShape(old) fails below and just the
        // new area is rebuilt.
        s.carves.push_back(CarveRecord{Ref<NavMeshObstacle>(obstacle), obstacle.InstanceId(), {}});
        record = &s.carves.back();
    }
    // Copied because the record is overwritten next. The new volume must be stored before
    // RebuildArea, which reads the records.
    const CarveVolume old = record->volume;
    const NavMeshData::Impl* mesh = navinternal::Mesh();
    record->volume = VolumeOf(obstacle, mesh != nullptr ? mesh->settings : s.settings);
    const Area now = AreaOf(record->volume);
    if (!HasShape(old)) {
        RebuildArea(now);
        return;
    }
    const Area before = AreaOf(old);
    // Overlapping areas are rebuilt as one box, so shared tiles are built once; moving from x 0..2
    // to 1..3 rebuilds 0..3. A jump to 50..52 rebuilds two separate areas and spares the tiles
    // between.
    const bool overlap = before.minX <= now.maxX && now.minX <= before.maxX && before.minZ <= now.maxZ &&
                         now.minZ <= before.maxZ;
    if (overlap) {
        RebuildArea({std::min(before.minX, now.minX), std::min(before.minZ, now.minZ),
                     std::max(before.maxX, now.maxX), std::max(before.maxZ, now.maxZ)});
    } else {
        RebuildArea(before);
        RebuildArea(now);
    }
}

void NavMesh::RemoveObstacle(const NavMeshObstacle& obstacle) {
    NavState& s = S();
    const CarveRecord* record = FindCarve(obstacle.InstanceId());
    if (record == nullptr) return;
    // Copied first, since erasing the record leaves the pointer dangling.
    const CarveVolume old = record->volume;
    const int id = obstacle.InstanceId();
    std::erase_if(s.carves, [id](const CarveRecord& r) { return r.instanceId == id; });
    // Runs after the erase, so the tiles are built without this obstacle and its hole closes.
    if (HasShape(old)) RebuildArea(AreaOf(old));
}

bool NavMesh::IsCarving(const NavMeshObstacle& obstacle) {
    const CarveRecord* record = FindCarve(obstacle.InstanceId());
    if (record == nullptr || !HasShape(record->volume)) return false;
    const NavMeshData::Impl* mesh = navinternal::Mesh();
    int x0 = 0, z0 = 0, x1 = 0, z1 = 0;
    // A record alone does not count: its volume must also reach a tile of the current mesh.
    return mesh != nullptr && mesh->TilesTouching(record->volume.minX, record->volume.minZ,
                                                  record->volume.maxX, record->volume.maxZ, x0, z0, x1, z1);
}

}  // namespace engine
