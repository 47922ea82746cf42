/*
 * Turns triangle soups and off-mesh links into a tiled Detour navigation mesh, using Recast for
 * the voxel work. AddSource and AddLink check and store the input, with AddTriangles and AddBox
 * feeding AddSource. Build then merges the sources into one soup, turns metres into cells, lays a
 * tile grid over the level and has the tiles built one after another. The soup, the config and the
 * triangle list of each tile stay in the Impl, and BuildTileData reads them together with the
 * carve volumes it is given. Bad input is logged and dropped or corrected, while unusable settings
 * or an oversized level make Build return null.
 */
#include "engine/nav/NavMeshBuilder.h"

#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include "engine/core/PlatformLog.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshData.h"
#include "engine/nav/NavMeshDataImpl.h"

namespace engine {

namespace {

// Recast area ids: navigation area a is rasterised as a + 1 (Recast's 0 means "no surface").
// Not Walkable surfaces are rasterised with a high id, so that they win where they cover a floor,
// and cleared to nothing before erosion.
constexpr unsigned char kRecastNotWalkable = 62;
// Detour refuses tile data whose polygons may have more vertices than its own
// DT_VERTS_PER_POLYGON, which is 6.
constexpr int kMaxVertsPerPoly = 6;
constexpr int kMaxTileBits = 14;  // 32-bit polygon references: tile bits + polygon bits = 22
// Size of the node pool of the query object. A path search that runs out of nodes ends with a
// partial result.
constexpr int kQueryNodes = 4096;

// Recast reports failures through its context; they go to the platform log.
class BuildContext final : public rcContext {
public:
    // The base constructor switches on both logging and timers; only the logging is wanted here.
    BuildContext() : rcContext(true) { enableTimer(false); }

protected:
    // Recast also sends progress and warning messages through here; they are dropped.
    void doLog(const rcLogCategory category, const char* msg, const int len) override {
        if (category == RC_LOG_ERROR)
            PlatformLog::Error("NavMeshBuilder: " + std::string(msg, static_cast<size_t>(len)));
    }
};

// Recast objects have to go back through Recast's own free functions. With these deleters each
// early return in BuildTileData releases what was allocated up to that point.
struct HeightfieldDeleter {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
};
struct CompactDeleter {
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
};
struct ContourDeleter {
    void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
};
struct PolyMeshDeleter {
    void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
};
struct DetailDeleter {
    void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};

bool Finite(Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// Returns the area unchanged when it is in range, otherwise logs it and falls back to walkable, so
// a wrong area does not cost the level its geometry. The name serves the message only.
int ValidArea(int area, const std::string& name) {
    if (area >= 0 && area < NavMesh::kMaxAreas) return area;
    PlatformLog::Error("NavMeshBuilder: '" + name + "' has area " + std::to_string(area) + "; areas are 0.." +
                       std::to_string(NavMesh::kMaxAreas - 1) + ", using 0 (Walkable)");
    return NavMesh::kWalkableArea;
}

// All sources in one soup, with each triangle's Recast area and horizontal bounds.
struct Soup {
    // x, y, z per vertex, for all sources one after another.
    std::vector<float> verts;
    // Three indices per triangle, counted over the whole soup and not per source.
    std::vector<int> tris;
    // One entry per triangle, so its size is the triangle count. RC_NULL_AREA marks triangles too
    // steep to walk on.
    std::vector<unsigned char> areas;
    std::vector<float> triBounds;  // minX, minZ, maxX, maxZ per triangle
    float bmin[3] = {0, 0, 0};
    float bmax[3] = {0, 0, 0};
};

// Appends the sources in order and shifts their indices: if the first source has 8 vertices, index
// 2 of the second becomes 10. Relies on AddSource having checked indices and areas, as nothing is
// checked again here.
Soup MakeSoup(const std::vector<NavMeshBuildSource>& sources, const NavMeshBuildSettings& settings) {
    Soup soup;
    BuildContext ctx;
    for (const NavMeshBuildSource& source : sources) {
        const int base = static_cast<int>(soup.verts.size() / 3);
        const int firstTri = static_cast<int>(soup.areas.size());
        for (Vector3 v : source.vertices) {
            soup.verts.push_back(v.x);
            soup.verts.push_back(v.y);
            soup.verts.push_back(v.z);
        }
        const unsigned char area = source.area == NavMesh::kNotWalkableArea
                                       ? kRecastNotWalkable
                                       : static_cast<unsigned char>(source.area + 1);
        for (size_t i = 0; i + 2 < source.indices.size(); i += 3) {
            for (int k = 0; k < 3; ++k)
                soup.tris.push_back(base + source.indices[i + static_cast<size_t>(k)]);
            soup.areas.push_back(area);
        }
        const int count = static_cast<int>(soup.areas.size()) - firstTri;
        // Only the triangles just appended are tested, but with the whole vertex array, because
        // their indices are already shifted. A triangle that is too steep or faces down loses its
        // area yet stays in the soup, so it is still rasterised and blocks the way as a wall or
        // ceiling.
        rcClearUnwalkableTriangles(&ctx, settings.maxSlope, soup.verts.data(),
                                   static_cast<int>(soup.verts.size() / 3), soup.tris.data() + firstTri * 3,
                                   count, soup.areas.data() + firstTri);
    }
    const int triCount = static_cast<int>(soup.areas.size());
    soup.triBounds.resize(static_cast<size_t>(triCount) * 4);
    for (int t = 0; t < triCount; ++t) {
        float* b = &soup.triBounds[static_cast<size_t>(t) * 4];
        // Start with an inverted box, so that the first vertex sets all four bounds.
        b[0] = b[1] = std::numeric_limits<float>::max();
        b[2] = b[3] = -std::numeric_limits<float>::max();
        for (int k = 0; k < 3; ++k) {
            const float* v = &soup.verts[static_cast<size_t>(soup.tris[static_cast<size_t>(t * 3 + k)]) * 3];
            b[0] = std::min(b[0], v[0]);
            b[1] = std::min(b[1], v[2]);
            b[2] = std::max(b[2], v[0]);
            b[3] = std::max(b[3], v[2]);
        }
    }
    // Covers every stored vertex, even one that no triangle uses. Without vertices the bounds stay
    // at zero.
    if (!soup.verts.empty())
        rcCalcBounds(soup.verts.data(), static_cast<int>(soup.verts.size() / 3), soup.bmin, soup.bmax);
    return soup;
}

// Checks the values Build divides by or casts to cell counts. The tests are written as !(x > 0)
// and not x <= 0, so that a NaN fails them too.
bool SettingsUsable(const NavMeshBuildSettings& s) {
    auto bad = [](const char* what) {
        PlatformLog::Error(std::string("NavMeshBuilder: ") + what + "; the navigation mesh was not built");
        return false;
    };
    if (!(s.agentRadius > 0.f) || !(s.agentHeight > 0.f))
        return bad("agentRadius and agentHeight must be > 0");
    if (!(s.maxClimb >= 0.f)) return bad("maxClimb must be >= 0");
    if (!(s.maxSlope >= 0.f && s.maxSlope < 90.f)) return bad("maxSlope must be in [0, 90)");
    if (!(s.cellSize > 0.f) || !(s.cellHeight > 0.f)) return bad("cellSize and cellHeight must be > 0");
    if (s.tileSize < 16 || s.tileSize > 256) return bad("tileSize must be in [16, 256] cells");
    return true;
}

// Smallest number of bits that can number `value` things: 1 gives 0, 40 gives 6, 64 gives 6.
int Log2Ceil(int value) {
    int bits = 0;
    while ((1 << bits) < value) ++bits;
    return bits;
}

}  // namespace

// Runs the Recast steps for one tile and packs the result for Detour. Needs impl.input filled and
// tx, tz inside the grid. Null means either that the tile has nothing to walk on or that a step
// failed; dataSize is set only on success. The buffer comes from Detour's allocator, so it must be
// released with dtFree or handed to a mesh that frees it.
unsigned char* navinternal::BuildTileData(NavMeshData::Impl& impl, int tx, int tz,
                                          const std::vector<const CarveVolume*>& volumes, int& dataSize) {
    const NavMeshData::Impl::Input& in = impl.input;
    const std::vector<int>& triangles = in.tileTris[static_cast<size_t>(tz * in.tilesX + tx)];
    if (triangles.empty()) return nullptr;
    // The copy keeps the vertical range Build worked out, which all tiles share; only the x and z
    // bounds are set per tile. They reach one border beyond the tile on each side, so that erosion
    // and regions at the tile's edge take the neighbouring geometry into account.
    rcConfig cfg = in.config;
    const float tileWorld = impl.TileWorld();
    const float border = static_cast<float>(cfg.borderSize) * cfg.cs;
    cfg.bmin[0] = in.orig[0] + static_cast<float>(tx) * tileWorld - border;
    cfg.bmin[2] = in.orig[2] + static_cast<float>(tz) * tileWorld - border;
    cfg.bmax[0] = in.orig[0] + static_cast<float>(tx + 1) * tileWorld + border;
    cfg.bmax[2] = in.orig[2] + static_cast<float>(tz + 1) * tileWorld + border;
    BuildContext ctx;

    std::unique_ptr<rcHeightfield, HeightfieldDeleter> solid(rcAllocHeightfield());
    if (!solid ||
        !rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
        return nullptr;
    std::vector<int> tris;
    std::vector<unsigned char> areas;
    tris.reserve(triangles.size() * 3);
    areas.reserve(triangles.size());
    // Indices and areas are gathered for this tile only. The vertex array is passed whole, since
    // the indices refer to the full soup.
    for (int t : triangles) {
        for (int k = 0; k < 3; ++k) tris.push_back(in.tris[static_cast<size_t>(t * 3 + k)]);
        areas.push_back(in.areas[static_cast<size_t>(t)]);
    }
    if (!rcRasterizeTriangles(&ctx, in.verts.data(), static_cast<int>(in.verts.size() / 3), tris.data(),
                              areas.data(), static_cast<int>(areas.size()), *solid, cfg.walkableClimb))
        return nullptr;
    // The order matters: first low obstacles within climbing height of a floor become walkable,
    // then spans beside a drop and spans without headroom are taken out, including any the first
    // step has just added.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

    std::unique_ptr<rcCompactHeightfield, CompactDeleter> chf(rcAllocCompactHeightfield());
    if (!chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf))
        return nullptr;
    solid.reset();
    // Done only after the filters: had these spans been empty earlier, the low-obstacle filter
    // could have given them the area of the floor just below. Done before erosion, so that the
    // agent's radius is kept clear around them too.
    for (int i = 0; i < chf->spanCount; ++i)
        if (chf->areas[i] == kRecastNotWalkable) chf->areas[i] = RC_NULL_AREA;
    // Carving: the obstacles' outlines become holes, which erosion then widens by the agent radius.
    for (const CarveVolume* v : volumes)
        rcMarkConvexPolyArea(&ctx, v->outline.data(), static_cast<int>(v->outline.size() / 3), v->surfaceMin,
                             v->surfaceMax, RC_NULL_AREA, *chf);
    if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf)) return nullptr;
    // The regions are grown from this distance field, so it must be built after the last change to
    // the areas and before rcBuildRegions.
    if (!rcBuildDistanceField(&ctx, *chf)) return nullptr;
    if (!rcBuildRegions(&ctx, *chf, cfg.borderSize, cfg.minRegionArea, cfg.mergeRegionArea)) return nullptr;

