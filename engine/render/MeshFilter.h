#pragma once
// The mesh a MeshRenderer on the same object draws. GetSharedMesh() is the mesh as assigned
// (possibly shared by many objects); GetMesh() makes, on first use, this filter's own copy of it (an
// empty mesh when none is assigned) and returns it from then on.

#include <memory>

#include "engine/core/Component.h"

namespace engine {

class Mesh;

class MeshFilter final : public Component {
public:
    const std::shared_ptr<Mesh>& GetSharedMesh() const { return m_mesh; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh);
    const std::shared_ptr<Mesh>& GetMesh();
    // Assigns a mesh as this filter's own (no copy is made).
    void SetMesh(std::shared_ptr<Mesh> mesh);

private:
    // The class's data fields and methods by name (ComponentType), registered in the .cpp.
    static const bool s_registered;

    std::shared_ptr<Mesh> m_mesh;
    bool m_own = false;
};

}  // namespace engine
