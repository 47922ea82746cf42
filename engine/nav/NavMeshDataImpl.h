#pragma once
// The Detour side of NavMeshData. Private to the .cpp files of engine/nav: it includes Recast and
// Detour headers, which code outside the engine library cannot see.
//
// Polygon flags: bit n set means "usable, area n". A switched-off link has no flag at all, so no
// query filter accepts it; a filter's include flags are the caller's area mask. Detour area ids
// 0..15 are the navigation areas; ids 16..63 are cost slots for links with a cost override (one
// slot per distinct override value), so that an override costs nothing per query.
//
// The build input stays with the mesh so that single tiles can be built again with carving
// obstacles cut out of them.

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/nav/NavMeshData.h"
#include "engine/nav/NavMeshPath.h"

namespace engine {

// A carving obstacle's shape: a convex outline seen from above and the range of surface heights
// it blocks.
struct CarveVolume {
    std::vector<float> outline;  // x, y, z per corner (y unused), convex
    float surfaceMin = 0.f;      // metres; walkable surfaces from here...
    float surfaceMax = 0.f;      // ...to here are cut
    float minX = 0.f, minZ = 0.f, maxX = 0.f, maxZ = 0.f;
};

struct NavMeshData::Impl {
    static constexpr int kFirstCostSlot = 16;
    static constexpr int kCostSlotCount = DT_MAX_AREAS - kFirstCostSlot;

    struct PolyState {
        uint8_t area = 0;  // navigation area, 0..15
        int link = -1;     // index into links for a link polygon
    };
    struct Link {
        unsigned userId = 0;
        dtPolyRef ref = 0;  // 0: the link's start is not on the mesh
        int area = 0;
        float costOverride = -1.f;
        bool activated = true;
        bool bidirectional = true;
        Vector3 start, end;  // as given; Detour snaps them onto the mesh
        std::string name;
    };
    // All source triangles, with each triangle's Recast area, and the triangles of each tile.
    struct Input {
        rcConfig config{};
        float orig[3] = {0, 0, 0};
        int tilesX = 0, tilesZ = 0;
        std::vector<float> verts;
        std::vector<int> tris;
        std::vector<unsigned char> areas;
        std::vector<std::vector<int>> tileTris;  // [z * tilesX + x]
    };

    Impl() = default;
    ~Impl();
    Impl(const Impl&) = delete;
    Impl& operator=(const Impl&) = delete;

    // Null for a reference that is not (or no longer) in this mesh.
    const PolyState* State(dtPolyRef ref) const;
    // Writes the Detour flags that the polygon's state calls for.
    void ApplyFlags(dtPolyRef ref);
    // -1 when no built link has this user id.
    int FindLink(unsigned userId) const;
    void SetLinkActivated(int link, bool activated);
    void SetLinkCostOverride(int link, float costOverride);
    // The Detour area id for a polygon of `area` with a cost override (< 0: none); takes a free cost
    // slot for a new override value, falling back to the plain area (logged) when none is left.
    unsigned char DetourArea(int area, float costOverride);
    // Costs of the cost slots.
    void FillSlotCosts(dtQueryFilter& filter) const;

    // World size of a tile side, metres.
    float TileWorld() const { return static_cast<float>(input.config.tileSize) * input.config.cs; }
    // Tiles whose build reads the box [minX, maxX] x [minZ, maxZ] (their border included), clamped
    // to the grid; false when none.
    bool TilesTouching(float minX, float minZ, float maxX, float maxZ, int& x0, int& z0, int& x1,
                       int& z1) const;
    // (Re)builds the tile at (x, z) with the volumes cut out and puts it into the mesh in place of
    // the old one (or none, when nothing walkable is left).
    void BuildTile(int x, int z, const std::vector<const CarveVolume*>& volumes);

    dtNavMesh* mesh = nullptr;
    dtNavMeshQuery* query = nullptr;
    NavMeshBuildSettings settings;
    Bounds bounds;
    int polygonCount = 0;
    std::vector<std::vector<PolyState>> polys;  // [tile index][polygon index]
    std::vector<Link> links;
    float slotCost[kCostSlotCount] = {};
    int slotsUsed = 0;
    Input input;
};

namespace navinternal {

inline Vector3 ToVector(const float* v) {
    return {v[0], v[1], v[2]};
}
inline void ToArray(Vector3 v, float* out) {
    out[0] = v.x;
    out[1] = v.y;
    out[2] = v.z;
}

// Half extents of the box in which a query point snaps to the mesh (metres).
inline constexpr float kQueryExtents[3] = {1.0f, 2.0f, 1.0f};
// Larger box for an agent's destination, which game code often aims near walls or ledges.
inline constexpr float kDestinationExtents[3] = {2.0f, 3.0f, 2.0f};

inline constexpr int kMaxPathPolys = 512;
inline constexpr int kMaxCorners = 256;

// Defined in NavMesh.cpp:
// The installed mesh with its query, or null.
NavMeshData::Impl* Mesh();
// A filter for the area mask with the current area costs.
void MakeFilter(int areaMask, dtQueryFilter& filter);
// What dtNavMeshQuery::findNearestPoly gives for the point and extents (the same polygon and point),
// found first among the polygons of a thin column through the point: an agent's point standing on
// a polygon within the climb height is settled there, without testing the box's other polygons.
void FindNearestPoly(const NavMeshData::Impl& mesh, const dtQueryFilter& filter, const float* point,
                     const float* extents, dtPolyRef* ref, float* nearest);
// The polygons from `from` to `to` (each snapped within its extents) into path[0..count) (at most
// kMaxPathPolys). startPos gets the snapped start; endPos the snapped end, or for a partial path
// the point nearest to it on the last polygon.
NavMeshPathStatus FindPolyPath(const NavMeshData::Impl& mesh, const dtQueryFilter& filter, const float* from,
                               const float* fromExtents, const float* to, const float* toExtents,
                               dtPolyRef* path, int& count, float* startPos, float* endPos);
// The string-pulled corners of a polygon path from start to end (appended to out).
void AppendCorners(const NavMeshData::Impl& mesh, const float* start, const float* end, const dtPolyRef* path,
                   int count, std::vector<Vector3>& out);
// Area bit of a polygon (0 for an unknown one).
int AreaBit(const NavMeshData::Impl& mesh, dtPolyRef ref);

// Defined in NavMeshBuilder.cpp: the Detour data of one tile, or null when it has no walkable
// polygon (dataSize gets the size).
unsigned char* BuildTileData(NavMeshData::Impl& mesh, int x, int z,
                             const std::vector<const CarveVolume*>& volumes, int& dataSize);

}  // namespace navinternal

}  // namespace engine