    std::unique_ptr<rcContourSet, ContourDeleter> cset(rcAllocContourSet());
    if (!cset || !rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *cset))
        return nullptr;
    // An ordinary outcome, for example when carving or erosion leaves no floor, so nothing is
    // logged.
    if (cset->nconts == 0) return nullptr;
    std::unique_ptr<rcPolyMesh, PolyMeshDeleter> pmesh(rcAllocPolyMesh());
    if (!pmesh || !rcBuildPolyMesh(&ctx, *cset, cfg.maxVertsPerPoly, *pmesh)) return nullptr;
    std::unique_ptr<rcPolyMeshDetail, DetailDeleter> dmesh(rcAllocPolyMeshDetail());
    if (!dmesh ||
        !rcBuildPolyMeshDetail(&ctx, *pmesh, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *dmesh))
        return nullptr;
    if (pmesh->npolys == 0) return nullptr;
    // Detour holds vertex indices in 16 bits and would refuse this tile as well, but without
    // saying why.
    if (pmesh->nverts >= 0xffff) {
        PlatformLog::Error("NavMeshBuilder: tile " + std::to_string(tx) + "," + std::to_string(tz) +
                           " has too many vertices; lower tileSize");
        return nullptr;
    }

    std::vector<unsigned char> polyAreas(static_cast<size_t>(pmesh->npolys));
    std::vector<unsigned short> polyFlags(static_cast<size_t>(pmesh->npolys));
    // Undo the shift by one made in MakeSoup and give each polygon the flag bit of its area, so
    // that a query's include mask can select areas. Recast area 4 becomes area 3 with flag 8.
    for (int i = 0; i < pmesh->npolys; ++i) {
        const int area =
            pmesh->areas[i] == RC_NULL_AREA ? 0 : std::min(pmesh->areas[i] - 1, NavMesh::kMaxAreas - 1);
        polyAreas[static_cast<size_t>(i)] = static_cast<unsigned char>(area);
        polyFlags[static_cast<size_t>(i)] = static_cast<unsigned short>(1u << area);
    }

    // Every link goes in; Detour keeps those that start on this tile. Their user id is their
    // index + 1; their flags and area say whether they are switched on and what they cost.
    std::vector<float> linkVerts, linkRadius;
    std::vector<unsigned short> linkFlags;
    std::vector<unsigned char> linkAreas, linkDirs;
    std::vector<unsigned int> linkIds;
    for (size_t i = 0; i < impl.links.size(); ++i) {
        const NavMeshData::Impl::Link& link = impl.links[i];
        for (Vector3 p : {link.start, link.end}) {
            linkVerts.push_back(p.x);
            linkVerts.push_back(p.y);
            linkVerts.push_back(p.z);
        }
        linkRadius.push_back(impl.settings.offMeshLinkRadius);
        // A Detour filter passes a polygon only if it shares a flag with the include mask, so a
        // link with no flags cannot be crossed, whatever the mask.
        linkFlags.push_back(link.activated ? static_cast<unsigned short>(1u << link.area) : 0);
        linkAreas.push_back(impl.DetourArea(link.area, link.costOverride));
        linkDirs.push_back(link.bidirectional ? DT_OFFMESH_CON_BIDIR : 0);
        linkIds.push_back(static_cast<unsigned>(i + 1));
    }

    dtNavMeshCreateParams params{};
    params.verts = pmesh->verts;
    params.vertCount = pmesh->nverts;
    params.polys = pmesh->polys;
    params.polyAreas = polyAreas.data();
    params.polyFlags = polyFlags.data();
    params.polyCount = pmesh->npolys;
    params.nvp = pmesh->nvp;
    params.detailMeshes = dmesh->meshes;
    params.detailVerts = dmesh->verts;
    params.detailVertsCount = dmesh->nverts;
    params.detailTris = dmesh->tris;
    params.detailTriCount = dmesh->ntris;
    params.offMeshConCount = static_cast<int>(linkIds.size());
    if (params.offMeshConCount > 0) {
        params.offMeshConVerts = linkVerts.data();
        params.offMeshConRad = linkRadius.data();
        params.offMeshConFlags = linkFlags.data();
        params.offMeshConAreas = linkAreas.data();
        params.offMeshConDir = linkDirs.data();
        params.offMeshConUserID = linkIds.data();
    }
    // These three are in metres, unlike their namesakes in cfg, which count cells.
    params.walkableHeight = impl.settings.agentHeight;
    params.walkableRadius = impl.settings.agentRadius;
    params.walkableClimb = impl.settings.maxClimb;
    params.tileX = tx;
    // Detour's tile y runs along the world's z axis.
    params.tileY = tz;
    params.tileLayer = 0;
    // Take the bounds from the polygon mesh and not from cfg: rcBuildContours has already removed
    // the border, so these are the tile's own.
    rcVcopy(params.bmin, pmesh->bmin);
    rcVcopy(params.bmax, pmesh->bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    // The tree lets nearest-polygon queries skip most of a tile instead of testing each polygon.
    params.buildBvTree = true;

    unsigned char* data = nullptr;
    if (!dtCreateNavMeshData(&params, &data, &dataSize)) {
        PlatformLog::Error("NavMeshBuilder: could not make the data of tile " + std::to_string(tx) + "," +
                           std::to_string(tz));
        return nullptr;
    }
    return data;
}

