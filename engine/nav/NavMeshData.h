#pragma once
// A built navigation mesh: its tiles and polygons, its off-mesh links and their run-time state
// (switched on or off, cost override), and the build input for rebuilding tiles under carving
// obstacles. Made by NavMeshBuilder, installed with NavMesh::SetData; queries go through NavMesh
// and NavMeshAgent.

#include <memory>

#include "engine/math/Bounds.h"
#include "engine/nav/NavMeshBuilder.h"

namespace engine {

class NavMeshData {
public:
    ~NavMeshData();
    NavMeshData(const NavMeshData&) = delete;
    NavMeshData& operator=(const NavMeshData&) = delete;

    const NavMeshBuildSettings& Settings() const;
    int TileCount() const;
    // Ground polygons, off-mesh link polygons not counted.
    int PolygonCount() const;
    // Links that made it into the mesh (their start lies on a tile).
    int LinkCount() const;
    // Of the source geometry.
    Bounds GetBounds() const;

    // ----- engine-internal (engine/nav only): the Detour side lives in NavMeshDataImpl.h -----
    struct Impl;
    Impl& GetImpl() const { return *m_impl; }
    explicit NavMeshData(std::unique_ptr<Impl> impl);

private:
    std::unique_ptr<Impl> m_impl;
};

}  // namespace engine
