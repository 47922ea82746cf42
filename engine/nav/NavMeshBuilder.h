#pragma once
// Builds a navigation mesh from static level geometry: triangle soups in world space, each group
// with a navigation area, plus off-mesh links. The result is a tiled mesh: square tiles of
// `tileSize` cells, all built at once; the build input stays with the mesh so that a carving
// obstacle (NavMeshObstacle) only has the few tiles it reaches built again.
//
// Areas: 0..15 (NavMesh::kMaxAreas). Area 1 ("Not Walkable") surfaces never become walkable and
// block the walkable surfaces they cover. Where surfaces of two walkable areas lie within the climb
// height of each other, the higher area index wins (a thin slab of area 3 laid on a floor of area 0
// makes that part of the floor area 3).
//
// Triangles face the side from which their vertices run clockwise (the engine's left-handed
// convention): a floor's triangles run clockwise seen from above. Faces steeper than `maxSlope`,
// and faces pointing down, are not walkable but still block.

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector3.h"

namespace engine {

class NavMeshData;

struct NavMeshBuildSettings {
    float agentRadius = 0.4f;      // metres, > 0; the walkable surface keeps this far from walls
    float agentHeight = 1.8f;      // metres, > 0; clearance needed above a walkable surface
    float maxClimb = 0.4f;         // metres, >= 0; highest step an agent walks up or down
    float maxSlope = 45.f;         // degrees, [0, 90)
    float cellSize = 0.2f;         // metres, horizontal voxel size; <= agentRadius / 2 keeps the radius exact
    float cellHeight = 0.1f;       // metres, vertical voxel size
    int tileSize = 32;             // cells per tile side, [16, 256]
    float maxEdgeLength = 2.4f;    // metres; longer outline edges are split (finer polygons)
    float minRegionArea = 2.f;     // m²; smaller islands not touching a tile border are dropped
    float mergeRegionArea = 16.f;  // m²; regions smaller than this merge into neighbours
    float offMeshLinkRadius = 1.0f;  // metres; link end points snap to the mesh within this distance
};

// One group of triangles sharing an area.
struct NavMeshBuildSource {
    std::vector<Vector3> vertices;  // world space
    std::vector<int> indices;       // three per triangle, into vertices
    int area = 0;                   // 0..15
    std::string name;               // for messages (the scene object's full name)
};

// A point-to-point connection the mesh cannot express: a jump over a gap, a climb, a door.
struct NavMeshLinkSource {
    Vector3 start;
    Vector3 end;
    bool bidirectional = true;
    bool activated = true;      // false: built but not usable until activated at run time
    int area = 0;               // 0..15; its bit in an area mask decides who may use the link
    float costOverride = -1.f;  // >= 0: cost per metre of the link instead of its area's cost
    unsigned userId = 0;        // > 0 names the link in the built data; 0: not addressable
    std::string name;           // for messages
};

class NavMeshBuilder {
public:
    explicit NavMeshBuilder(NavMeshBuildSettings settings = {});

    const NavMeshBuildSettings& Settings() const { return m_settings; }

    // Bad data (indices out of range, an incomplete triangle, an area out of range, non-finite
    // vertices) is reported through the platform log, naming the source, and left out.
    void AddSource(NavMeshBuildSource source);
    void AddTriangles(const std::vector<Vector3>& worldVertices, const std::vector<int>& indices, int area,
                      std::string name = {});
    // A box of `size` centred on `center` in the space of `localToWorld` (its 12 triangles).
    void AddBox(const Matrix4x4& localToWorld, Vector3 center, Vector3 size, int area, std::string name = {});
    void AddLink(NavMeshLinkSource link);

    int SourceCount() const { return static_cast<int>(m_sources.size()); }
    int LinkCount() const { return static_cast<int>(m_links.size()); }

    // Builds every tile. Null only when the settings are unusable or the level is too large for
    // them (logged); an empty level gives an empty mesh (no polygons, every query fails).
    std::unique_ptr<NavMeshData> Build() const;

private:
    NavMeshBuildSettings m_settings;
    std::vector<NavMeshBuildSource> m_sources;
    std::vector<NavMeshLinkSource> m_links;
};

}  // namespace engine