NavMeshBuilder::NavMeshBuilder(NavMeshBuildSettings settings) : m_settings(settings) {}

// Stores a source only in a form MakeSoup can use unchecked: finite vertices, whole triangles,
// indices in range and a valid area.
void NavMeshBuilder::AddSource(NavMeshBuildSource source) {
    const std::string name = source.name.empty() ? std::string("(unnamed source)") : source.name;
    for (Vector3 v : source.vertices) {
        // One bad vertex drops the whole source, because the level bounds, and from them the
        // number of tiles, are computed from all vertices.
        if (!Finite(v)) {
            PlatformLog::Error("NavMeshBuilder: '" + name +
                               "' has a non-finite vertex; the source is left out");
            return;
        }
    }
    if (source.indices.size() % 3 != 0) {
        PlatformLog::Error("NavMeshBuilder: '" + name + "' has " + std::to_string(source.indices.size()) +
                           " indices, not a multiple of 3; the incomplete triangle is left out");
        // 7 indices become 6. This comes before the range check, so a stray index at the end
        // cannot reject the source.
        source.indices.resize(source.indices.size() - source.indices.size() % 3);
    }
    const int vertexCount = static_cast<int>(source.vertices.size());
    for (int index : source.indices) {
        if (index < 0 || index >= vertexCount) {
            PlatformLog::Error("NavMeshBuilder: '" + name + "' has index " + std::to_string(index) +
                               " outside its " + std::to_string(vertexCount) +
                               " vertices; the source is left out");
            return;
        }
    }
    source.area = ValidArea(source.area, name);
    source.name = name;
    // Its vertices would still stretch the level bounds, and with them the tile grid.
    if (source.indices.empty()) return;
    m_sources.push_back(std::move(source));
}

