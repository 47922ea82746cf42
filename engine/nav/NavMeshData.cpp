/*
 * Keeps a built Detour mesh and the engine's own records about it in step. BuildTile replaces one
 * tile and refills the two tables that depend on it: the per-polygon states, indexed by tile and
 * polygon, and the polygon reference stored in each link. State, ApplyFlags and the link setters
 * then use those tables to turn run-time changes into Detour flags and area ids. TilesTouching
 * gives the range of grid tiles that a changed box affects.
 */
#include "engine/nav/NavMeshData.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/PlatformLog.h"
#include "engine/nav/NavMeshDataImpl.h"

namespace engine {

NavMeshData::NavMeshData(std::unique_ptr<Impl> impl) : m_impl(std::move(impl)) {}
// Defaulted here, where Impl is a complete type, because unique_ptr must be able to delete it.
NavMeshData::~NavMeshData() = default;

const NavMeshBuildSettings& NavMeshData::Settings() const {
    return m_impl->settings;
}

int NavMeshData::TileCount() const {
    if (m_impl->mesh == nullptr) return 0;
    int count = 0;
    const dtNavMesh& mesh = *m_impl->mesh;
    // Detour's tile slots are a fixed pool, and a slot without a header holds no tile.
    for (int i = 0; i < mesh.getMaxTiles(); ++i) {
        const dtMeshTile* tile = mesh.getTile(i);
        if (tile != nullptr && tile->header != nullptr) ++count;
    }
    return count;
}

int NavMeshData::PolygonCount() const {
    return m_impl->polygonCount;
}

int NavMeshData::LinkCount() const {
    int count = 0;
    for (const Impl::Link& link : m_impl->links)
        if (link.ref != 0) ++count;
    return count;
}

Bounds NavMeshData::GetBounds() const {
    return m_impl->bounds;
}

// The query works on the mesh, so it goes first. Both calls accept null.
NavMeshData::Impl::~Impl() {
    dtFreeNavMeshQuery(query);
    dtFreeNavMesh(mesh);
}

const NavMeshData::Impl::PolyState* NavMeshData::Impl::State(dtPolyRef ref) const {
    if (mesh == nullptr || ref == 0 || !mesh->isValidPolyRef(ref)) return nullptr;
    unsigned salt = 0, tile = 0, poly = 0;
    mesh->decodePolyId(ref, salt, tile, poly);
    // The table is filled by BuildTile, so its size is checked separately from Detour's own
    // validity test.
    if (tile >= polys.size() || poly >= polys[tile].size()) return nullptr;
    return &polys[tile][poly];
}

void NavMeshData::Impl::ApplyFlags(dtPolyRef ref) {
    const PolyState* state = State(ref);
    if (state == nullptr) return;
    // Ground polygons have link -1 and are always usable. A usable polygon of area 3 gets flag 1
    // << 3 = 8, a switched-off link gets 0.
    const bool usable = state->link < 0 || links[static_cast<size_t>(state->link)].activated;
    mesh->setPolyFlags(ref, usable ? static_cast<unsigned short>(1u << state->area) : 0);
}

int NavMeshData::Impl::FindLink(unsigned userId) const {
    if (userId == 0) return -1;
    for (size_t i = 0; i < links.size(); ++i)
        if (links[i].userId == userId) return static_cast<int>(i);
    return -1;
}

// The index must be valid, so a -1 from FindLink has to be handled before the call. The state is
// stored even while the link has no polygon.
void NavMeshData::Impl::SetLinkActivated(int link, bool activated) {
    Link& l = links[static_cast<size_t>(link)];
    l.activated = activated;
    if (l.ref != 0) ApplyFlags(l.ref);
}

void NavMeshData::Impl::SetLinkCostOverride(int link, float costOverride) {
    Link& l = links[static_cast<size_t>(link)];
    l.costOverride = costOverride;
    // Only the Detour area id, and so the cost, changes. The flags still carry the link's real
    // area, so area masks work as before.
    if (l.ref != 0) mesh->setPolyArea(l.ref, DetourArea(l.area, costOverride));
}

// Equal overrides share a slot: with no slots taken, 2.5 gets id 16, a following 4.0 gets 17, and
// 2.5 again returns 16. Slots are not given back here.
unsigned char NavMeshData::Impl::DetourArea(int area, float costOverride) {
    if (costOverride < 0.f) return static_cast<unsigned char>(area);
    for (int i = 0; i < slotsUsed; ++i)
        if (slotCost[i] == costOverride) return static_cast<unsigned char>(kFirstCostSlot + i);
    if (slotsUsed == kCostSlotCount) {
        PlatformLog::Warning("NavMesh: more than " + std::to_string(kCostSlotCount) +
                             " distinct off-mesh link cost overrides; the override " +
                             std::to_string(costOverride) + " falls back to its area's cost");
        return static_cast<unsigned char>(area);
    }
    slotCost[slotsUsed] = costOverride;
    return static_cast<unsigned char>(kFirstCostSlot + slotsUsed++);
}

// A filter filled before a new slot was taken lacks that slot's cost.
void NavMeshData::Impl::FillSlotCosts(dtQueryFilter& filter) const {
    for (int i = 0; i < slotsUsed; ++i) filter.setAreaCost(kFirstCostSlot + i, slotCost[i]);
}

bool NavMeshData::Impl::TilesTouching(float minX, float minZ, float maxX, float maxZ, int& x0, int& z0,
                                      int& x1, int& z1) const {
    if (mesh == nullptr || input.tilesX == 0 || input.tilesZ == 0) return false;
    // A tile's build also reads a border around it, so the box grows by that width. With 6.4 m
    // tiles, a 1 m border and origin 0, x from 6 to 7 becomes 5 to 8 and touches tiles 0 and 1.
    const float border = static_cast<float>(input.config.borderSize) * input.config.cs;
    const float tile = TileWorld();
    x0 = std::max(0, static_cast<int>(std::floor((minX - border - input.orig[0]) / tile)));
    z0 = std::max(0, static_cast<int>(std::floor((minZ - border - input.orig[2]) / tile)));
    x1 = std::min(input.tilesX - 1, static_cast<int>(std::floor((maxX + border - input.orig[0]) / tile)));
    z1 = std::min(input.tilesZ - 1, static_cast<int>(std::floor((maxZ + border - input.orig[2]) / tile)));
    // A box wholly outside the grid leaves a reversed range after clamping.
    return x0 <= x1 && z0 <= z1;
}

void NavMeshData::Impl::BuildTile(int x, int z, const std::vector<const CarveVolume*>& volumes) {
    // Forget the old tile and what pointed into it.
    if (const dtMeshTile* old = mesh->getTileAt(x, z, 0)) {
        const dtTileRef ref = mesh->getTileRef(old);
        const unsigned index = mesh->decodePolyIdTile(ref);
        // Must run before removeTile, while the old polygons and their reference can still be
        // read.
        for (int p = 0; p < old->header->polyCount; ++p)
            if (old->polys[p].getType() == DT_POLYTYPE_GROUND) --polygonCount;
        for (Link& link : links)
            if (link.ref != 0 && mesh->decodePolyIdTile(link.ref) == index) link.ref = 0;
        if (index < polys.size()) polys[index].clear();
        mesh->removeTile(ref, nullptr, nullptr);
    }

    int dataSize = 0;
    unsigned char* data = navinternal::BuildTileData(*this, x, z, volumes, dataSize);
    // The old tile is already gone, so the place simply stays empty.
    if (data == nullptr) return;
    dtTileRef ref = 0;
    if (dtStatusFailed(mesh->addTile(data, dataSize, DT_TILE_FREE_DATA, 0, &ref))) {
        // Detour takes ownership of the data only when addTile succeeds.
        dtFree(data);
        PlatformLog::Error("NavMesh: could not add tile " + std::to_string(x) + "," + std::to_string(z));
        return;
    }

    const dtMeshTile* tile = mesh->getTileByRef(ref);
    const unsigned index = mesh->decodePolyIdTile(ref);
    if (polys.size() <= index) polys.resize(index + 1);
    // Taken after the resize, which may move the inner vectors.
    std::vector<PolyState>& states = polys[index];
    states.assign(static_cast<size_t>(tile->header->polyCount), PolyState{});
    for (int p = 0; p < tile->header->polyCount; ++p) {
        const dtPoly& poly = tile->polys[p];
        if (poly.getType() != DT_POLYTYPE_GROUND) continue;
        states[static_cast<size_t>(p)].area = poly.getArea();
        ++polygonCount;
    }
    const dtPolyRef base = mesh->getPolyRefBase(tile);
    for (int c = 0; c < tile->header->offMeshConCount; ++c) {
        const dtOffMeshConnection& con = tile->offMeshCons[c];
        const int link = static_cast<int>(con.userId) - 1;  // index + 1, see BuildTileData
        if (link < 0 || link >= static_cast<int>(links.size())) continue;
        PolyState& state = states[con.poly];
        state.link = link;
        state.area = static_cast<uint8_t>(links[static_cast<size_t>(link)].area);
        // The base reference has polygon index 0, so or-ing in the index gives the full reference.
        links[static_cast<size_t>(link)].ref = base | static_cast<dtPolyRef>(con.poly);
    }
}

}  // namespace engine