void NavMeshBuilder::AddTriangles(const std::vector<Vector3>& worldVertices, const std::vector<int>& indices,
                                  int area, std::string name) {
    AddSource(NavMeshBuildSource{worldVertices, indices, area, std::move(name)});
}

// Adds the eight transformed corners and two triangles per face. A negative size is allowed; the
// winding is corrected for it below.
void NavMeshBuilder::AddBox(const Matrix4x4& localToWorld, Vector3 center, Vector3 size, int area,
                            std::string name) {
    const Vector3 h = size * 0.5f;
    NavMeshBuildSource source;
    source.area = area;
    source.name = std::move(name);
    for (int i = 0; i < 8; ++i) {
        // Corner 3, for example, has bits 0 and 1 set and is (+x, +y, -z).
        const Vector3 corner(i & 1 ? h.x : -h.x, i & 2 ? h.y : -h.y, i & 4 ? h.z : -h.z);
        source.vertices.push_back(localToWorld.MultiplyPoint3x4(center + corner));
    }
    // Corner i: bit 0 = +x, bit 1 = +y, bit 2 = +z. Each face runs clockwise seen from outside.
    static constexpr int kFaces[6][4] = {
        {2, 6, 7, 3},  // +y
        {0, 1, 5, 4},  // -y
        {1, 3, 7, 5},  // +x
        {0, 4, 6, 2},  // -x
        {4, 5, 7, 6},  // +z
        {0, 2, 3, 1},  // -z
    };
    for (const auto& f : kFaces) {
        // Split each quad along its first diagonal: {2, 6, 7, 3} gives the triangles 2, 6, 7 and
        // 2, 7, 3.
        for (int k : {f[0], f[1], f[2], f[0], f[2], f[3]}) source.indices.push_back(k);
    }
    // A mirroring scale turns every face inside out; flip the winding back.
    const Vector3 ax = localToWorld.MultiplyVector(Vector3::Right());
    const Vector3 ay = localToWorld.MultiplyVector(Vector3::Up());
    const Vector3 az = localToWorld.MultiplyVector(Vector3::Forward());
    // The triple product is negative when the matrix mirrors, and the product of the sizes when an
    // odd number of them is negative; two mirrorings cancel out. Without the flip the top of a
    // mirrored box would face down and be cleared as unwalkable.
    if (Vector3::Dot(Vector3::Cross(ax, ay), az) * (size.x * size.y * size.z) < 0.f) {
        for (size_t i = 0; i + 2 < source.indices.size(); i += 3)
            std::swap(source.indices[i + 1], source.indices[i + 2]);
    }
    AddSource(std::move(source));
}

void NavMeshBuilder::AddLink(NavMeshLinkSource link) {
    if (link.name.empty()) link.name = "(unnamed link)";
    if (!Finite(link.start) || !Finite(link.end)) {
        PlatformLog::Error("NavMeshBuilder: link '" + link.name +
                           "' has a non-finite end point; it is left out");
        return;
    }
    link.area = ValidArea(link.area, link.name);
    m_links.push_back(std::move(link));
}

// Works on a new Impl and leaves the builder unchanged, so it can be called again, also after
// adding more sources.
std::unique_ptr<NavMeshData> NavMeshBuilder::Build() const {
    const NavMeshBuildSettings& s = m_settings;
    if (!SettingsUsable(s)) return nullptr;

    auto impl = std::make_unique<NavMeshData::Impl>();
    impl->settings = s;
    const Soup soup = MakeSoup(m_sources, s);
    const int triCount = static_cast<int>(soup.areas.size());
    impl->bounds.SetMinMax(navinternal::ToVector(soup.bmin), navinternal::ToVector(soup.bmax));
    for (const NavMeshLinkSource& link : m_links) {
        NavMeshData::Impl::Link l;
        l.userId = link.userId;
        l.area = link.area;
        l.costOverride = link.costOverride;
        l.activated = link.activated;
        l.bidirectional = link.bidirectional;
        l.start = link.start;
        l.end = link.end;
        l.name = link.name;
        impl->links.push_back(std::move(l));
    }
    // A level without geometry is not an error: the result holds the settings and links, but no
    // tiles are built.
    if (triCount == 0) return std::make_unique<NavMeshData>(std::move(impl));

    rcConfig cfg{};
    cfg.cs = s.cellSize;
    cfg.ch = s.cellHeight;
    cfg.walkableSlopeAngle = s.maxSlope;
    // Height and radius round up and climb rounds down, so the mesh does not promise room or steps
    // the agent lacks. The 1e-3 absorbs float error: 2 m at 0.2 m is 10 cells even if the division
    // gives slightly more, while a radius of 0.5 m gives 2.5 and so 3 cells.
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / s.cellHeight - 1e-3f));
    cfg.walkableClimb = static_cast<int>(std::floor(s.maxClimb / s.cellHeight + 1e-3f));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / s.cellSize - 1e-3f));
    cfg.maxEdgeLen = static_cast<int>(s.maxEdgeLength / s.cellSize);
    cfg.maxSimplificationError = 1.3f;
    // Square metres to cells: 1 m² at a cell size of 0.25 m is 16 cells.
    cfg.minRegionArea = static_cast<int>(s.minRegionArea / (s.cellSize * s.cellSize));
    cfg.mergeRegionArea = static_cast<int>(s.mergeRegionArea / (s.cellSize * s.cellSize));
    cfg.maxVertsPerPoly = kMaxVertsPerPoly;
    cfg.tileSize = s.tileSize;
    // The border has to be wider than the erosion, which would otherwise eat into the tile from
    // its outer edge. A radius of 3 cells gives a border of 6, and a tile of 64 cells is then
    // rasterised as 76.
    cfg.borderSize = cfg.walkableRadius + 3;
    cfg.width = cfg.tileSize + cfg.borderSize * 2;
    cfg.height = cfg.tileSize + cfg.borderSize * 2;
    cfg.detailSampleDist = s.cellSize * 6.f;
    cfg.detailSampleMaxError = s.cellHeight;
    // Room above the highest surface for the agent, below the lowest for the spans under floors.
    // The bottom sits a hair above a whole number of cells: a surface at a height that is a whole
    // number of cells (y = 0, say) then rasterises to exactly that height instead of one cell up.
    cfg.bmin[1] = (std::floor(soup.bmin[1] / s.cellHeight) - 1.f + 1e-3f) * s.cellHeight;
    cfg.bmax[1] = soup.bmax[1] + s.agentHeight + s.cellHeight;
    // Recast stores span heights in a few bits, so a taller level would not fit.
    if ((cfg.bmax[1] - cfg.bmin[1]) / s.cellHeight >= static_cast<float>(RC_SPAN_MAX_HEIGHT)) {
        PlatformLog::Error("NavMeshBuilder: the level is " + std::to_string(soup.bmax[1] - soup.bmin[1]) +
                           " m high, too high for cellHeight " + std::to_string(s.cellHeight) +
                           "; the navigation mesh was not built");
        return nullptr;
    }

    const float tileWorld = static_cast<float>(s.tileSize) * s.cellSize;
    // Even a level with no width gets one tile. With tiles of 12.8 m, 100 m needs 7.8 and so 8
    // tiles, and 60 m needs 4.7 and so 5.
    const int tilesX = std::max(1, static_cast<int>(std::ceil((soup.bmax[0] - soup.bmin[0]) / tileWorld)));
    const int tilesZ = std::max(1, static_cast<int>(std::ceil((soup.bmax[2] - soup.bmin[2]) / tileWorld)));
    const int tileBits = Log2Ceil(tilesX * tilesZ);
    if (tileBits > kMaxTileBits || static_cast<long long>(tilesX) * tilesZ > (1LL << kMaxTileBits)) {
        PlatformLog::Error("NavMeshBuilder: the level needs " + std::to_string(tilesX) + " x " +
                           std::to_string(tilesZ) + " tiles, more than " + std::to_string(1 << kMaxTileBits) +
                           "; raise cellSize or tileSize. The navigation mesh was not built");
        return nullptr;
    }
    // Tiles and polygons share the bits, so more tiles leave fewer polygons for each. The 8 x 5 =
    // 40 tiles above take 6 bits, which gives 64 tile slots and 16 bits, or 65536 polygons, per
    // tile.
    const int polyBits = 22 - tileBits;

    dtNavMeshParams meshParams{};
    rcVcopy(meshParams.orig, soup.bmin);
    meshParams.tileWidth = tileWorld;
    meshParams.tileHeight = tileWorld;
    meshParams.maxTiles = 1 << tileBits;
    meshParams.maxPolys = 1 << polyBits;
    impl->mesh = dtAllocNavMesh();
    if (impl->mesh == nullptr || dtStatusFailed(impl->mesh->init(&meshParams))) {
        PlatformLog::Error("NavMeshBuilder: could not make the navigation mesh");
        return nullptr;
    }

    // Must be complete before the first tile is built, as BuildTileData takes everything but links
    // and settings from here.
    NavMeshData::Impl::Input& in = impl->input;
    in.config = cfg;
    rcVcopy(in.orig, soup.bmin);
    in.tilesX = tilesX;
    in.tilesZ = tilesZ;
    in.verts = soup.verts;
    in.tris = soup.tris;
    in.areas = soup.areas;
    // Triangles per tile (the tile plus its border).
    in.tileTris.resize(static_cast<size_t>(tilesX * tilesZ));
    const float border = static_cast<float>(cfg.borderSize) * s.cellSize;
    // A triangle goes into the list of each tile whose bordered area its bounds touch. With 12.8 m
    // tiles and a 1.2 m border, one from x = 12 to 13 gets floor(10.8 / 12.8) = 0 and floor(14.2 /
    // 12.8) = 1, so both tiles receive it. The clamping keeps the border from reaching outside the
    // grid.
    for (int t = 0; t < triCount; ++t) {
        const float* b = &soup.triBounds[static_cast<size_t>(t) * 4];
        const int x0 = std::max(0, static_cast<int>(std::floor((b[0] - border - soup.bmin[0]) / tileWorld)));
        const int z0 = std::max(0, static_cast<int>(std::floor((b[1] - border - soup.bmin[2]) / tileWorld)));
        const int x1 =
            std::min(tilesX - 1, static_cast<int>(std::floor((b[2] + border - soup.bmin[0]) / tileWorld)));
        const int z1 =
            std::min(tilesZ - 1, static_cast<int>(std::floor((b[3] + border - soup.bmin[2]) / tileWorld)));
        for (int z = z0; z <= z1; ++z)
            for (int x = x0; x <= x1; ++x) in.tileTris[static_cast<size_t>(z * tilesX + x)].push_back(t);
    }
    // One entry per tile slot of the mesh. Slots are a power of two, so there can be more of them
    // than tiles in the grid.
    impl->polys.resize(static_cast<size_t>(impl->mesh->getMaxTiles()));
    for (int z = 0; z < tilesZ; ++z)
        for (int x = 0; x < tilesX; ++x) impl->BuildTile(x, z, {});

    impl->query = dtAllocNavMeshQuery();
    if (impl->query == nullptr || dtStatusFailed(impl->query->init(impl->mesh, kQueryNodes))) {
        PlatformLog::Error("NavMeshBuilder: could not make the navigation query");
        return nullptr;
    }

    // A link whose end has no polygon near it leads nowhere.
    dtQueryFilter all;
    all.setIncludeFlags(0xffff);
    // Half sizes of the search box around the link's end: the link radius sideways, one climb plus
    // a cell up and down.
    const float extents[3] = {s.offMeshLinkRadius, s.maxClimb + s.cellHeight, s.offMeshLinkRadius};
    // These checks only warn. The links stay in the list, since tiles refer to them by index + 1
    // and removing one would shift the ids of those after it.
    for (const NavMeshData::Impl::Link& link : impl->links) {
        if (link.ref == 0) {
            PlatformLog::Warning("NavMeshBuilder: the start of link '" + link.name +
                                 "' is not on the navigation mesh; the link is left out");
            continue;
        }
        float end[3], nearest[3];
        navinternal::ToArray(link.end, end);
        dtPolyRef ref = 0;
        impl->query->findNearestPoly(end, extents, &all, &ref, nearest);
        if (ref == 0)
            PlatformLog::Warning("NavMeshBuilder: the end of link '" + link.name +
                                 "' is not on the navigation mesh; the link leads nowhere");
    }
    return std::make_unique<NavMeshData>(std::move(impl));
}

}  // namespace engine
